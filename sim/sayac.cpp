// The counters of a run and its printed summary.

#include "sim/sayac.h"

#include <cmath>
#include <cstdio>

#include "sim/sim.h"

namespace kelvora::sim {

// Counts finishes by seat and kind, and prints a run's totals as text. The counters fill up while
// hands are played, and ozetYaz only reads them afterwards, with the message counts, elapsed
// seconds and seed handed in by the caller. Both averages print 0 when their divisor is not
// positive.
void Sayac::finished(const Masa&, int p, BitisTuru cesit, int, const Kod&) {
  ++tur;
  ++bitis[p][cesit == BitisTuru::Okey ? 1 : 0];
}

namespace {

// bicim must take exactly one double; formatting here leaves the stream's own precision settings
// alone.
std::string ondalik(double x, const char* bicim) {
  char yazi[32];
  std::snprintf(yazi, sizeof yazi, bicim, x);
  return yazi;
}

/// The share k of n with its 95% interval (Wilson's, sound near 0 and 1 as well).
std::string payi(int64_t k, int64_t n) {
  if (n == 0) return "-";
  constexpr double Z = 1.959964;
  const double nn = static_cast<double>(n), p = static_cast<double>(k) / nn;
  const double bolen = 1 + Z * Z / nn;
  const double orta = (p + Z * Z / (2 * nn)) / bolen;
  const double yari = Z * std::sqrt(p * (1 - p) / nn + Z * Z / (4 * nn * nn)) / bolen;
  return ondalik(100 * p, "%.1f%%") + " (95% interval " + ondalik(100 * (orta - yari), "%.1f") + " to " +
         ondalik(100 * (orta + yari), "%.1f%%") + ")";
}

}  // namespace

void ozetYaz(std::ostream& o, const Sayac& s, const std::map<std::string, int>& mesajlar, double saniye,
             uint64_t tohum, const std::array<bool, OYUNCU + 1>& ustaKoltuk) {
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
  o << "seats the Usta rules play:";
  bool usta = false;
  for (int p = 1; p <= OYUNCU; ++p)
    if (ustaKoltuk[p]) {
      o << ' ' << p;
      usta = true;
    }
  o << (usta ? "\n" : " none\n");
  const int64_t oyunlar = s.oyun[1] + s.oyun[2];
  o << "share of games won: players 1 and 3: " << payi(s.oyun[1], oyunlar)
    << ", players 2 and 4: " << payi(s.oyun[2], oyunlar) << '\n';
  const int64_t birUc = s.bitis[1][0] + s.bitis[1][1] + s.bitis[3][0] + s.bitis[3][1];
  o << "share of finished hands won: players 1 and 3: " << payi(birUc, bitenler)
    << ", players 2 and 4: " << payi(bitenler - birUc, bitenler) << '\n';
  o << "average turns per hand: "
    << ondalik(s.el > 0 ? static_cast<double>(s.tur) / static_cast<double>(s.el) : 0.0, "%.2f") << '\n';
  o << "discards of seat 4 refused: " << s.reddedilen << '\n';
  o << "message boxes by text:\n";
  for (const auto& [yazi, sayi] : mesajlar) o << "  " << sayi << "  \"" << yazi << "\"\n";
}

}  // namespace kelvora::sim
