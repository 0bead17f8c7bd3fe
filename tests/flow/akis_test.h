#pragma once
// Helpers for the hand-flow and scoring tests: a scripted deal, a calm layout in which
// no seat holds a group, a snapshot of the table, and the count of the 106 tiles.

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "flow/akis.h"
#include "support/masa_test.h"
#include "table/tas.h"

namespace kelvora::test {

using Dizi = std::vector<std::string>;  ///< taslar: index 0 unused, then 106 codes
using Sayim = std::map<std::string, int>;

/// The 106 codes of a hand's set in the deal's fixed order, index 0 unused.
inline Dizi siraliSet() {
  Dizi d{""};
  for (int kopya = 0; kopya < 2; ++kopya)
    for (int c = 1; c <= 4; ++c)
      for (int n = 1; n <= 13; ++n) d.push_back(kodYap(c, n));
  d.push_back("S");
  d.push_back("S");
  return d;
}

inline Sayim say(const std::vector<std::string>& v) {
  Sayim s;
  for (const auto& k : v)
    if (!k.empty()) ++s[k];
  return s;
}

/// The position in taslar of pile entry j (1..48) for the indicator at g.
inline int yerKonumu(int g, int j) {
  return j <= 49 - g ? g + 57 + j : j - (49 - g);
}

/// A taslar with the indicator at g, the first player's 15, three blocks of 14 and the pile:
/// `yerBasi` first, then every tile not yet placed, in the fixed order.
inline Dizi diziKur(int g, const std::string& gosterge, const Dizi& ilk, const std::array<Dizi, 3>& digerleri,
                    const Dizi& yerBasi = {}) {
  Dizi d(107);
  const Dizi set = siraliSet();
  Sayim kalan = say(Dizi(set.begin() + 1, set.end()));
  auto koy = [&](int konum, const std::string& kod) {
    d[konum] = kod;
    if (--kalan[kod] < 0) ADD_FAILURE() << "the layout uses " << kod << " more than twice";
  };
  koy(g, gosterge);
  EXPECT_EQ(ilk.size(), 15u);
  for (int s = 1; s <= 15; ++s) koy(g + s, ilk[s - 1]);
  for (int b = 0; b < 3; ++b) {
    EXPECT_EQ(digerleri[b].size(), 14u);
    for (int s = 1; s <= 14; ++s) koy(g + 15 + 14 * b + s, digerleri[b][s - 1]);
  }
  Dizi yer = yerBasi;
  for (const auto& k : yerBasi)
    if (--kalan[k] < 0) ADD_FAILURE() << "the layout uses " << k << " more than twice";
  for (size_t i = 1; i < set.size(); ++i)
    if (kalan[set[i]] > 0) {
      --kalan[set[i]];
      yer.push_back(set[i]);
    }
  EXPECT_EQ(yer.size(), 48u);
  for (int j = 1; j <= 48 && j <= static_cast<int>(yer.size()); ++j) d[yerKonumu(g, j)] = yer[j - 1];
  return d;
}

/// Every tile still accounted for in a hand: indicator, undrawn pile, hands, discard histories.
inline Sayim masadakiler(const Masa& m) {
  Dizi v{m.taslar[m.gostergeno]};
  for (int j = m.cekilen + 1; j <= 48; ++j) v.push_back(m.yerdeki[j]);
  for (int p = 1; p <= 4; ++p) {
    for (int s = 1; s <= 15; ++s) v.push_back(m.eller[p][s]);
    for (int k = 1; k <= 50; ++k) v.push_back(m.atilan[p][k]);
  }
  return say(v);
}

/// The codes on the rack, read as the game reads them.
inline Sayim raftakiler(const Masa& m) {
  Dizi v;
  for (const auto& yuva : m.kendi)
    if (!yuva.yazi.empty()) v.push_back(tasOku(m, yuva));
  return say(v);
}

inline Sayim insanEli(const Masa& m) {
  return say(Dizi(m.eller[4].begin() + 1, m.eller[4].end()));
}

/// Fails the test unless all 106 tiles are where the state says and the rack shows the human's hand.
inline void tasSayimi(const Masa& m, const std::string& nerede) {
  const Dizi set = siraliSet();
  EXPECT_EQ(masadakiler(m), say(Dizi(set.begin() + 1, set.end()))) << nerede;
  EXPECT_EQ(raftakiler(m), insanEli(m)) << nerede;
}

/// Checks the tile count at every step of the hand that the observer hooks report.
struct SayimGozcusu : Olaylar {
  int adim = 0;
  int alma = 0;  ///< takes from the left seen
  void dealt(const Masa& m) override { kontrol(m, "dealt"); }
  void took(const Masa& m, int p, const Kod&) override {
    ++alma;
    kontrol(m, "took by " + std::to_string(p));
  }
  void drew(const Masa& m, int p, const Kod&) override { kontrol(m, "drew by " + std::to_string(p)); }
  void discarded(const Masa& m, int p, const Kod&) override {
    kontrol(m, "discarded by " + std::to_string(p));
  }
  void kontrol(const Masa& m, const std::string& ne) {
    ++adim;
    tasSayimi(m, ne + " at step " + std::to_string(adim));
  }
};

/// A shuffled taslar from a seed, index 0 unused.
inline Dizi karisik(unsigned tohum) {
  Dizi d = siraliSet();
  std::mt19937 g(tohum);
  std::shuffle(d.begin() + 1, d.end(), g);
  return d;
}

/// Moves a copy of `kod` to position `konum` by a swap, keeping the set whole; copies
/// already placed at lower positions stay where they are.
inline void konumaKoy(Dizi& d, int konum, const std::string& kod) {
  if (d[konum] == kod) return;
  for (size_t i = konum + 1; i < d.size(); ++i)
    if (d[i] == kod) return std::swap(d[i], d[konum]);
  ADD_FAILURE() << "no copy of " << kod << " after position " << konum;
}

struct AkisTest : MasaTest {
  /// Scripts the shuffle so that it puts `d` into taslar: each draw hits the wanted tile.
  void karistirmaYaz(const Dizi& d) {
    Dizi sirali = siraliSet();
    for (int u = 1; u <= 106; ++u) {
      int r = 1;
      while (r <= 106 && sirali[r] != d[u]) ++r;
      ASSERT_LE(r, 106) << "no tile " << d[u] << " left for position " << u;
      sirali[r].clear();
      port.rastgeleler.push_back((r - 0.5) / 106);
    }
  }
  void zarYaz(int d1, int d2) {
    port.rastgeleler.push_back((d1 - 0.5) / 6);
    port.rastgeleler.push_back((d2 - 0.5) / 6);
  }
  void dagitimYaz(const Dizi& d, int d1, int d2) {
    karistirmaYaz(d);
    zarYaz(d1, d2);
  }

  // The calm layout, dice 2 and 3 (indicator at 8, okey r13): every seat holds only lone
  // tiles, odd numbers two colours a seat, so nobody can finish or declare for a while.
  static constexpr int SAKIN_D1 = 2, SAKIN_D2 = 3, SAKIN_G = 8;
  static Dizi sakinIlk() { return kodlar("y1 y3 y5 y7 y9 y11 y13 g1 g3 g5 g7 g9 g11 g13 b2"); }
  static std::array<Dizi, 3> sakinDigerleri() {
    return {kodlar("b1 b3 b5 b7 b9 b11 b13 r1 r3 r5 r7 r9 r11 y2"),
            kodlar("b1 b3 b5 b7 b9 b11 b13 r1 r3 r5 r7 r9 r11 g2"),
            kodlar("y1 y3 y5 y7 y9 y11 y13 g1 g3 g5 g7 g9 g11 g13")};
  }
  static Dizi sakinDizi() { return diziKur(SAKIN_G, "r12", sakinIlk(), sakinDigerleri()); }

  /// Deals the calm layout with `dagitan` as the dealer: the player after him plays first.
  void sakinDagit(int dagitan) {
    m.sira = m.dagitan = dagitan;
    dagitimYaz(sakinDizi(), SAKIN_D1, SAKIN_D2);
    dagit(m);
  }

  /// Readies rack slot s for a table drop: its tile changes places with slot 0, which alone
  /// is highlighted. Slot 0 is what the drop reads whether or not a highlight is found.
  void birakmayaHazirla(int s) {
    std::swap(m.kendi[0].yazi, m.kendi[s].yazi);
    std::swap(m.kendi[0].onrenk, m.kendi[s].onrenk);
    vurgula(0);
  }
  void vurgula(int s) {
    for (auto& v : m.kendi) v.arkarenk = m.renkler[5];
    if (s >= 0) m.kendi[s].arkarenk = SECIM_RENGI;
  }
  /// The first rack slot showing a tile other than `haric`, or -1.
  int doluYuva(const std::string& haric = "") {
    for (int s = 0; s < RAF_YUVASI; ++s)
      if (!m.kendi[s].yazi.empty() && kodu(m.kendi[s]) != haric) return s;
    return -1;
  }
};

}  // namespace kelvora::test
