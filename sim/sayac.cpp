// The counters of a run and its printed summary.

#include "sim/sayac.h"

#include <cstdio>

#include "sim/sim.h"

namespace kelvora::sim {

void Sayac::finished(const Masa&, int p, BitisTuru cesit, int, const Kod&) {
  ++tur;
  ++bitis[p][cesit == BitisTuru::Okey ? 1 : 0];
}

namespace {

std::string ondalik(double x, const char* bicim) {
  char yazi[32];
  std::snprintf(yazi, sizeof yazi, bicim, x);
  return yazi;
}

}  // namespace

void ozetYaz(std::ostream& o, const Sayac& s, const std::map<std::string, int>& mesajlar, double saniye,
             uint64_t tohum) {
  o << "hands played: " << s.el << '\n';
  o << HIZ_SATIRI << ondalik(saniye > 0 ? static_cast<double>(s.el) / saniye : 0.0, "%.0f") << '\n';
  o << "seed: " << tohum << '\n';
  o << "finishes by seat (normal / okey):\n";
  int64_t bitenler = 0;
  for (int p = 1; p <= OYUNCU; ++p) {
    o << "  seat " << p << ": " << s.bitis[p][0] << " / " << s.bitis[p][1] << '\n';
    bitenler += s.bitis[p][0] + s.bitis[p][1];
  }
  o << "hands finished: " << bitenler << '\n';
  o << "hands ended by the pile: " << s.yerBitti << '\n';
  o << "indicator declarations:";
  for (int p = 1; p <= OYUNCU; ++p) o << " seat " << p << ": " << s.gosterge[p] << (p < OYUNCU ? "," : "\n");
  o << "games won: players 1 and 3: " << s.oyun[1] << ", players 2 and 4: " << s.oyun[2] << '\n';
  o << "average turns per hand: "
    << ondalik(s.el > 0 ? static_cast<double>(s.tur) / static_cast<double>(s.el) : 0.0, "%.2f") << '\n';
  o << "discards of seat 4 refused: " << s.reddedilen << '\n';
  o << "message boxes by text:\n";
  for (const auto& [yazi, sayi] : mesajlar) o << "  " << sayi << "  \"" << yazi << "\"\n";
}

}  // namespace kelvora::sim
