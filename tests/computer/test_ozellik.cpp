// Many seeded random hands through the arrangement: the fifteen tiles stay the same
// tiles, every arrangement holds the whole hand, and every finish it declares keeps,
// besides the discard in slot 15, fourteen tiles that make a finished hand by the
// independent rule.

#include <random>

#include "computer/bilgisayar_test.h"

namespace kelvora {
namespace {

using namespace test;

constexpr int EL_SAYISI = 20000;

/// The 106 tiles as counts: adet(colour, number) for ordinary codes, plus the false jokers.
struct Torba {
  std::array<std::array<int, 14>, 5> adet{};
  int sahte = 2;
  Torba() {
    for (auto& r : adet) r.fill(2);
  }
  bool al(int col, int n) {
    if (adet[col][n] == 0) return false;
    --adet[col][n];
    return true;
  }
};

// Hands that often hold groups: runs (wrapped ones too) and sets are laid in while they
// fit, okeys and false jokers sprinkled in, and the rest drawn at random.
std::vector<std::string> rastgeleEl(std::mt19937& g, const std::string& okeytas) {
  Torba t;
  std::vector<std::string> el;
  auto zar = [&](int n) { return static_cast<int>(g() % n); };
  const int gruplu = zar(3) == 0 ? 0 : 9 + zar(7);
  for (int deneme = 0; deneme < 40 && static_cast<int>(el.size()) < gruplu; ++deneme) {
    std::vector<std::pair<int, int>> grup;
    const int tur = zar(3);
    if (tur == 0) {
      const int col = 1 + zar(4), bas = 1 + zar(13), uz = 3 + zar(5);
      for (int i = 0; i < uz && bas + i <= 14; ++i) grup.push_back({col, bas + i == 14 ? 1 : bas + i});
    } else if (tur == 1) {
      const int n = 1 + zar(13);
      const int atla = zar(5);  // 0..3 leaves that colour out, 4 takes all four
      for (int col = 1; col <= 4; ++col)
        if (col - 1 != atla) grup.push_back({col, n});
    } else {
      // A pair, often of a number a long run may end on.
      const int n = 1 + zar(13), c1 = 1 + zar(4), c2 = 1 + zar(4);
      grup = {{c1, n}, {c2, n}};
    }
    if (el.size() + grup.size() > 15) continue;
    for (auto [col, n] : grup)
      if (t.al(col, n)) el.push_back(kodYap(col, n));
  }
  const int oN = std::stoi(std::string(okeytas).substr(1)), oC = renkNo(okeytas[0]);
  while (el.size() < 15) {
    const int r = zar(20);
    if (r == 0 && t.sahte > 0) {
      --t.sahte;
      el.push_back("S");
    } else if (r == 1 && t.al(oC, oN)) {
      el.push_back(okeytas);
    } else {
      const int col = 1 + zar(4), n = 1 + zar(13);
      if (t.al(col, n)) el.push_back(kodYap(col, n));
    }
  }
  std::shuffle(el.begin(), el.end(), g);
  return el;
}

TEST(Ozellik, ArrangementsKeepTheTilesAndDeclareOnlyFinishedHands) {
  std::mt19937 g(20261222);
  RecordingPlatform port(7);
  port.keepLog = false;
  Masa m;
  m.port = &port;
  for (int p = 1; p <= 4; ++p) m.isimler[p] = "P" + std::to_string(p);
  int bitenler = 0, okeyliBitenler = 0, bosuzBitenler = 0;
  for (int i = 0; i < EL_SAYISI; ++i) {
    m.okeytas = kodYap(1 + static_cast<int>(g() % 4), 1 + static_cast<int>(g() % 13));
    const auto el = rastgeleEl(g, m.okeytas);
    const int oo = 1 + static_cast<int>(g() % 4);
    for (int k = 1; k <= 15; ++k) m.eller[oo][k] = el[k - 1];
    m.alinan[oo] = g() % 3 == 0 ? el[g() % 15] : "";
    const El once = m.eller[oo];

    const BitisTuru b = duzenle(m, oo);

    const std::string iz = "hand " + std::to_string(i) + ": " + listeYazisi(once) + " okey " + m.okeytas;
    ASSERT_EQ(elSayimi(m.eller[oo]), elSayimi(once)) << iz;
    ASSERT_TRUE(port.mesajSayisi.empty()) << "an arrangement missed a tile: " << iz;
    if (b != BitisTuru::Yok) {
      ++bitenler;
      okeyliBitenler += b == BitisTuru::Okey;
      bosuzBitenler += b == BitisTuru::Normal && m.bostaslar[oo][1].empty();  // nothing was loose
      ASSERT_TRUE(bitisTutar(m.eller[oo], m.okeytas))
          << "declared finished, keeps no finished hand: " << iz << " -> " << listeYazisi(m.eller[oo]);
    }
    for (int k = 1; k <= BEKLENEN_KAPASITE; ++k) {
      const std::string& w = m.beklenen[oo][k];
      ASSERT_TRUE(w.empty() || (w != "S" && kodNo(w) != 0)) << iz;
    }
    std::map<std::string, int> bos;
    for (int k = 1; k <= BOSTAS_KAPASITE && !m.bostaslar[oo][k].empty(); ++k) ++bos[m.bostaslar[oo][k]];
    for (const auto& [kod, n] : bos)
      ASSERT_LE(n, elSayimi(once)[kod]) << "loose tile not in the hand: " << iz;
  }
  // The generator must reach the finishes, or the check above proves little.
  EXPECT_GT(bitenler, EL_SAYISI / 100);
  EXPECT_GT(okeyliBitenler, 10);
  EXPECT_GT(bosuzBitenler, 10);
}

}  // namespace
}  // namespace kelvora
