#pragma once
// Otomatik: the computer rules play the human's seat through the human's own actions: the
// double-clicks on the pile and the left spot, the rack's highlight, the drags between rack
// slots and the drops. The simulator plays seat 4's turns with it at full speed; the
// window's --watch plays them one action at a time, so that each can be seen.

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "computer/bilgisayar.h"
#include "table/masa.h"

namespace kelvora {

/// The game did not do what an action of seat 4 asked for: the driver cannot go on.
struct OtomatikHatasi : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// What the driver tells beyond the table's own events. Every hook defaults to nothing.
class OtomatikGozcusu {
 public:
  virtual ~OtomatikGozcusu() = default;
  /// Seat 4's turn begins on this table, after any declaration at its start.
  virtual void insanSirasi(const Masa&) {}
  /// The discard of the tile just taken from the left was refused; the next discard replaces it.
  virtual void yedekAtis() {}
};

class Otomatik {
 public:
  explicit Otomatik(Masa& m, OtomatikGozcusu* gozcu = nullptr) : m_(m), gozcu_(gozcu) {}

  /// One action of seat 4 in its turn (a hand in play, sira 4): highlight a tile, drop it on
  /// the indicator, draw or take, drag a tile to another slot, drop on the pile or discard.
  /// True when the action ended the turn: the discard (the computer turns that follow run
  /// inside it), the finish, or the draw of the last pile tile. Throws OtomatikHatasi when
  /// the game refuses what the rules chose.
  bool adim();
  /// The whole turn: actions until one ends it.
  void oyna();

 private:
  /// Where the turn stands: the next action to do.
  enum class Evre { Basla, Gosterge, Al, Duzenle, Diz, Bitir, At, YedekSec, Yedek };

  Masa& m_;
  OtomatikGozcusu* gozcu_;
  Evre evre_ = Evre::Basla;
  std::array<Kod, RAF_YUVASI> hedef_{};  ///< the rack a finish is laid out to
  std::array<Kod, RAF_YUVASI> raf_{};    ///< the rack as the drags have left it
  int surukleme_ = 0;                    ///< drags made towards hedef_
  int dusen_ = 0;                        ///< the slot of the finishing tile in hedef_
  Kod secilen_;                          ///< the discard the arrangement chose
  bool reddedilmeli_ = false;            ///< the discard must refuse it: the tile just taken

  bool basla();
  bool gostergeyeBirak();
  bool tasAl();
  bool duzenleVeBasla();
  std::pair<int, int> sonrakiSurukleme() const;
  bool surukle();
  bool yereBirak();
  bool at();
  bool yedekSec();
  bool yedekAt();
  void sec(const Kod& kod);
  Kod yedekTas() const;
  [[noreturn]] void hata(const std::string& ne) const;
};

}  // namespace kelvora
