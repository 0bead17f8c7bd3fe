#pragma once
// Denetci: the invariant checks of --check. After every step of a hand the 106 tiles
// are all accounted for, each seat holds the tiles its turn says, the seats play in
// turn, every code is one of the 53, the scores move only by the deductions puandus
// reports, and every finish keeps fourteen tiles that make a finished hand. A violation
// throws DenetimHatasi naming the hand and the step.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "table/masa.h"
#include "table/olaylar.h"
#include "table/tas.h"

namespace kelvora::sim {

struct DenetimHatasi : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Each check returns "" when its invariant holds, else what is wrong.
/// The 106 tiles are split into indicator, undrawn pile, hands and discard histories.
std::string taslarHatasi(const Masa& m);
/// Every seat holds 14 tiles in slots 1..14; only the seat whose turn it is may hold a 15th.
std::string ellerHatasi(const Masa& m);
/// The waiting and loose lists of every seat hold valid codes, packed to the front.
std::string listelerHatasi(const Masa& m);
/// listelerHatasi of seat p alone.
std::string listeHatalari(const Masa& m, int p);
/// Partners hold the same score, within 1..30.
std::string puanHatasi(const Masa& m);
/// The rack shows exactly the human's tiles, and each discard spot its giver's latest untaken discard.
std::string rafHatasi(const Masa& m);
/// Seat p declared a finish laying down `tas`: the fourteen tiles it keeps (a computer
/// seat's other slots, the human's other rack tiles) make a finished hand by the rule of
/// bitis_kurali.h; seven pairs only for the human.
std::string bitisHatasi(const Masa& m, int p, const Kod& tas);

/// taslarHatasi kept from step to step: each step compares the table's tile places with the
/// copy that passed the step before and counts again only the places a step may change: the
/// pile position of a draw (the count drawn grows by one), the hand of the step's seat, and
/// each history's entry at its count (a discard adds one entry, a take empties the last).
/// Every other place must equal the copy; when one does not, a count moves otherwise, or
/// anything is out of order, the full check gives the answer.
class TasSayimi {
 public:
  TasSayimi() { unut(); }
  /// p: the seat whose hand the step may have changed (0 for none: any change is counted afresh).
  std::string hatasi(const Masa& m, int p = 0);
  /// Starts again from nothing counted (a new hand, or after a failed check).
  void unut();
  /// After a check that passed: the seats (bits 1..4) whose hands may differ from those of
  /// the check that passed before; the others compared equal with them.
  uint32_t degisenEller() const { return degisen_; }
  /// Slots 1..15 of `el` are seat p's hand as it passed the last check.
  bool gecenEl(int p, const std::array<Kod, ONBESINCI + 1>& el) const;
  /// Seat p's hand that passed now stands as `el`: the same tiles (counted by the caller,
  /// each a valid code) in another order.
  void dizildi(int p, const std::array<Kod, ONBESINCI + 1>& el);

 private:
  // The places as they passed the last check, laid out as on the table.
  Kod gosterge_;
  std::array<Kod, YER_SAYISI + 1> yerdeki_;
  std::array<std::array<Kod, ONBESINCI + 1>, 5> eller_;
  std::array<std::array<Kod, ATILAN_KAPASITE + 1>, 5> atilan_;
  int cekilen_ = -1;                           ///< -1: nothing is counted yet
  std::array<int, 5> atsayi_{};                ///< the history counts that passed
  std::array<int8_t, KOD_ADEDI + 1> sayim_;    ///< copies of each code number
  int yanlis_ = 0;                             ///< code numbers whose count is not 2
  static constexpr uint32_t HER_EL = 0b11110;  ///< seats 1..4 as bits
  uint32_t degisen_ = HER_EL;                  ///< see degisenEller
  void kopyala(const Masa& m);
  std::string bastanSay(const Masa& m);
  bool guncelle(Kod& eski, const Kod& kod, bool yigin);
  bool yiginGuncelle(const Masa& m);
  bool elGuncelle(const Masa& m, int p);
  bool gecmislerGuncelle(const Masa& m);
};

/// Reads tile views as gosterilen does, keeping what each view read: a view whose caption
/// and fore colour are as before, under the same palette, reads the same code again.
class GorunumOkuyucu {
 public:
  static constexpr int GORUNUM = RAF_YUVASI + OYUNCU + 1;  ///< the rack's slots, then discard spots 1..4
  /// The code view i shows, "" for an empty view.
  Kod oku(const Masa& m, int i, const TasGorunum& v);
  /// Forgets every view read when the palette changed since.
  void paletBu(const Masa& m);
  /// A view's caption and fore colour as one word, or 0 for a caption too long to hold.
  static uint64_t anahtar(const TasGorunum& v);

 private:
  std::array<uint64_t, GORUNUM> anahtar_{};  ///< the views as last read (0: none read)
  std::array<Kod, GORUNUM> kod_{};
  std::array<int32_t, 6> renkler_{};
};

/// The rack's half of rafHatasi kept from step to step: one signed count per code number,
/// up for each tile the rack's views show, down for each tile of the human's hand, moved
/// only by the views and slots that changed since; the rack is right when all are zero.
class RafSayimi {
 public:
  bool ayni(const Masa& m, GorunumOkuyucu& okuyucu);

 private:
  std::array<Kod, RAF_YUVASI> raf_{};  ///< the codes the rack's views showed
  std::array<Kod, ONBESINCI> el_{};    ///< the human's slots 1..15
  std::array<int8_t, 64> fark_{};      ///< rack minus hand, by code number
  int sifirOlmayan_ = 0;               ///< code numbers whose count is not zero
  bool bilinir_ = false;               ///< false: count afresh (at the start, after a failure)
  bool degistir(Kod& eski, const Kod& kod, int yon);
};

class Denetci : public Olaylar {
 public:
  /// The moments the checks run at.
  enum class Adim { Dagitim, Gosterge, Alma, Cekme, Dizilis, Atis, BitisTuru, YerBitti, Puan, InsanSirasi };

  /// Runs the checks of one step; `p` is the seat it concerns (0 for none).
  void denetle(const Masa& m, Adim adim, int p);

  void dealt(const Masa& m) override;
  void declared(const Masa& m, int p) override { denetle(m, Adim::Gosterge, p); }
  void took(const Masa& m, int p, const Kod& t) override;
  void drew(const Masa& m, int p, const Kod& t) override;
  void arranged(const Masa& m, int p, const std::array<Kod, 16>& once) override;
  void discarded(const Masa& m, int p, const Kod& t) override;
  void finished(const Masa& m, int p, BitisTuru tur, int miktar, const Kod& tas) override;
  void pileOut(const Masa& m) override { denetle(m, Adim::YerBitti, m.sira); }
  void scored(const Masa& m, int ki, int miktar, int a, int b, bool bitti, int kazanan) override;

 private:
  int el_ = 0;                         ///< hands dealt so far
  long long adim_ = 0;                 ///< steps of this hand so far
  bool puanBilinir_ = false;           ///< the expected scores below have been read once
  int beklenenA_ = 0, beklenenB_ = 0;  ///< scores of players 1 and 2 the next step must find
  bool siraBilinir_ = false;           ///< the deal of this hand was seen: the order below holds
  int tutan_ = 0;    ///< the seat holding its fifteenth tile, 0 from a discard to the next take or draw
  int sonAtan_ = 0;  ///< the seat that discarded last in this hand, 0 before the first discard
  TasSayimi sayim_;
  /// What ellerHatasi looks at in each seat's hand (see elDurumu), as it stood at the last
  /// tile count that passed.
  std::array<uint8_t, OYUNCU + 1> elDurumu_{};
  GorunumOkuyucu okuyucu_;
  RafSayimi rafSayimi_;
  /// The lists of each seat as they last passed the check (all empty passes too).
  std::array<std::array<Kod, BEKLENEN_KAPASITE + 1>, 5> gecenBeklenen_{};
  std::array<std::array<Kod, BOSTAS_KAPASITE + 1>, 5> gecenBostaslar_{};

  [[noreturn]] void hata(Adim adim, int p, const std::string& ne) const;
  /// Seat q's lists, unless they equal those that passed; p is the step's seat for the message.
  void listeDenetle(const Masa& m, Adim adim, int p, int q);
  /// rafHatasi, once the tile count passed.
  std::string rafHatasiSayimdan(const Masa& m);
  /// Seat p takes or draws: it must be the seat after the last discarder.
  void sirasiGeldi(Adim adim, int p);
  /// ne: the message, or a callable that builds it only when the check fails, so a
  /// passing check costs no text.
  template <typename Ne>
  void yasa(bool kosul, Adim adim, int p, const Ne& ne) const {
    if (kosul) return;
    if constexpr (std::is_invocable_v<const Ne&>)
      hata(adim, p, ne());
    else
      hata(adim, p, ne);
  }
};

}  // namespace kelvora::sim
