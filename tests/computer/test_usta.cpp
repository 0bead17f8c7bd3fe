// The Usta seats: the value of small hands against a plain count of the rules, the
// decisions on small hands with their reasons, every finish judged by the independent
// rule, decisions that read nothing a player at the seat cannot see, and the same
// decision whatever was decided before.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "computer/bilgisayar_test.h"
#include "computer/usta.h"
#include "table/grup.h"

namespace kelvora {
namespace {

using namespace test;

/// What the seat sees: a hand from text, the okey, the tile it took, codes shown on the table.
UstaGorus gorus(const std::string& el, const std::string& okey, const std::string& alinan = "",
                const std::string& gorulen = "") {
  UstaGorus g;
  g.el = elYap(el);
  g.okeytas = okey;
  g.alinan = alinan;
  for (const auto& k : kodlar(gorulen)) ++g.gorulen[kodNo(k)];
  return g;
}

Deger degeri(const UstaGorus& g) {
  std::vector<Kod> t;
  for (int i = 1; i <= 15; ++i)
    if (!g.el[i].empty()) t.push_back(g.el[i]);
  return ustaDegeri(g, t.data(), static_cast<int>(t.size()));
}

// ---- the value ----

struct DegerOrnegi {
  const char* neden;
  const char* el;
  const char* okey;
  const char* gorulen;
  int gruplu, yakin;
};

TEST(UstaDegeri, SmallHandsCountTheirGroupsAndLivePieces) {
  const DegerOrnegi ornekler[] = {
      {"a run of three", "r3 r4 r5", "b1", "", 3, 0},
      {"a set of three colours", "r7 b7 y7", "b1", "", 3, 0},
      {"a set needs different colours", "r7 r7 b7", "b1", "", 0, 4},
      {"12 13 1 is a run", "g12 g13 g1", "b1", "", 3, 0},
      {"13 1 2 is no run: two pieces at most", "g13 g1 g2", "b1", "", 0, 2},
      {"the okey fills a gap", "r3 b5 r5", "b5", "", 3, 0},
      {"the okey makes a set of two colours", "r9 y9 g4", "g4", "", 3, 0},
      {"two okeys make a group of one tile", "y2 b5 b5", "b5", "", 3, 0},
      {"a false joker is the okey's own tile", "r4 S r6", "r5", "", 3, 0},
      {"a false joker is not wild: a piece, four live", "r4 S y9", "r5", "", 0, 4},
      {"a piece waits for both ends: four live", "b5 b6", "r1", "", 0, 4},
      {"a gap waits for one tile: two live", "b5 b7", "r1", "", 0, 2},
      {"seen tiles are dead", "b5 b6", "r1", "b4 b4 b7", 0, 1},
      {"a second copy stays loose", "b5 b6 b7 b7", "r1", "", 3, 0},
      {"the best split, not the first", "r3 r4 r5 r6 b6 y6", "g1", "", 6, 0},
      {"one run of four and a set share nothing", "r3 r4 r5 r6 r6 b6 y6", "g1", "", 7, 0},
  };
  for (const auto& o : ornekler) {
    const Deger d = degeri(gorus(o.el, o.okey, "", o.gorulen));
    EXPECT_EQ(d.gruplu, o.gruplu) << o.neden << ": " << o.el;
    EXPECT_EQ(d.yakin, o.yakin) << o.neden << ": " << o.el;
  }
}

// A plain count of the rules: every group the tiles allow, written as the rules read (a run
// of one colour over consecutive places, the 1 below the 2 or after the 13; a set of one
// number in different colours; okeys fill any place); every two tiles that a third would
// make a group, worth the live copies of the thirds. A split of the hand is the tiles it
// leaves loose, the rest standing in groups; the value is the most tiles grouped, then the
// best pairing of the loose tiles of a split that groups that many.
struct Duz {
  struct Tas {
    int renk, sayi;
  };
  std::vector<Tas> t;
  int okey = 0;
  std::array<std::array<int, 14>, 5> canli{};  ///< live copies by colour and number

  static bool kosuMu(std::vector<Tas> g, int okeyler) {
    for (const auto& x : g)
      if (x.renk != g[0].renk) return false;
    for (const bool birSonda : {false, true}) {
      std::vector<int> yer;
      for (const auto& x : g) yer.push_back(x.sayi == 1 && birSonda ? 14 : x.sayi);
      std::sort(yer.begin(), yer.end());
      if (std::adjacent_find(yer.begin(), yer.end()) != yer.end()) continue;
      const int bosluk = yer.back() - yer.front() + 1 - static_cast<int>(yer.size());
      const int boy = static_cast<int>(yer.size()) + okeyler;
      if (bosluk <= okeyler && boy >= 3 && boy <= 13) return true;
    }
    return false;
  }
  static bool perMi(const std::vector<Tas>& g, int okeyler) {
    unsigned renkler = 0;
    for (const auto& x : g) {
      if (x.sayi != g[0].sayi || (renkler >> x.renk & 1)) return false;
      renkler |= 1u << x.renk;
    }
    const int boy = static_cast<int>(g.size()) + okeyler;
    return boy >= 3 && boy <= 4;
  }
  /// Two tiles are worth the live copies of every tile that would make them a group.
  int ciftDegeri(const Tas& a, const Tas& b) const {
    int v = 0;
    for (int renk = 1; renk <= 4; ++renk)
      for (int sayi = 1; sayi <= 13; ++sayi)
        if (kosuMu({a, b, {renk, sayi}}, 0) || perMi({a, b, {renk, sayi}}, 0)) v += canli[renk][sayi];
    return v;
  }

  // The pairs' worths, and the okeys each set of tiles needs to be a group (none: 9).
  std::vector<std::vector<int>> cift;
  std::vector<int> gerekenOkey;
  void hazirla() {
    const size_t n = t.size();
    cift.assign(n, std::vector<int>(n, 0));
    for (size_t i = 0; i < n; ++i)
      for (size_t k = 0; k < n; ++k) cift[i][k] = ciftDegeri(t[i], t[k]);
    gerekenOkey.assign(size_t{1} << n, 9);
    for (unsigned alt = 1; alt < (1u << n); ++alt) {
      std::vector<Tas> g;
      for (size_t i = 0; i < n; ++i)
        if (alt >> i & 1) g.push_back(t[i]);
      for (int k = 0; k <= okey && gerekenOkey[alt] == 9; ++k)
        if (kosuMu(g, k) || perMi(g, k)) gerekenOkey[alt] = k;
    }
  }
  /// The fewest okeys that stand every tile of `kalan` in groups (9: none can).
  int dolduran(unsigned kalan) const {
    if (kalan == 0) return 0;
    const int ilk = std::countr_zero(kalan);
    int en = 9;
    for (unsigned alt = kalan; alt != 0; alt = (alt - 1) & kalan)
      if ((alt >> ilk & 1) && gerekenOkey[alt] <= okey)
        en = std::min(en, gerekenOkey[alt] + dolduran(kalan & ~alt));
    return en;
  }
  /// The best pairing of the tiles in `kalan`.
  int eslesme(unsigned kalan) const {
    if (kalan == 0) return 0;
    const int ilk = std::countr_zero(kalan);
    const unsigned geri = kalan & ~(1u << ilk);
    int en = eslesme(geri);
    for (unsigned m = geri; m != 0; m &= m - 1) {
      const int i = std::countr_zero(m);
      if (const int v = cift[static_cast<size_t>(ilk)][static_cast<size_t>(i)]; v > 0)
        en = std::max(en, v + eslesme(geri & ~(1u << i)));
    }
    return en;
  }
  /// The most tiles grouped, and the pairings the loose tiles of the splits grouping that
  /// many can reach.
  std::pair<int, std::vector<int>> degerler() const {
    const unsigned hepsi = (1u << t.size()) - 1;
    int enCok = 0;
    std::vector<int> ulasilan;
    for (unsigned gruplu = hepsi;; gruplu = (gruplu - 1) & hepsi) {
      if (dolduran(gruplu) <= okey) {
        const int n = std::popcount(gruplu);
        if (n > enCok) ulasilan.clear();
        if (n >= enCok) {
          enCok = n;
          ulasilan.push_back(eslesme(hepsi & ~gruplu));
        }
      }
      if (gruplu == 0) break;
    }
    return {enCok, ulasilan};
  }
};

/// Tiles drawn from few colours and numbers, so that groups and pairs overlap and compete
/// for tiles; the numbers may go on past the 13 to the 1. g13 is left for the okey.
struct DarTaslar {
  int renk, aralik, ilkSayi;
  std::array<int, 54> adet{};  ///< copies held or seen, by code number
  explicit DarTaslar(std::mt19937& r)
      : renk(1 + static_cast<int>(r() % 3)),
        aralik(4 + static_cast<int>(r() % 4)),
        ilkSayi(1 + static_cast<int>(r() % 13)) {}
  /// The tiles the colours and numbers hold, two copies each.
  int kapasite() const { return 2 * renk * aralik; }
  /// A tile not yet held twice.
  Duz::Tas cek(std::mt19937& r) {
    for (;;) {
      const int c = 1 + static_cast<int>(r() % renk),
                s = (ilkSayi - 1 + static_cast<int>(r() % aralik)) % 13 + 1;
      if ((c == 4 && s == 13) || adet[tasNo(c, s)] == 2) continue;
      ++adet[tasNo(c, s)];
      return {c, s};
    }
  }
};

TEST(UstaDegeri, GroupsAndLooseTilesAsAPlainCountOfTheRules) {
  std::mt19937 r(21);
  for (int deneme = 0; deneme < 2000; ++deneme) {
    DarTaslar taslar(r);
    // At most as many tiles as the colours and numbers hold, g13 aside.
    const int n = std::min(3 + static_cast<int>(r() % 8), taslar.kapasite() - 2),
              okey = static_cast<int>(r() % 3);
    std::array<int, 54>& adet = taslar.adet;
    Duz duz;
    std::vector<Kod> el;
    while (static_cast<int>(duz.t.size()) < n) {
      duz.t.push_back(taslar.cek(r));
      el.push_back(kodYap(duz.t.back().renk, duz.t.back().sayi));
    }
    duz.okey = okey;
    for (int k = 0; k < okey; ++k) el.push_back(Kod("g13"));
    UstaGorus g;
    g.okeytas = "g13";
    // Some copies shown on the table, of the hand's colours and numbers and beyond; the
    // false joker stands for the okey's face.
    for (int k = static_cast<int>(r() % 10); k > 0; --k) {
      const int no = 1 + static_cast<int>(r() % 53);
      if (no == tasNo(4, 13) || adet[no] == 2) continue;
      ++adet[no];
      ++g.gorulen[no];
    }
    for (int c = 1; c <= 4; ++c)
      for (int s = 1; s <= 13; ++s) duz.canli[c][s] = 2 - adet[c == 4 && s == 13 ? SAHTE_NO : tasNo(c, s)];
    for (int i = 0; i < static_cast<int>(el.size()); ++i)
      g.el[static_cast<size_t>(i + 1)] = el[static_cast<size_t>(i)];
    const Deger d = ustaDegeri(g, el.data(), static_cast<int>(el.size()));
    duz.hazirla();
    const auto [gruplu, ulasilan] = duz.degerler();
    std::string yazi;
    for (const auto& k : el) yazi += std::string(k) + " ";
    EXPECT_EQ(d.gruplu - okey, gruplu) << yazi;
    EXPECT_NE(std::find(ulasilan.begin(), ulasilan.end(), d.yakin), ulasilan.end())
        << yazi << ": the loose tiles wait for " << d.yakin << ", a split grouping " << gruplu
        << " tiles for " << ::testing::PrintToString(ulasilan);
  }
}

// ---- the decisions ----

struct KararOrnegi {
  const char* neden;
  const char* el;  ///< fifteen tiles
  const char* okey;
  const char* alinan;
  const char* gorulen;
  BitisTuru bitis;
  const char* atilan;  ///< the tile laid down; "" when any of `secenek` will do
  const char* secenek;
};

TEST(UstaKarari, SmallHandsWithTheirReasons) {
  const KararOrnegi ornekler[] = {
      {"the lone tile goes, never a grouped one", "r3 r4 r5 b7 b8 b9 y1 y2 y3 g10 g11 g12 r9 y13 b1", "g5",
       "", "", BitisTuru::Yok, "", "r9 y13 b1"},
      {"of three pieces the dead one goes", "r3 r4 r5 b7 b8 b9 y1 y2 y3 r9 r10 g5 g6 y11 y12", "b5", "",
       "r8 r8 r11 r11", BitisTuru::Yok, "", "r9 r10"},
      {"the tile just taken stays", "r3 r4 r5 b7 b8 b9 y1 y2 y3 g10 g11 g12 r9 y13 b1", "g5", "b1", "",
       BitisTuru::Yok, "", "r9 y13"},
      {"the okey is never thrown away", "r3 r4 r5 b7 b8 b9 y1 y2 y3 g10 g12 r9 y13 g5 b1", "g5", "", "",
       BitisTuru::Yok, "", "r9 y13 b1"},
      {"fourteen in groups and one loose: a finish", "r3 r4 r5 b7 b8 b9 y1 y2 y3 g9 g10 g11 g12 g13 r7", "b5",
       "", "", BitisTuru::Normal, "r7", ""},
      {"fifteen in groups: a long group's end goes for a finish",
       "r3 r4 r5 b7 b8 b9 y1 y2 y3 g10 g11 g12 g13 r6 r7", "b5", "", "", BitisTuru::Normal, "",
       "r3 r7 g10 g13"},
      {"five groups of three finish nothing", "r3 r4 r5 b7 b8 b9 y1 y2 y3 g10 g11 g12 r8 b8 y8", "g5", "", "",
       BitisTuru::Yok, "", "r3 r4 r5 b7 b8 b9 y1 y2 y3 g10 g11 g12 r8 b8 y8"},
      {"the okey laid down: 8 points before 4", "r3 r4 r5 b7 b8 b9 y1 y2 y3 g10 g11 g12 r6 r7 g5", "g5", "",
       "", BitisTuru::Okey, "g5", ""},
      {"the okey kept wild inside a run finishes too", "r3 g5 r5 b7 b8 b9 y1 y2 y3 g10 g11 g12 r6 r7 y13",
       "g5", "", "", BitisTuru::Normal, "y13", ""},
      {"seven pairs finish", "r3 r3 b7 b7 y1 y1 g10 g10 r9 r9 y13 y13 b2 b2 g6", "g5", "", "",
       BitisTuru::Normal, "g6", ""},
      {"a false joker in a run is the okey's face", "r4 S r6 r7 b7 b8 b9 y1 y2 y3 g10 g11 g12 g13 b1", "r5",
       "", "", BitisTuru::Normal, "b1", ""},
  };
  for (const auto& o : ornekler) {
    const UstaGorus g = gorus(o.el, o.okey, o.alinan, o.gorulen);
    const UstaKarari k = ustaKarar(g);
    EXPECT_EQ(k.bitis, o.bitis) << o.neden;
    EXPECT_EQ(elSayimi(k.el), elSayimi(g.el)) << o.neden << ": the decision keeps the hand's tiles";
    const std::string atilan = k.el[15];
    if (*o.atilan) {
      EXPECT_EQ(atilan, o.atilan) << o.neden;
    }
    if (*o.secenek) {
      const auto secenek = kodlar(o.secenek);
      EXPECT_NE(std::find(secenek.begin(), secenek.end(), atilan), secenek.end())
          << o.neden << ": " << atilan;
    }
    if (k.bitis != BitisTuru::Yok) {
      std::vector<std::string> kalan(k.el.begin() + 1, k.el.begin() + 15);
      EXPECT_TRUE(sim::bitmisMi(kalan, g.okeytas, true)) << o.neden << ": a finish keeps a finished hand";
    }
  }
}

struct AlmaOrnegi {
  const char* neden;
  const char* el;  ///< fourteen tiles
  const char* okey;
  const char* yert;
  const char* gorulen;
  bool alir;
};

TEST(UstaAlir, TakesWhatRaisesTheHand) {
  const AlmaOrnegi ornekler[] = {
      {"a tile that makes a group", "r3 r4 b7 b8 b9 y1 y2 y3 g10 g11 g12 r9 y13 b1", "g5", "r5", "", true},
      {"a tile that makes a set", "r9 b9 r3 r4 r5 y1 y2 y3 g10 g11 g12 b2 y13 b12", "g5", "y9", "", true},
      {"a tile that fits nothing", "r3 r4 b7 b8 b9 y1 y2 y3 g10 g11 g12 r9 y13 b1", "g5", "g2", "", false},
      {"a copy of a grouped tile", "r3 r4 r5 b7 b8 b9 y1 y2 y3 g10 g11 g12 y13 b1", "g5", "r4", "", false},
      {"the okey, always", "r3 r4 r5 b7 b8 b9 y1 y2 y3 g10 g11 g12 y13 b1", "g5", "g5", "", true},
      {"a false joker is judged as the okey's face", "r3 r4 b7 b8 b9 y1 y2 y3 g10 g11 g12 r9 y13 b1", "r5",
       "S", "", true},
      {"a tile that only leaves a pair waiting is left for the pile",
       "b7 b8 b9 y1 y2 y3 g10 g11 g12 r9 y13 b1 y6 g2", "g5", "r10", "", false},
      {"a 1 that runs on after the 12 and the 13", "r12 r13 b7 b8 b9 y4 y5 y6 g10 g11 g12 r9 y9 b11", "g5",
       "r1", "", true},
      {"a tile the okey joins to a held one across a gap", "r3 g5 b7 b8 b9 y1 y2 y3 g10 g11 g12 r9 y6 b1",
       "g5", "r5", "", true},
      {"a tile that groups with a tile taken out of a set of four",
       "r4 b4 y4 g4 r5 b8 b9 b10 y11 y12 y13 g1 g7 r12", "g5", "r6", "", true},
  };
  for (const auto& o : ornekler) {
    UstaGorus g = gorus(o.el, o.okey, "", o.gorulen);
    ++g.gorulen[kodNo(o.yert)];  // the tile offered lies on the table
    EXPECT_EQ(ustaAlir(g, o.yert), o.alir) << o.neden;
  }
}

// The take against the plain count: an offered tile is taken exactly when the hand with it
// groups more tiles than without (a hand this small always has a loose tile to lay down).
TEST(UstaAlir, TakesExactlyWhenThePlainCountGroupsMore) {
  std::mt19937 r(22);
  int alinan = 0;
  for (int deneme = 0; deneme < 600; ++deneme) {
    DarTaslar taslar(r);
    const int n = std::min(2 + static_cast<int>(r() % 7), taslar.kapasite() - 3),
              okey = static_cast<int>(r() % 3);
    Duz once, sonra;
    UstaGorus g;
    g.okeytas = "g13";
    int yer = 1;
    while (static_cast<int>(once.t.size()) < n) {
      once.t.push_back(taslar.cek(r));
      g.el[static_cast<size_t>(yer++)] = kodYap(once.t.back().renk, once.t.back().sayi);
    }
    for (int k = 0; k < okey; ++k) g.el[static_cast<size_t>(yer++)] = Kod("g13");
    const Duz::Tas yeni = taslar.cek(r);
    sonra.t = once.t;
    sonra.t.push_back(yeni);
    once.okey = sonra.okey = okey;
    once.hazirla();
    sonra.hazirla();
    const bool artar = sonra.degerler().first > once.degerler().first;
    alinan += artar;
    std::string yazi;
    for (int i = 1; i < yer; ++i) yazi += std::string(g.el[static_cast<size_t>(i)]) + " ";
    EXPECT_EQ(ustaAlir(g, kodYap(yeni.renk, yeni.sayi)), artar)
        << yazi << "offered " << kodYap(yeni.renk, yeni.sayi);
  }
  EXPECT_GT(alinan, 100) << "the hands should often gain by the tile";
  EXPECT_LT(alinan, 500) << "and often not";
}

// Hands built from groups and a few tiles more: many finish, most only after the right
// tile is laid down, and the okeys and false jokers stand anywhere.
std::vector<Kod> rastgeleEl(std::mt19937& r, const Kod& okey) {
  std::vector<Kod> el;
  std::array<int, 54> adet{};
  const auto ekle = [&](const Kod& k) {
    if (el.size() >= 15 || adet[kodunNo(k)] >= 2) return;
    ++adet[kodunNo(k)];
    el.push_back(k);
  };
  while (el.size() < 15) {
    const int c = 1 + static_cast<int>(r() % 4), s = 1 + static_cast<int>(r() % 13);
    switch (r() % 4) {
      case 0:
      case 1:
        for (int i = 0, boy = 3 + static_cast<int>(r() % 3); i < boy; ++i)
          ekle(kodYap(c, (s - 1 + i) % 13 + 1));
        break;
      case 2:
        for (int c2 = 1; c2 <= 4; ++c2)
          if (c2 != c || r() % 2) ekle(kodYap(c2, s));
        break;
      default:
        ekle(r() % 6 == 0 ? (r() % 2 ? okey : SAHTE_KODU) : Kod(kodYap(c, s)));
    }
  }
  return el;
}

TEST(UstaKarari, EveryFinishKeepsAHandTheIndependentRuleCallsFinished) {
  std::mt19937 r(2112);
  int bitis = 0, okeyBitis = 0;
  for (int deneme = 0; deneme < 4000; ++deneme) {
    const Kod okey = kodYap(1 + static_cast<int>(r() % 4), 1 + static_cast<int>(r() % 13));
    const auto el = rastgeleEl(r, okey);
    UstaGorus g;
    g.okeytas = okey;
    std::copy(el.begin(), el.end(), g.el.begin() + 1);
    const UstaKarari k = ustaKarar(g);
    ASSERT_EQ(elSayimi(k.el), elSayimi(g.el));
    // Could some tile be laid down so that the rest finish? The rule is asked for each.
    bool olur = false, okeyleOlur = false;
    for (int i = 1; i <= 15; ++i) {
      std::vector<std::string> kalan;
      for (int j = 1; j <= 15; ++j)
        if (j != i) kalan.push_back(g.el[j]);
      const bool b = sim::bitmisMi(kalan, okey, true);
      olur |= b;
      okeyleOlur |= b && g.el[i] == okey;
    }
    const std::string yazi = listeYazisi(g.el) + " (okey " + std::string(okey) + ")";
    ASSERT_EQ(k.bitis != BitisTuru::Yok, olur) << yazi;
    if (okeyleOlur) {
      EXPECT_EQ(k.bitis, BitisTuru::Okey) << "the okey finish comes first: " << yazi;
    }
    if (k.bitis == BitisTuru::Yok) continue;
    ++bitis;
    okeyBitis += k.bitis == BitisTuru::Okey;
    std::vector<std::string> kalan(k.el.begin() + 1, k.el.begin() + 15);
    EXPECT_TRUE(sim::bitmisMi(kalan, okey, true)) << yazi;
    // The hand shown stands group after group, as the group rule cuts a list; seven pairs
    // stand pair after pair.
    std::array<int8_t, 14> no;
    for (int i = 0; i < 14; ++i)
      no[static_cast<size_t>(i)] = static_cast<int8_t>(kodNo(k.el[static_cast<size_t>(i + 1)]));
    if (k.cift) {
      for (int i = 1; i < 15; i += 2)
        EXPECT_TRUE(k.el[i] == k.el[i + 1] || k.el[i] == okey || k.el[i + 1] == okey) << listeYazisi(k.el);
    } else {
      EXPECT_TRUE(gruplaraKesilir(no, kodNo(okey))) << "shown as " << listeYazisi(k.el);
    }
  }
  EXPECT_GT(bitis, 400) << "the hands should finish often enough to test";
  EXPECT_GT(okeyBitis, 40);
}

// ---- what the seat sees ----

// A table in the middle of a hand: seat 1 holds fifteen tiles, the others fourteen, the
// pile the rest, and each seat has discarded a few tiles.
Masa ortaMasa(std::mt19937& r) {
  std::vector<Kod> set;
  for (int no = 1; no <= 53; ++no) {
    set.push_back(tasKodu(no));
    set.push_back(tasKodu(no));
  }
  std::shuffle(set.begin(), set.end(), r);
  Masa m;
  m.okeytas = set.back() == SAHTE_KODU ? Kod("r7") : set.back();
  size_t i = 0;
  for (int p = 1; p <= 4; ++p)
    for (int s = 1; s <= (p == 1 ? 15 : 14); ++s) m.eller[p][s] = set[i++];
  for (int p = 1; p <= 4; ++p) {
    m.atsayi[p] = 1 + static_cast<int>(r() % 4);
    for (int k = 1; k <= m.atsayi[p]; ++k) m.atilan[p][k] = set[i++];
  }
  for (int k = 1; k <= YER_SAYISI && i < set.size() - 1; ++k) m.yerdeki[k] = set[i++];
  m.sira = 1;
  m.oyunda = true;
  m.usta[1] = true;
  return m;
}

// The same table with the tiles no player at seat 1 sees dealt again: the pile's order and
// the other seats' hands.
Masa gizliDegismis(const Masa& m, std::mt19937& r) {
  Masa d = m;
  std::vector<Kod> gizli;
  for (int p = 2; p <= 4; ++p)
    for (int s = 1; s <= 14; ++s) gizli.push_back(m.eller[p][s]);
  for (int k = 1; k <= YER_SAYISI; ++k)
    if (!m.yerdeki[k].empty()) gizli.push_back(m.yerdeki[k]);
  std::shuffle(gizli.begin(), gizli.end(), r);
  size_t i = 0;
  for (int p = 2; p <= 4; ++p)
    for (int s = 1; s <= 14; ++s) d.eller[p][s] = gizli[i++];
  for (int k = 1; k <= YER_SAYISI; ++k)
    if (!m.yerdeki[k].empty()) d.yerdeki[k] = gizli[i++];
  return d;
}

TEST(UstaGorusu, TwoTablesThatDifferOnlyInHiddenTilesGiveTheSameDecisions) {
  std::mt19937 r(7);
  RecordingPlatform port;
  for (int deneme = 0; deneme < 300; ++deneme) {
    Masa a = ortaMasa(r);
    Masa b = gizliDegismis(a, r);
    ASSERT_NE(a.eller, b.eller);
    a.port = b.port = &port;
    const Kod yert = a.atilan[4][a.atsayi[4]];
    // The take is asked with fourteen tiles, the discard with fifteen.
    Masa a14 = a, b14 = b;
    a14.eller[1][15].clear();
    b14.eller[1][15].clear();
    EXPECT_EQ(solalkon(a14, 1, yert), solalkon(b14, 1, yert));
    const Karar ka = ustaKarari(a, 1, port), kb = ustaKarari(b, 1, port);
    EXPECT_EQ(ka.bitis, kb.bitis);
    EXPECT_EQ(a.eller[1], b.eller[1]);
  }
}

TEST(UstaGorusu, SeesTheDiscardsAndTheIndicatorButNoHiddenTile) {
  std::mt19937 r(8);
  Masa m = ortaMasa(r);
  const UstaGorus g = ustaGorusu(m, 1);
  std::array<int8_t, 54> beklenen{};
  for (int p = 1; p <= 4; ++p)
    for (int k = 1; k <= m.atsayi[p]; ++k) ++beklenen[kodNo(m.atilan[p][k])];
  const int okey = kodNo(m.okeytas);
  ++beklenen[tasNo(tasRengi(okey), tasSayisi(okey) == 1 ? 13 : tasSayisi(okey) - 1)];
  for (int no = 1; no <= 53; ++no) EXPECT_EQ(g.gorulen[no], beklenen[no]) << tasKodu(no);
  EXPECT_EQ(g.el, m.eller[1]);
}

// ---- determinism ----

/// What seat 1 sees at 200 tables in the middle of a hand, and its decisions there.
struct OrtaKararlar {
  std::vector<UstaGorus> gorusler;
  std::vector<UstaKarari> ilk;
  OrtaKararlar() {
    std::mt19937 r(99);
    for (int i = 0; i < 200; ++i) {
      Masa m = ortaMasa(r);
      gorusler.push_back(ustaGorusu(m, 1));
    }
    for (const auto& g : gorusler) ilk.push_back(ustaKarar(g));
  }
};

TEST(UstaKarari, TheSameTableGivesTheSameDecisionWhateverWasDecidedBefore) {
  const auto [gorusler, ilk] = OrtaKararlar();
  // Backwards, so that each decision follows others than the first time.
  for (int i = static_cast<int>(gorusler.size()) - 1; i >= 0; --i) {
    const UstaKarari k = ustaKarar(gorusler[static_cast<size_t>(i)]);
    EXPECT_EQ(k.el, ilk[static_cast<size_t>(i)].el) << i;
    EXPECT_EQ(k.bitis, ilk[static_cast<size_t>(i)].bitis) << i;
  }
}

// The pairing's memory tells its searches apart by a number; when the numbers run out and
// start again, no entry of an old search may pass for a new one's.
TEST(UstaKarari, DecidesAlikeWhenThePairingRunsOutOfNumbers) {
  const auto [gorusler, ilk] = OrtaKararlar();
  for (size_t i = 0; i < gorusler.size(); ++i) {
    usta_ic::eslemeNesli(std::numeric_limits<uint32_t>::max());  // the next search's runs out
    EXPECT_EQ(ustaKarar(gorusler[i]).el, ilk[i].el) << i;
  }
}

// A seat's hand changes by a tile at a time, and its parts are followed from the hand
// before rather than split again: they must be the parts a fresh split finds.
TEST(UstaParcalari, FollowedFromTheHandBeforeTheyAreThePartsSplitAfresh) {
  EXPECT_EQ(usta_ic::parcaFarklari(5, 2000, 12), 0);
}

}  // namespace
}  // namespace kelvora
