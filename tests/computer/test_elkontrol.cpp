// A computer seat's discard turn: the arrangement, the discard choice, the loose tiles
// kept for the next decision, the write-back and the two finishes.

#include "computer/bilgisayar_test.h"
#include "flow/akis.h"

namespace kelvora {
namespace {

using namespace test;

constexpr int OO = 1;  // Kemso

/// Remembers what the observer hooks were told.
struct Gozcu : Olaylar {
  int duzenleme = 0;
  int bitis = 0;
  El once{};
  void arranged(const Masa&, int, const El& b) override {
    ++duzenleme;
    once = b;
  }
  void finished(const Masa&, int, BitisTuru, int, const Kod&) override { ++bitis; }
};

struct ElkontrolTest : BilgisayarTest {
  Gozcu gozcu;
  ElkontrolTest() {
    m.oyunda = true;
    m.olay = &gozcu;
  }
  std::optional<Bitirme> bitis;  ///< what the last turn declared
  void oyna(const std::string& el, const std::string& okey, const std::string& alinan = "",
            std::initializer_list<double> rastgele = {}) {
    elVer(OO, el, okey);
    m.alinan[OO] = alinan;
    port.rastgeleler.assign(rastgele.begin(), rastgele.end());
    bitis = elkontrol(m, OO);
  }
};

// Hands that do not finish: the discard left in slot 15, by the candidates and the draw.
TEST_F(ElkontrolTest, TheDiscardOfHandsThatDoNotFinish) {
  struct Satir {
    const char* ad;
    const char* el;
    const char* okey;
    const char* alinan;
    std::initializer_list<double> rastgele;
    const char* atilan;
  };
  const Satir satirlar[] = {
      {"one okey and one loose tile",
       "g6 b1 b2 b3 r4 r5 r6 r7 y9 y10 y11 b13 r13 g13 g2",
       "g6",
       "",
       {},
       "g2"},
      {"five groups of three: the last tile placed goes",
       "b1 b2 b3 r4 r5 r6 y9 y10 y11 g7 g8 g9 b13 r13 g13",
       "y5",
       "",
       {},
       "g13"},
      {"a falling pair 9 8 alone is offered by the fallback: 9",
       "r1 r2 r3 r4 r5 y4 y5 y6 y7 g10 g11 g12 g13 b9 b8",
       "g6",
       "",
       {0.0},
       "b9"},
      {"a falling pair 9 8 alone is offered by the fallback: 8",
       "r1 r2 r3 r4 r5 y4 y5 y6 y7 g10 g11 g12 g13 b9 b8",
       "g6",
       "",
       {0.6},
       "b8"},
      {"11 7 3: the 11", "r1 r2 r3 r4 y5 y6 y7 y8 g10 g11 g12 g13 b11 b7 b3", "g6", "", {0.1}, "b11"},
      {"11 7 3: the 7", "r1 r2 r3 r4 y5 y6 y7 y8 g10 g11 g12 g13 b11 b7 b3", "g6", "", {0.4}, "b7"},
      {"11 7 3: the 3", "r1 r2 r3 r4 y5 y6 y7 y8 g10 g11 g12 g13 b11 b7 b3", "g6", "", {0.9}, "b3"},
      {"a pair of 5s is not offered: low draw",
       "y1 y2 y3 y4 g10 g11 g12 g13 r9 r10 r11 b5 r5 g7 b1",
       "g6",
       "",
       {0.0},
       "b1"},
      {"a pair of 5s is not offered: high draw",
       "y1 y2 y3 y4 g10 g11 g12 g13 r9 r10 r11 b5 r5 g7 b1",
       "g6",
       "",
       {0.99},
       "g7"},
      {"the tile just taken is drawn and drawn again, the other goes",
       "r1 r2 r3 r4 r5 y5 y6 y7 y8 g10 g11 g12 g13 b11 b3",
       "g6",
       "b11",
       {0.0, 0.0, 0.0},
       "b3"},
      {"the same with the other tile taken",
       "r1 r2 r3 r4 r5 y5 y6 y7 y8 g10 g11 g12 g13 b11 b3",
       "g6",
       "b3",
       {0.9, 0.9, 0.9},
       "b11"},
      {"every candidate a copy of the tile just taken: the lottery still ends",
       "r1 r2 r3 r4 r5 y5 y6 y7 y8 g10 g11 g12 g13 b11 b11",
       "g6",
       "b11",
       {},
       "b11"},
      {"a run of five lending both ends keeps every tile once",
       "b3 b4 b5 b6 b7 r3 y3 r7 g7 y9 y10 y11 y12 g12 g13",
       "g6",
       "",
       {0.0},
       "g13"},
      {"two long runs and a pair of their own colours do not finish",
       "b7 b8 b9 b10 b11 y7 y8 y9 y10 y11 b7 y7 g1 g2 g3",
       "g6",
       "",
       {0.0},
       "b7"},
  };
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.ad);
    port.temizle();
    oyna(s.el, s.okey, s.alinan, s.rastgele);
    EXPECT_TRUE(m.oyunda);
    EXPECT_TRUE(mesajlar().empty());
    EXPECT_EQ(m.eller[OO][15], s.atilan);
    EXPECT_EQ(elSayimi(m.eller[OO]), elSayimi(elYap(s.el)));
    EXPECT_FALSE(bitis.has_value());
  }
}

// The draw 0.4 takes the second of 11 7 3, so b7 moves behind b11 and b3, both in the hand and in
// the loose list. The waited-for tiles follow the runs: r4 to r1 can grow only to r5, y8 to y5 at
// both ends, and g13 to g10 by the 1 or the 9.
TEST_F(ElkontrolTest, ArrangementLooseTilesAndWaitedForTilesAreWritten) {
  oyna("r1 r2 r3 r4 y5 y6 y7 y8 g10 g11 g12 g13 b11 b7 b3", "g6", "", {0.4});
  EXPECT_EQ(listeYazisi(m.eller[OO]), "r4 r3 r2 r1 y8 y7 y6 y5 g13 g12 g11 g10 b11 b3 b7");
  EXPECT_EQ(listeYazisi(m.dizilis), "r4 r3 r2 r1 y8 y7 y6 y5 g13 g12 g11 g10 b11 b3 b7");
  EXPECT_EQ(listeYazisi(m.bostaslar[OO]), "b11 b3 b7");
  EXPECT_EQ(listeYazisi(m.beklenen[OO]), "r5 y9 y4 g1 g9");
  EXPECT_EQ(gozcu.duzenleme, 1);
  EXPECT_EQ(listeYazisi(gozcu.once), "r1 r2 r3 r4 y5 y6 y7 y8 g10 g11 g12 g13 b11 b7 b3");
}

// The lists are written whole, entry by entry: what stood after their last entry is
// emptied, in the loose slots, the waited-for list and the arrangement alike.
TEST_F(ElkontrolTest, TheListsAreWrittenOverWhatStoodThere) {
  // Joins every entry from slot 1 on, empty ones included, so a stale code behind the last real
  // entry becomes visible. listeYazisi skips empty entries and could not tell where they stand.
  const auto girdiler = [](const auto& a) {
    std::string s;
    for (size_t k = 1; k < a.size(); ++k) s += (k > 1 ? "," : "") + a[k].str();
    return s;
  };
  // Pads the expected text with commas for the empty entries. An array of n elements has n - 1
  // entries after slot 0 and so n - 2 commas. The text b11,b3,b7 already has two, and the loop
  // adds the other n - 4.
  const auto bekle = [](std::string s, size_t n) {
    for (size_t k = static_cast<size_t>(std::count(s.begin(), s.end(), ',')) + 1; k < n - 1; ++k) s += ",";
    return s;
  };
  // The filler y13 is neither in the hand nor waited for, so any copy found later must be a
  // leftover.
  m.beklenen[OO].fill("y13");
  m.bostaslar[OO].fill("y13");
  m.dizilis.fill("y13");
  oyna("r1 r2 r3 r4 y5 y6 y7 y8 g10 g11 g12 g13 b11 b7 b3", "g6", "", {0.4});
  EXPECT_EQ(girdiler(m.bostaslar[OO]), bekle("b11,b3,b7", BOSTAS_KAPASITE + 1));
  EXPECT_EQ(girdiler(m.beklenen[OO]), bekle("r5,y9,y4,g1,g9", BEKLENEN_KAPASITE + 1));
  EXPECT_EQ(girdiler(m.dizilis), "r4,r3,r2,r1,y8,y7,y6,y5,g13,g12,g11,g10,b11,b3,b7");
}

TEST_F(ElkontrolTest, AFalseJokerDiscardIsWrittenBackAsS) {
  // The okey is y2, so the false joker has the face y2 and is loose next to g11. The draw 0.0
  // takes it first, as yellow comes before green. The arrangement shows the face y2 in slot 15,
  // while the hand and the loose list get S back. The y2 in slot 1 is the real okey and stays y2.
  oyna("b13 b12 b1 r7 r6 r5 y9 y8 g7 b7 y7 S y2 r7 g11", "y2", "", {0.0});
  EXPECT_EQ(listeYazisi(m.dizilis), "y2 b1 b13 b12 r7 r6 r5 y9 y8 y7 b7 r7 g7 g11 y2");
  EXPECT_EQ(listeYazisi(m.eller[OO]), "y2 b1 b13 b12 r7 r6 r5 y9 y8 y7 b7 r7 g7 g11 S");
  EXPECT_EQ(listeYazisi(m.bostaslar[OO]), "g11 S");
}

TEST_F(ElkontrolTest, Finishes) {
  struct Satir {
    const char* ad;
    const char* el;
    const char* okey;
    const char* tur;
    int miktar;
    const char* baslik;
    const char* gosterilen;
  };
  const Satir satirlar[] = {
      {"fourteen in groups and one loose tile", "g13 b2 r5 y10 g2 b13 r7 y9 b1 r4 y12 r13 r6 b3 y11", "g6",
       "normal", 4, "Kemso Bitti !", "b3 b2 b1 r7 r6 r5 r4 y12 y11 y10 y9 b13 r13 g13 g2"},
      {"an okey and fourteen in groups", "g6 b1 b2 b3 r4 r5 r6 r7 y9 y10 y11 y12 b13 r13 g13", "g6", "okey",
       8, "Kemso Okey Attı !", "g6 b3 b2 b1 r7 r6 r5 r4 y12 y11 y10 y9 b13 r13 g13"},
  };
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.ad);
    port.temizle();
    gozcu = Gozcu{};
    m.oyunda = true;
    for (int p = 1; p <= 4; ++p) puan(m, p) = 30;
    oyna(s.el, s.okey);
    ASSERT_TRUE(bitis.has_value());
    EXPECT_EQ(bitisAdi(bitis->tur), s.tur);
    EXPECT_EQ(bitis->miktar, s.miktar);
    EXPECT_EQ(bitis->baslik, s.baslik);
    EXPECT_EQ(listeYazisi(m.eller[OO]), s.gosterilen);
    EXPECT_EQ(bitis->tas, kodlar(s.gosterilen).back()) << "slot 15 is laid down";
    // The seat only declares: the flow shows the hand, deducts and ends the hand.
    EXPECT_TRUE(port.log.empty());
    EXPECT_EQ(gozcu.bitis, 0);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(puan(m, p), 30);
    EXPECT_TRUE(m.oyunda);
  }
}

// A normal finish with nothing loose: slot 15 would end the last group, so the last slot
// of the last group of four or more tiles is laid down instead and the fourteen kept stay
// grouped.
TEST_F(ElkontrolTest, WithNothingLooseTheEndOfALongGroupIsLaidDown) {
  struct Satir {
    const char* ad;
    const char* el;
    const char* okey;
    const char* gosterilen;  ///< the arranged hand; its last tile is laid down
  };
  const Satir satirlar[] = {
      {"a long run's end goes, not the last tile of the set behind it",
       "b1 b2 b3 b4 r4 r5 r6 r7 y9 y10 y11 y12 b13 r13 g13", "g6",
       "b4 b3 b2 b1 r7 r6 r5 r4 y12 y11 y10 g13 b13 r13 y9"},
      {"a wrapped run gives its lowest tile and keeps 12 13 1",
       "g11 g12 g13 g1 b1 b2 b3 r4 r5 r6 r7 r8 b10 r10 y10", "g6",
       "b3 b2 b1 r8 r7 r6 r5 r4 g1 g13 g12 y10 b10 r10 g11"},
      {"the last slot of a set of four, already slot 15", "b1 b2 b3 r1 r2 r3 r4 g10 g11 g12 g13 b7 r7 y7 g7",
       "g6", "b3 b2 b1 r4 r3 r2 r1 g13 g12 g11 g10 b7 r7 g7 y7"},
      {"a false joker ending a long run is laid down as S", "b1 b2 b3 b4 r4 r5 r6 r7 S y3 y4 y5 b9 r9 g9",
       "y2", "b4 b3 b2 b1 r7 r6 r5 r4 y5 y4 y3 g9 b9 r9 S"},
      {"a lent end tile: the red run keeps its 7, the set is yellow, blue, red",
       "r7 r8 r9 r10 r11 y7 y8 y9 y10 y11 b7 r7 g1 g2 g3", "g6",
       "r11 r10 r9 r8 r7 y11 y10 y9 r7 g3 g2 g1 y7 b7 y8"},
  };
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.ad);
    gozcu = Gozcu{};
    m.oyunda = true;
    oyna(s.el, s.okey);
    ASSERT_TRUE(bitis.has_value());
    EXPECT_EQ(bitis->tur, BitisTuru::Normal);
    EXPECT_EQ(listeYazisi(m.eller[OO]), s.gosterilen);
    EXPECT_EQ(bitis->tas, kodlar(s.gosterilen).back());
    EXPECT_TRUE(bitisTutar(m.eller[OO], s.okey)) << "the fourteen kept make a finished hand";
  }
}

TEST_F(ElkontrolTest, TheHumansSeatIsLeftAlone) {
  elVer(4, "b1 b2 b3 r4 r5 r6 y9 y10 y11 g7 g8 g9 b13 r13 g2", "g6");
  const El once = m.eller[4];
  port.rastgeleler = {0.5};
  EXPECT_FALSE(elkontrol(m, 4).has_value());
  EXPECT_EQ(m.eller[4], once);
  EXPECT_EQ(listeYazisi(m.beklenen[4]), "");
  EXPECT_EQ(listeYazisi(m.bostaslar[4]), "");
  EXPECT_EQ(port.rastgeleler.size(), 1u);
  EXPECT_EQ(gozcu.duzenleme, 0);
  EXPECT_TRUE(port.log.empty());
}

// Seat 4 is arranged the same way when asked directly (the simulator plays it so).
TEST_F(ElkontrolTest, DuzenleArrangesAnySeatAndFinishesNothing) {
  elVer(4, "g13 b2 r5 y10 g2 b13 r7 y9 b1 r4 y12 r13 r6 b3 y11", "g6");
  EXPECT_EQ(duzenle(m, 4), BitisTuru::Normal);
  EXPECT_EQ(listeYazisi(m.eller[4]), "b3 b2 b1 r7 r6 r5 r4 y12 y11 y10 y9 b13 r13 g13 g2");
  EXPECT_TRUE(m.oyunda);
  EXPECT_TRUE(port.log.empty());
}

// The draw is bounded: when it keeps landing on the tile just taken, the first candidate
// that differs is taken after CEKILIS_SINIRI draws.
TEST_F(ElkontrolTest, TheDiscardLotteryIsBounded) {
  // Every draw is 0.0 and lands on b11, the tile just taken. A hundred are queued, so the number
  // left over shows that exactly CEKILIS_SINIRI were used before b3 was chosen.
  port.rastgeleler.assign(100, 0.0);
  elVer(OO, "r1 r2 r3 r4 y5 y6 y7 y8 g10 g11 g12 g13 b11 b11 b3", "g6");
  m.alinan[OO] = "b11";
  elkontrol(m, OO);
  EXPECT_EQ(m.eller[OO][15], "b3");
  EXPECT_EQ(port.rastgeleler.size(), 100u - CEKILIS_SINIRI);
}

/// Scripted numbers, and how often the decision asked for them.
struct SayiKaynagi : RandomSource {
  std::vector<double> sayilar;
  int cekilen = 0, tazelenen = 0;
  double random() override { return sayilar.at(static_cast<size_t>(cekilen++)); }
  void reseed() override { ++tazelenen; }
};

// The decision runs on a table without a Platform or an observer: it draws its numbers from
// the source it is given and shows nothing, and gives what the turn at the table gives.
TEST_F(ElkontrolTest, TheDecisionNeedsNoPlatform) {
  struct Satir {
    const char* el;
    const char* alinan;
    std::initializer_list<double> sayilar;
    BitisTuru bitis;
    const char* atilan;
  };
  // The candidates are b11 b7 b3, drawn as 1 + Int(3 x number).
  const Satir satirlar[] = {
      {"r1 r2 r3 r4 y5 y6 y7 y8 g10 g11 g12 g13 b11 b7 b3", "", {0.4}, BitisTuru::Yok, "b7"},
      {"r1 r2 r3 r4 y5 y6 y7 y8 g10 g11 g12 g13 b11 b7 b3", "b3", {0.7, 0.0}, BitisTuru::Yok, "b11"},
      {"g13 b2 r5 y10 g2 b13 r7 y9 b1 r4 y12 r13 r6 b3 y11", "", {}, BitisTuru::Normal, "g2"},
  };
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.el);
    Masa yalin;  // no port, no observer
    yalin.okeytas = "g6";
    yalin.eller[OO] = elYap(s.el);
    yalin.alinan[OO] = s.alinan;
    SayiKaynagi kura;
    kura.sayilar.assign(s.sayilar.begin(), s.sayilar.end());
    const Karar k = bilgisayarKarari(yalin, OO, kura);
    EXPECT_EQ(k.bitis, s.bitis);
    EXPECT_EQ(k.dizilen, 15);
    EXPECT_EQ(yalin.eller[OO][15].view(), s.atilan);
    EXPECT_EQ(kura.cekilen, static_cast<int>(s.sayilar.size()));
    EXPECT_EQ(kura.tazelenen, k.bitis == BitisTuru::Yok ? 1 : 0) << "a finish draws nothing";

    // The same turn at the table, with the port's scripted numbers.
    port.temizle();
    oyna(s.el, "g6", s.alinan, s.sayilar);
    EXPECT_EQ(m.eller[OO], yalin.eller[OO]);
    EXPECT_EQ(m.bostaslar[OO], yalin.bostaslar[OO]);
    EXPECT_EQ(m.beklenen[OO], yalin.beklenen[OO]);
    EXPECT_EQ(bitis.has_value(), s.bitis != BitisTuru::Yok);
  }
  // The take-from-left rule likewise: the okey is taken, and only solalkon announces it.
  Masa yalin;
  yalin.okeytas = "g6";
  EXPECT_TRUE(soldanAlir(yalin, OO, "g6"));
  EXPECT_FALSE(soldanAlir(yalin, OO, ""));
}

/// Sees the rack while a message box is open.
struct RafGoren : RecordingPlatform {
  // Must be set before a message box opens, since the override reads the rack through it.
  Masa* m = nullptr;
  std::vector<std::string> raf;
  // Reads the rack first and then hands the call on, so the text is still recorded and the rack is
  // the one on display during the box.
  void messageBox(const std::string& text, Simge icon, const std::string& title) override {
    for (int v = 0; v < 15; ++v) raf.push_back(tasOku(*m, m->kendi[v]));
    RecordingPlatform::messageBox(text, icon, title);
  }
};

// An arrangement that misses a tile is reported and not used: the hand keeps its fifteen
// tiles in their order, nothing finishes, and the human's rack comes back after the box.
TEST_F(ElkontrolTest, AnIncompleteArrangementKeepsTheHand) {
  RafGoren goren;
  goren.m = &m;
  m.port = &goren;
  // The rack has a repeat and a gap, so the comparison at the end also covers an empty place and
  // not just tiles.
  rafaKoy("y1 y1 r2 . g9");
  const auto raf = m.kendi;
  // x5 is no tile, so the arrangement covers fourteen slots and the report ends with an empty
  // entry 15. Those fourteen are all in runs, which would look like a finish if the arrangement
  // were used.
  elVer(OO, "b1 b2 b3 b4 r4 r5 r6 y9 y10 y11 g7 g8 g9 g10 x5", "r1");
  const El once = m.eller[OO];
  elkontrol(m, OO);
  const auto msj = goren.mesajlar();
  ASSERT_EQ(msj.size(), 1u);
  EXPECT_EQ(
      msj[0].metin,
      "Kemso 14! adet : 1-b4<>2-b3<>3-b2<>4-b1<>5-r6<>6-r5<>7-r4<>8-y11<>9-y10<>10-y9<>11-g10<>12-g9<>13-g8<>"
      "14-g7<>15-<>..");
  EXPECT_EQ(msj[0].simge, 0);
  EXPECT_EQ(msj[0].baslik, "");
  ASSERT_EQ(goren.raf.size(), 15u);
  // Rack places count from 0 and hand slots from 1. The fifteenth is left out because x5 is not a
  // tile.
  for (int v = 0; v < 14; ++v) EXPECT_EQ(goren.raf[v], once[v + 1]) << "the seat's hand is shown, slot " << v;
  EXPECT_EQ(m.eller[OO], once);
  EXPECT_TRUE(m.oyunda) << "fourteen grouped tiles of a broken arrangement finish nothing";
  for (int v = 0; v < RAF_YUVASI; ++v) {
    EXPECT_EQ(m.kendi[v].yazi, raf[v].yazi) << v;
    EXPECT_EQ(m.kendi[v].onrenk, raf[v].onrenk) << v;
  }
}

TEST_F(ElkontrolTest, TheReportListsTheSets) {
  elVer(OO, "b1 b2 b3 r4 r5 r6 y9 y10 y11 g7 g8 b13 r13 g13 x5", "r1");
  const BitisTuru b = duzenle(m, OO);
  EXPECT_EQ(b, BitisTuru::Yok);
  const auto msj = mesajlar();
  ASSERT_EQ(msj.size(), 1u);
  EXPECT_EQ(
      msj[0].metin,
      "Kemso 14! adet : 1-b3<>2-b2<>3-b1<>4-r6<>5-r5<>6-r4<>7-y11<>8-y10<>9-y9<>10-b13<>11-r13<>12-g13<>"
      "13-g8<>14-g7<>15-<>..13124 ");
}

}  // namespace
}  // namespace kelvora
