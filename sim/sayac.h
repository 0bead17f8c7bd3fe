#pragma once
// Sayac: what a run counts for its summary, and the summary itself.

#include <array>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "table/masa.h"
#include "table/olaylar.h"

namespace kelvora::sim {

class Sayac : public Olaylar {
 public:
  int64_t el = 0;          ///< hands dealt
  int64_t yerBitti = 0;    ///< hands ended by the last pile tile
  int64_t tur = 0;         ///< turns played to their end: discards and finishes
  int64_t reddedilen = 0;  ///< seat 4's discards the game refused (the tile just taken)
  std::array<std::array<int64_t, 2>, 5> bitis{};  ///< finishes by seat: bitis(p, 0) normal, (p, 1) okey
  std::array<int64_t, 5> gosterge{};              ///< indicator declarations by seat
  std::array<int64_t, 3> oyun{};                  ///< games won by side 1 (players 1, 3) and side 2 (2, 4)

  void dealt(const Masa&) override { ++el; }
  void declared(const Masa&, int p) override { ++gosterge[p]; }
  void discarded(const Masa&, int, const Kod&) override { ++tur; }
  void finished(const Masa&, int p, BitisTuru cesit, int miktar, const Kod& tas) override;
  void pileOut(const Masa&) override { ++yerBitti; }
  void scored(const Masa&, int, int, int, int, bool bitti, int kazanan) override {
    if (bitti) ++oyun[kazanan];
  }
};

/// The summary of a run. Two runs with one seed print the same apart from the speed line.
/// ustaKoltuk: the seats the Usta rules play.
void ozetYaz(std::ostream& cikis, const Sayac& sayac, const std::map<std::string, int>& mesajlar,
             double saniye, uint64_t tohum, const std::array<bool, OYUNCU + 1>& ustaKoltuk);

/// The first words of the speed line, the one line two runs with one seed may differ in.
constexpr const char* HIZ_SATIRI = "hands per second: ";

}  // namespace kelvora::sim
