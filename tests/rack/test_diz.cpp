// Seri Diz and Çift Diz: the layouts of chosen hands, a property test over many racks
// against a count written here on its own, and the commands on the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "rack/raf.h"
#include "support/masa_test.h"
#include "table/grup.h"
#include "table/tas.h"

namespace kelvora {
namespace {

using test::MasaTest;
using Raf = std::array<Kod, RAF_YUVASI>;

std::vector<Kod> el(const std::string& metin) {
  std::vector<Kod> v;
  for (const auto& k : test::kodlar(metin)) v.push_back(k);
  return v;
}

std::map<std::string, int> coklu(const std::vector<Kod>& taslar) {
  std::map<std::string, int> c;
  for (const Kod& k : taslar)
    if (!k.empty()) ++c[k.str()];
  return c;
}

std::map<std::string, int> coklu(const Raf& raf) {
  return coklu(std::vector<Kod>(raf.begin(), raf.end()));
}

std::string metni(const Raf& raf) {
  std::string s;
  int son = RAF_YUVASI - 1;
  while (son >= 0 && raf[son].empty()) --son;
  for (int i = 0; i <= son; ++i) s += (i ? " " : "") + (raf[i].empty() ? std::string(".") : raf[i].str());
  return s;
}

// --- an independent count ---------------------------------------------------------------

/// A tile as this count sees it: wild, or a colour 1..4 and a number 1..13.
struct Tas {
  bool joker = false;
  int renk = 0, sayi = 0;
};

Tas tasi(const Kod& k, const Kod& okeytas) {
  if (k == okeytas) return {true, 0, 0};
  const std::string yuzu = k == "S" ? okeytas.str() : k.str();
  const int renk = std::string("bryg").find(yuzu[0]) + 1;
  return {false, renk, std::stoi(yuzu.substr(1))};
}

/// Whether the numbers held fit one stretch of `boy` places of 1..14 (place 14 is a 1 after 13).
bool sigar(unsigned sayilar, int boy) {
  for (int bas = 1; bas + boy - 1 <= 14; ++bas) {
    const unsigned yerler = ((1u << boy) - 1) << bas;  // bit k: place k
    const bool bir = !(sayilar & 2u) || (yerler & 2u) || (yerler & (1u << 14));
    if (bir && (sayilar & ~yerler & ~2u) == 0) return true;
  }
  return false;
}

/// Whether tiles, in some order, are a group (`tamam`), or could still grow into one: a set
/// of 3 or 4 of one number in different colours, or a run of 3 to 13 of one colour whose
/// numbers fill one stretch of places. Wild tiles fill any place.
bool grupOlur(const std::vector<Tas>& t, bool tamam) {
  const int n = static_cast<int>(t.size());
  bool per = n <= 4, kosu = n <= 13;
  int sayi = 0, renk = 0;
  unsigned renkler = 0, sayilar = 0;
  for (const Tas& x : t) {
    if (x.joker) continue;
    if ((sayi && x.sayi != sayi) || (renkler & (1u << x.renk))) per = false;
    if ((renk && x.renk != renk) || (sayilar & (1u << x.sayi))) kosu = false;
    sayi = x.sayi, renk = x.renk;
    renkler |= 1u << x.renk;
    sayilar |= 1u << x.sayi;
  }
  kosu = kosu && sigar(sayilar, tamam ? n : 13);
  return (per || kosu) && (!tamam || n >= 3);
}

/// The most tiles of a hand that disjoint groups can hold: every subset that is a group,
/// tried over bit masks of the hand.
class Sayim {
 public:
  Sayim(const std::vector<Kod>& taslar, const Kod& okeytas) {
    for (const Kod& k : taslar) t_.push_back(tasi(k, okeytas));
    bellek_.assign(size_t{1} << t_.size(), -1);
  }
  int enCok() { return f((1u << t_.size()) - 1); }
  /// The most with tile i left out.
  int disinda(int i) { return f(((1u << t_.size()) - 1) & ~(1u << i)); }

 private:
  int f(unsigned maske) {
    if (maske == 0) return 0;
    int& b = bellek_[maske];
    if (b >= 0) return b;
    const int i = std::countr_zero(maske);
    int en = f(maske & ~(1u << i));
    std::vector<Tas> grup{t_[i]};
    genislet(maske, i + 1, 1u << i, grup, en);
    return b = en;
  }
  void genislet(unsigned maske, int j, unsigned secilen, std::vector<Tas>& grup, int& en) {
    if (grup.size() >= 3 && grupOlur(grup, true))
      en = std::max(en, static_cast<int>(grup.size()) + f(maske & ~secilen));
    for (int k = j; k < static_cast<int>(t_.size()); ++k) {
      if (!(maske & (1u << k))) continue;
      grup.push_back(t_[k]);
      if (grupOlur(grup, false)) genislet(maske, k + 1, secilen | (1u << k), grup, en);
      grup.pop_back();
    }
  }
  std::vector<Tas> t_;
  std::vector<int> bellek_;
};

/// Tiles of a layout in groups: along each row, blocks of adjacent tiles cut into the most
/// tiles that consecutive stretches, each a real group by the group rule, can hold.
int gruplanan(const Raf& raf, const Kod& okeytas) {
  const int okeyNo = kodNo(okeytas.view());
  int toplam = 0;
  for (int sira : {0, 14}) {
    std::vector<int8_t> no;
    for (int s = sira; s <= sira + 14; ++s) {
      if (s < sira + 14 && !raf[s].empty()) {
        no.push_back(static_cast<int8_t>(kodNo(raf[s].view())));
        continue;
      }
      std::vector<int> en(no.size() + 1, 0);
      for (int i = static_cast<int>(no.size()) - 1; i >= 0; --i) {
        en[i] = en[i + 1];
        for (int boy = 3; i + boy <= static_cast<int>(no.size()); ++boy)
          if (gercekGrup(std::span<const int8_t>(no.data() + i, boy), okeyNo))
            en[i] = std::max(en[i], boy + en[i + boy]);
      }
      toplam += en[0];
      no.clear();
    }
  }
  return toplam;
}

int sonDolu(const Raf& raf) {
  int s = RAF_YUVASI - 1;
  while (s >= 0 && raf[s].empty()) --s;
  return s;
}

/// Seven pairs with one tile to lay down: equal codes, an okey pairing with anything.
bool ciftBiter(const std::vector<Kod>& taslar, const Kod& okeytas) {
  if (taslar.size() != 15) return false;
  for (size_t d = 0; d < taslar.size(); ++d) {
    std::map<std::string, int> c;
    int okey = 0;
    for (size_t i = 0; i < taslar.size(); ++i)
      if (i != d) taslar[i] == okeytas ? ++okey : ++c[taslar[i].str()];
    int tek = 0;
    for (const auto& [k, n] : c) tek += n % 2;
    if (tek <= okey) return true;
  }
  return false;
}

/// The slot of the one tile outside the seven pair columns, or -1.
int ciftDisi(const Raf& raf) {
  for (int s = 0; s < RAF_YUVASI; ++s)
    if (!raf[s].empty() && s % 14 >= 7) return s;
  return -1;
}

// --- chosen hands -------------------------------------------------------------------------

struct Ornek {
  const char* ad;
  const char* el;
  const char* okey;
  const char* seri;  ///< the layout of Seri Diz
  int gruplu;        ///< its tiles in groups
  bool biter;        ///< laying down the last tile finishes
};

const Ornek ORNEKLER[] = {
    {"finished: runs and a set, one tile over", "b3 r7 b4 y7 b5 g7 r1 r2 r3 y10 y11 y12 y13 g2 b9", "r5",
     "b3 b4 b5 . r1 r2 r3 . r7 y7 g7 . . . y10 y11 y12 y13 . b9 g2", 13, false},
    {"finished with the last tile laid down", "b9 b10 b11 r4 y4 g4 b4 g1 g2 g3 r12 r13 r1 y7 y7", "b6",
     "b4 r4 y4 . b9 b10 b11 . r12 r13 r1 . . . g1 g2 g3 g4 . y7 y7", 13, false},
    {"one tile short", "b1 b2 b3 r5 r6 r7 y9 y10 y11 g4 g4 g5 b12 r12", "y1",
     "b1 b2 b3 . r5 r6 r7 . y9 y10 y11 . . . b12 r12 g4 g4 g5", 9, false},
    {"okey fills a run's gap, hand finishes", "b3 b4 b6 r9 r9 y9 g9 y1 y2 y3 y4 g11 g12 g13 r5", "r5",
     "b3 b4 r5 b6 . r9 y9 g9 . y1 y2 y3 y4 . g11 g12 g13 . r9", 14, true},
    {"two okeys", "b5 b5 r1 r2 y7 g7 g10 g11 y12 y13 b8 b9 r11 r11", "b5",
     "b5 b8 b9 . r1 r2 b5 . . . . . . . r11 r11 y7 y12 y13 g7 g10 g11", 6, false},
    {"false jokers stand for the okey's own tile", "S S r4 r6 b5 y5 g5 y8 y9 y10 g1 g2 g3 b1 b2", "r5",
     "b5 S y5 g5 . r4 S r6 . y8 y9 y10 . . g1 g2 g3 . b1 b2", 13, false},
    {"nothing groupable", "b1 r3 y5 g7 b9 r11 y13 g2 b4 r6 y8 g10 b12 r13", "g13",
     "b1 b4 b9 b12 r3 r6 r11 r13 y5 y8 y13 g2 g7 g10", 0, false},
    {"seven pairs", "b2 b2 r7 r7 y9 y9 g1 g1 S S b13 b13 g5 r3 r3", "y4",
     "b2 b2 b13 b13 r3 r3 r7 r7 S S y9 y9 g1 g1 g5", 0, false},
    {"a run down from 13 with the 1", "g12 g13 g1 g11 r8 y8 b8 g8 r2 r3 r4 r5 y3 y3 b10", "y6",
     "b8 r8 y8 g8 . r2 r3 r4 r5 . g11 g12 g13 g1 b10 y3 y3", 12, false},
    {"fifteen in groups: the long run goes last", "b1 b2 b3 r1 r2 r3 y1 y2 y3 g1 g2 g3 g4 g5 g6", "b7",
     "b1 b2 b3 . r1 r2 r3 . y1 y2 y3 . . . g1 g2 g3 g4 g5 g6", 15, true},
    {"okey lengthens a set", "b7 r7 y7 b1 b2 b3 r10 r11 r12 y4 y5 y6 g12 g13", "g13",
     "b1 b2 b3 g13 . b7 r7 y7 . r10 r11 r12 . . y4 y5 y6 . g12", 13, false},
    {"two groups of one colour", "b1 b2 b3 b7 b8 b9 b11 b12 b13 r4 r5 r6 y2 y2 y1", "g1",
     "b1 b2 b3 . b7 b8 b9 . b11 b12 b13 . . . r4 r5 r6 . y1 y2 y2", 12, false},
};

TEST(SeriDiz, ChosenHandsStandAsGroups) {
  for (const Ornek& o : ORNEKLER) {
    SCOPED_TRACE(o.ad);
    const auto taslar = el(o.el);
    const Raf raf = seriDizilis(taslar, o.okey);
    EXPECT_EQ(metni(raf), o.seri);
    EXPECT_EQ(coklu(raf), coklu(taslar));
    EXPECT_EQ(gruplanan(raf, o.okey), o.gruplu);
    Sayim sayim(taslar, o.okey);
    EXPECT_EQ(sayim.enCok(), o.gruplu);
    if (taslar.size() == 15) {
      EXPECT_EQ(insanbitis(raf, sonDolu(raf), o.okey).bitti, o.biter);
    }
  }
}

TEST(CiftDiz, PairsStandInTheFirstColumns) {
  struct Cift {
    const char* ad;
    const char* el;
    const char* okey;
    const char* ust;  ///< the top row of the layout
    const char* alt;  ///< the bottom row
    int miktar;       ///< of the pairs finish with the tile outside the columns laid down; 0 none
  };
  const Cift CIFTLER[] = {
      {"seven equal pairs", "b2 r7 b2 r7 y9 y9 g1 g1 S S b13 b13 g5 r3 r3", "y4", "b2 b13 r3 r7 S y9 g1 . g5",
       "b2 b13 r3 r7 S y9 g1", 8},
      {"the okey completes a single", "b2 b2 r7 r7 y9 y9 g1 g1 S S b13 b13 g5 r3 y4", "y4",
       "b2 b13 r7 S y9 g1 r3 . g5", "b2 b13 r7 S y9 g1 y4", 8},
      {"two okeys complete two singles", "b2 b2 r7 r7 y9 y9 g1 g1 S S b13 g5 r3 y4 y4", "y4",
       "b2 r7 S y9 g1 b13 r3 . g5", "b2 r7 S y9 g1 y4 y4", 8},
      {"the okey over, laid down for more", "b2 b2 r7 r7 y9 y9 g1 g1 S S b13 b13 r3 r3 y4", "y4",
       "b2 b13 r3 r7 S y9 g1 . y4", "b2 b13 r3 r7 S y9 g1", 16},
      {"few pairs, the rest after them", "b2 b2 r7 y9 g1 g3 b13 b12 g5 r3 r4 y1 y2 y3", "g9",
       "b2 . b12 b13 r3 r4 r7 y1 y2 y3 y9 g1 g3 g5", "b2", 0},
  };
  for (const Cift& c : CIFTLER) {
    SCOPED_TRACE(c.ad);
    const auto taslar = el(c.el);
    const Raf raf = ciftDizilis(taslar, c.okey);
    Raf ust{}, alt{};
    std::copy(raf.begin(), raf.begin() + 14, ust.begin());
    std::copy(raf.begin() + 14, raf.end(), alt.begin());
    EXPECT_EQ(metni(ust), c.ust);
    EXPECT_EQ(metni(alt), c.alt);
    EXPECT_EQ(coklu(raf), coklu(taslar));
    const int dusen = ciftDisi(raf);
    const InsanBitis b = dusen < 0 ? InsanBitis{} : insanbitis(raf, dusen, c.okey);
    EXPECT_EQ(b.bitti ? b.miktar : 0, c.miktar);
    if (c.miktar) {
      EXPECT_EQ(b.tur, BitisTuru::Cift);
    }
  }
}

// --- many racks -----------------------------------------------------------------------------

/// Random racks: a plain draw from the set, or a finished hand built from groups (an okey
/// or a false joker put in for a tile now and then) with one tile more.
class Uretec {
 public:
  explicit Uretec(uint32_t tohum) : r_(tohum) {}

  Kod okey() { return tasKodu(zar(52)); }

  std::vector<Kod> cek(int n, const Kod& okeytas) {
    (void)okeytas;
    std::vector<Kod> deste;
    for (int no = 1; no <= 53; ++no) deste.insert(deste.end(), 2, tasKodu(no));
    std::shuffle(deste.begin(), deste.end(), r_);
    deste.resize(n);
    return deste;
  }

  /// n different codes.
  std::vector<Kod> farkli(int n) {
    std::vector<Kod> v;
    for (int no = 1; no <= 53; ++no) v.push_back(tasKodu(no));
    std::shuffle(v.begin(), v.end(), r_);
    v.resize(n);
    return v;
  }

  std::vector<Kod> bitmis(const Kod& okeytas) {
    for (;;) {
      std::map<std::string, int> kullanilan;
      std::vector<Kod> v;
      const auto koy = [&](const Kod& k) {
        if (++kullanilan[k.str()] > 2) return false;
        v.push_back(k);
        return true;
      };
      bool tamam = true;
      while (tamam && v.size() < 14) {
        const int kalan = 14 - static_cast<int>(v.size());
        if (kalan < 3) {
          tamam = false;
          break;
        }
        std::vector<Kod> g;
        if (zar(2) == 1) {
          const int boy = std::min(kalan, 2 + zar(kalan == 14 ? 6 : 4));
          const int renk = zar(4), bas = zar(14 - boy + 1);
          for (int y = bas; y < bas + boy; ++y) g.push_back(kodYap(renk, y == 14 ? 1 : y));
        } else {
          const int boy = std::min(kalan, 2 + zar(2));
          const int sayi = zar(13);
          std::vector<int> renkler = {1, 2, 3, 4};
          std::shuffle(renkler.begin(), renkler.end(), r_);
          for (int i = 0; i < boy; ++i) g.push_back(kodYap(renkler[i], sayi));
        }
        if (14 - static_cast<int>(v.size() + g.size()) == 1 ||
            14 - static_cast<int>(v.size() + g.size()) == 2)
          continue;
        for (Kod& k : g) {
          if (k == okeytas)
            k = "S";  // the okey's own tile is the false joker
          else if (zar(10) == 1)
            k = okeytas;
          tamam = tamam && koy(k);
        }
      }
      if (!tamam || v.size() != 14) continue;
      for (;;) {
        const Kod k = tasKodu(zar(53));
        if (koy(k)) break;
      }
      std::shuffle(v.begin(), v.end(), r_);
      return v;
    }
  }

  int zar(int n) { return std::uniform_int_distribution<int>(1, n)(r_); }

 private:
  std::mt19937 r_;
};

TEST(SeriDiz, ManyRacksKeepTheirTilesAndGroupTheMost) {
  Uretec u(20261231);
  int bitenler = 0;
  for (int i = 0; i < 3000; ++i) {
    const Kod okeytas = u.okey();
    const bool bitmis = i % 3 == 0;
    const auto taslar = bitmis ? u.bitmis(okeytas) : u.cek(i % 2 ? 14 : 15, okeytas);
    const Raf raf = seriDizilis(taslar, okeytas);
    ASSERT_EQ(coklu(raf), coklu(taslar)) << i;
    Sayim sayim(taslar, okeytas);
    const int enCok = sayim.enCok();
    bool biter = false;
    for (int d = 0; taslar.size() == 15 && d < 15 && !biter; ++d) biter = sayim.disinda(d) == 14;
    const int g = gruplanan(raf, okeytas);
    // Fifteen tiles in five groups of three may only finish by leaving one of them out.
    if (!(biter && enCok == 15 && g == 14)) {
      ASSERT_EQ(g, enCok) << i << ": " << metni(raf) << " okey " << okeytas;
    }
    if (biter) {
      ++bitenler;
      std::vector<int8_t> kalan;
      for (int s = 0; s < sonDolu(raf); ++s)
        if (!raf[s].empty()) kalan.push_back(static_cast<int8_t>(kodNo(raf[s].view())));
      ASSERT_TRUE(gruplaraKesilir(kalan, kodNo(okeytas.view()))) << i << ": " << metni(raf);
      ASSERT_TRUE(insanbitis(raf, sonDolu(raf), okeytas).bitti)
          << i << ": " << metni(raf) << " okey " << okeytas;
    }
    ASSERT_EQ(seriDizilis(raf, okeytas), raf) << "the same tiles give the same layout";
  }
  EXPECT_GE(bitenler, 1000);
}

TEST(CiftDiz, ManyRacksKeepTheirTilesAndFinishWhereTheyCan) {
  Uretec u(7);
  int bitenler = 0;
  for (int i = 0; i < 3000; ++i) {
    const Kod okeytas = u.okey();
    std::vector<Kod> taslar;
    if (i % 2) {
      taslar = u.cek(15, okeytas);
    } else {
      // Seven pairs of different tiles, a few broken by the okey, and one tile more.
      const auto d = u.farkli(8);
      int okeyler = static_cast<int>(std::count(d.begin(), d.end(), okeytas));
      for (int k = 0; k < 7; ++k) {
        const bool kir = d[k] != okeytas && okeyler < 2 && u.zar(6) == 1;
        okeyler += kir;
        taslar.insert(taslar.end(), {d[k], kir ? okeytas : d[k]});
      }
      if (okeyler < 2 || d[7] != okeytas)
        taslar.push_back(d[7]);
      else
        taslar.push_back(d[0] == okeytas ? d[1] : d[0]);
    }
    const Raf raf = ciftDizilis(taslar, okeytas);
    ASSERT_EQ(coklu(raf), coklu(taslar)) << i;
    if (!ciftBiter(taslar, okeytas)) continue;
    ++bitenler;
    const int dusen = ciftDisi(raf);
    ASSERT_GE(dusen, 0) << metni(raf);
    const InsanBitis b = insanbitis(raf, dusen, okeytas);
    ASSERT_TRUE(b.bitti && b.tur == BitisTuru::Cift) << i << ": " << metni(raf) << " okey " << okeytas;
  }
  EXPECT_GE(bitenler, 1000);
}

// --- on the table ---------------------------------------------------------------------------

struct DizTest : MasaTest {
  DizTest() {
    m.oyunda = true;
    m.okeytas = "r5";
    m.sira = 2;
  }
  std::vector<Kod> raftakiler() {
    std::vector<Kod> v;
    for (const auto& g : m.kendi) v.push_back(gosterilen(m, g));
    return v;
  }
};

TEST_F(DizTest, MovesOnlyTilesAndTheHighlightFollowsItsTile) {
  rafaKoy("y7 . b3 g7 r7 . b5 b4 . . . . . . . . . . . r1");
  m.eller[4] = {"", "y7", "b3", "g7", "r7", "b5", "b4", "r1"};
  kendiUzerinde(m, 6);  // b5 highlighted and selected
  const Masa once = m;
  seriDiz(m);
  Raf sonra{};
  for (int s = 0; s < 28; ++s) sonra[s] = gosterilen(m, m.kendi[s]);
  EXPECT_EQ(metni(sonra), "b3 b4 b5 . r7 y7 g7 . r1");
  EXPECT_EQ(seciliyuva(m), 2);
  EXPECT_EQ(m.secili, 2);
  for (int s = 0; s < 28; ++s)
    if (s != 2) {
      EXPECT_EQ(m.kendi[s].arkarenk, m.renkler[5]) << s;
    }
  EXPECT_EQ(coklu(raftakiler()), coklu(std::vector<Kod>(once.eller[4].begin(), once.eller[4].end())));
  // Nothing but the rack changed, and no tile was shown with a beep or a pause.
  Masa ayni = m;
  ayni.kendi = once.kendi;
  ayni.secili = once.secili;
  EXPECT_EQ(ayni, once);
  EXPECT_TRUE(port.log.empty());
  // An empty slot reads as empty after tasbul: the moved views keep their colours.
  for (int s = 0; s < 28; ++s)
    if (m.kendi[s].yazi.empty()) {
      EXPECT_EQ(m.kendi[s].onrenk, SIYAH);
    }
}

TEST_F(DizTest, AHighlightOnAnEmptySlotStaysOnAnEmptySlot) {
  rafaKoy(". b3 g7 b4 r7 b5 y7");
  kendiUzerinde(m, 1);
  m.kendi[1].yazi.clear();  // the highlighted tile was dragged away: b3 is gone from the rack
  m.secili = 0;
  ciftDiz(m);
  const int h = seciliyuva(m);
  ASSERT_GE(h, 0);
  EXPECT_TRUE(m.kendi[h].yazi.empty());
  EXPECT_TRUE(m.kendi[m.secili].yazi.empty());
}

TEST_F(DizTest, OutsideAHandNothingMoves) {
  rafaKoy("y7 . b3 g7 r7");
  m.oyunda = false;
  const Masa once = m;
  seriDiz(m);
  ciftDiz(m);
  EXPECT_EQ(m, once);
}

TEST(RafGruplari, MarksTheStretchesThatAreGroups) {
  struct Satir {
    const char* raf;
    std::vector<RafGrubu> gruplar;
  };
  const Satir SATIRLAR[] = {
      {"b3 b4 b5 . r7 y7 g7 . b9", {{0, 3}, {4, 3}}},
      {"b1 b2 b3 b7 b8 b9 r1", {{0, 3}, {3, 3}}},
      {"r1 b3 b4 b5", {{1, 3}}},
      {"b3 r5 b5 . . . . . . . . . y1 y2 y3 y4", {{0, 3}}},  // a group never spans the row break
      {"b6 b6 r6 . y9 y10", {}},
      {". . . . . . . . . . . . . . g12 g13 g1", {{14, 3}}},
  };
  for (const Satir& s : SATIRLAR) {
    SCOPED_TRACE(s.raf);
    EXPECT_EQ(rafGruplari(*rafOku(s.raf), "r5"), s.gruplar);
  }
}

}  // namespace
}  // namespace kelvora
