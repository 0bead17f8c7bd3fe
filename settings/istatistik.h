#pragma once
// The record of the games played at this table, kept in the settings store: hands played,
// finishes by seat and kind, hands the pile ended, declarations, games won by each side and
// the human's winning streaks. It is counted from the game's events (table/olaylar.h) by an
// observer the program hangs on the table; the simulator and --watch never do.

#include <array>
#include <string>
#include <string_view>

#include "settings/ayar.h"
#include "table/olaylar.h"
#include "table/platform.h"

namespace kelvora {

constexpr int BITIS_TURU = 3;  ///< kinds of finish the record counts: normal, okey, pairs

/// The column of a finish kind in the record: 0 normal, 1 okey, 2 pairs; -1 for any other.
constexpr int bitisSutunu(BitisTuru tur) {
  switch (tur) {
    case BitisTuru::Normal:
      return 0;
    case BitisTuru::Okey:
      return 1;
    case BitisTuru::Cift:
      return 2;
    default:
      return -1;
  }
}
constexpr int EN_BUYUK_SAYI = 1000000000;  ///< a stored count above this is damaged

struct Istatistik {
  int oynanan = 0;                                     ///< hands played to their end
  std::array<std::array<int, BITIS_TURU>, 5> bitis{};  ///< bitis[p][bitisSutunu(kind)]: hands seat p finished
  int yerBitti = 0;                                    ///< hands the 48th pile tile ended
  std::array<int, 5> gosterge{};                       ///< declarations of the indicator by seat
  std::array<int, 3> kazanilan{};                      ///< games won by side 1 (players 1, 3) and 2 (2, 4)
  int enUzunSeri = 0;                                  ///< the human's side's longest run of games won
  int seri = 0;                                        ///< its current run
  bool operator==(const Istatistik&) const = default;

  /// Hands seat p finished, of every kind.
  int bitenler(int p) const { return bitis[p][0] + bitis[p][1] + bitis[p][2]; }
};

/// The stored record. A missing key, and a value that is not a whole decimal number from 0
/// to EN_BUYUK_SAYI, read as 0.
Istatistik istatistikOku(Platform& port);
/// Writes the whole record and flushes it. When the store cannot keep it, the texts it held
/// before are written back, so that what is stored stays whole, and false comes back with the
/// reason.
bool istatistikYaz(Platform& port, const Istatistik& s, std::string& neden);

/// The counting observer: reads the record at start and stores it after every event it
/// counts. The first write that fails is reported once with a message box, as a failed save
/// of the options is; later ones are tried again silently.
class IstatistikKaydi : public Olaylar {
 public:
  explicit IstatistikKaydi(Platform& port);

  const Istatistik& sayilar() const { return s_; }
  /// "Sıfırla": every count back to 0, stored at once.
  void sifirla();

  void declared(const Masa&, int player) override;
  void finished(const Masa&, int player, BitisTuru kind, int amount, const Kod& tile) override;
  void pileOut(const Masa&) override;
  void scored(const Masa&, int ki, int miktar, int a, int b, bool over, int winner) override;

 private:
  void kaydet();

  Platform& port_;
  Istatistik s_;
  bool hataGosterildi_ = false;
};

}  // namespace kelvora
