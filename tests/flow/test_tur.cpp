// The turn cycle: the discard and the computer turns nested in it, the take from the
// left with the history behind it, the draw, the end of the pile and the human's actions.

#include "flow/akis_test.h"

namespace kelvora {
namespace {

using test::AkisTest;

/// The calm deal with the human playing first, holding 15 tiles.
struct TurTest : AkisTest {
  test::SayimGozcusu sayim;
  TurTest() {
    m.olay = &sayim;
    sakinDagit(3);
    port.temizle();
  }
  /// The human discards the tile on rack slot s.
  void at(int s) {
    birakmayaHazirla(s);
    attasBirak(m, 1);
  }
  /// One round from the human's discard of slot 0 back to his turn; he then draws.
  void tur() {
    at(doluYuva());
    yertasCiftTik(m);
  }
  int elde(int p) const {
    int n = 0;
    for (int s = 1; s <= 15; ++s) n += !m.eller[p][s].empty();
    return n;
  }
};

TEST_F(TurTest, HumanDiscardRunsTheThreeComputerTurns) {
  at(0);
  EXPECT_EQ(m.sira, 4);
  EXPECT_EQ(m.isim[4].yazi, "Selmo*");
  EXPECT_EQ(m.isim[4].onrenk, SARI);
  EXPECT_EQ(m.atilan[4][1], "y1");
  EXPECT_EQ(m.kendi[0].yazi, "") << "the tile leaves the rack";
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(m.atsayi[p], 1) << p;
    EXPECT_EQ(elde(p), 14) << p;
    EXPECT_EQ(m.eller[p][15], "") << p;
    EXPECT_EQ(kodu(m.attas[sonraki(p)]), m.atilan[p][1]) << "the spot right of " << p;
  }
  EXPECT_EQ(m.cekilen, 3) << "nobody wants a lone tile at the start, so all three draw";
  EXPECT_EQ(port.bipSayisi, 4) << "each discard is shown with a beep";
  EXPECT_EQ(port.bekleSayisi, 4);
  EXPECT_GE(sayim.adim, 7);
}

TEST_F(TurTest, DrawingShowsTheTileOnceAndLocksTheTurn) {
  at(0);
  const std::string cekilecek = m.yerdeki[4];
  yertasCiftTik(m);
  EXPECT_EQ(m.cekilen, 4);
  EXPECT_EQ(m.yerdeki[4], "YOK");
  EXPECT_TRUE(m.tascekildi);
  EXPECT_EQ(m.alinan[4], "");
  EXPECT_EQ(m.eller[4][15], cekilecek);
  EXPECT_EQ(kodu(m.kendi[27]), cekilecek) << "the highest empty slot takes it";
  EXPECT_FALSE(m.balya[9].gorunur) << "44 left";
  EXPECT_EQ(m.balya[8].yukseklik, 300);
  const Masa once = m;
  yertasCiftTik(m);
  attasCiftTik(m, 4);
  EXPECT_TRUE(m == once) << "no second tile in one turn";
}

TEST_F(TurTest, TakingFromTheLeftBlanksTheHistoryAndShowsTheEarlierDiscard) {
  tur();
  at(27);  // West now has two discards on his history
  ASSERT_EQ(m.atsayi[3], 2);
  const std::string ilk = m.atilan[3][1], ikinci = m.atilan[3][2];
  ASSERT_EQ(kodu(m.attas[4]), ikinci);
  const int cekilen = m.cekilen;

  attasCiftTik(m, 4);
  EXPECT_EQ(m.eller[4][15], ikinci);
  EXPECT_EQ(m.alinan[4], ikinci);
  EXPECT_EQ(kodu(m.kendi[27]), ikinci);
  EXPECT_EQ(m.atilan[3][2], "");
  EXPECT_EQ(m.atsayi[3], 2) << "the count stays";
  EXPECT_EQ(kodu(m.attas[4]), ilk) << "the spot shows West's earlier discard";

  const Masa once = m;
  yertasCiftTik(m);
  attasCiftTik(m, 4);
  EXPECT_TRUE(m == once) << "no draw after a take";
  EXPECT_EQ(m.cekilen, cekilen);

  at(doluYuva(ikinci));
  EXPECT_EQ(m.atsayi[3], 3);
  EXPECT_EQ(m.atilan[3][2], "") << "the taken entry stays blank";
  EXPECT_FALSE(m.atilan[3][3].empty()) << "West's next discard goes to the following entry";
}

TEST_F(TurTest, TakingTheLastDiscardLeavesTheSpotEmpty) {
  at(0);
  attasCiftTik(m, 4);
  EXPECT_EQ(m.attas[4].yazi, "");
  EXPECT_EQ(m.attas[4].onrenk, SIYAH);
  EXPECT_EQ(m.atilan[3][1], "");
  EXPECT_FALSE(m.tascekildi) << "a take is not a draw";
}

// After a take the spot shows the giver's latest entry left, wherever it stands among blanks.
TEST_F(TurTest, TakeShowsTheLatestEntryLeftWhereverItStands) {
  struct Satir {
    int alinan;    ///< West's entry taken (his discard count)
    int onceki;    ///< his latest entry left, 0 for none
    int dahaEski;  ///< an older entry left, 0 for none
  };
  const Satir satirlar[] = {{1, 0, 0},   {2, 1, 0},    {5, 4, 1},  {5, 1, 0},  {6, 5, 2},  {9, 4, 3},
                            {50, 49, 1}, {50, 46, 45}, {50, 1, 0}, {50, 0, 0}, {47, 3, 2}, {13, 9, 8}};
  for (const Satir& r : satirlar) {
    at(0);
    ASSERT_EQ(m.sira, 4);
    const std::string verilen = kodu(m.attas[4]);
    m.olay = nullptr;  // the history below is made up
    for (auto& a : m.atilan[3]) a.clear();
    m.atsayi[3] = r.alinan;
    m.atilan[3][r.alinan] = verilen;
    if (r.onceki) m.atilan[3][r.onceki] = "r7";
    if (r.dahaEski) m.atilan[3][r.dahaEski] = "g2";
    attasCiftTik(m, 4);
    EXPECT_EQ(m.eller[4][15], verilen) << r.alinan;
    EXPECT_EQ(m.atilan[3][r.alinan], "") << r.alinan;
    if (r.onceki)
      EXPECT_EQ(kodu(m.attas[4]), "r7") << r.alinan << " / " << r.onceki;
    else
      EXPECT_EQ(m.attas[4].yazi, "") << r.alinan;
    m.olay = &sayim;
    bitir(m);
    sakinDagit(3);
  }
}

TEST_F(TurTest, TheTileJustTakenCannotBeDiscarded) {
  at(0);
  attasCiftTik(m, 4);
  const std::string alinan = m.alinan[4];
  port.temizle();
  at(27);  // the taken tile
  const auto kutular = mesajlar();
  ASSERT_EQ(kutular.size(), 1u);
  EXPECT_EQ(kutular[0].metin, "Bu Taşı Şimdi Çektin Adamım, Olsa Tükkan Senin");
  EXPECT_EQ(kutular[0].simge, SIMGE_UYARI);
  EXPECT_EQ(kutular[0].baslik, "Tovrek_Okey");
  EXPECT_EQ(elde(4), 15);
  EXPECT_EQ(kodu(m.kendi[0]), alinan);
  EXPECT_EQ(m.sira, 4);
  EXPECT_EQ(m.atsayi[4], 1);
  EXPECT_EQ(m.atilan[4][2], "");

  at(doluYuva(alinan));
  EXPECT_EQ(m.atsayi[4], 2) << "another tile may go";
  EXPECT_EQ(elde(4), 14);
}

// The 48th tile ends the hand, whoever draws it; it is never played.
TEST_F(TurTest, TheLastPileTileEndsTheHand) {
  struct Satir {
    const char* ad;
    bool insan;
  };
  for (const Satir s : {Satir{"the human draws it", true}, Satir{"East draws it", false}}) {
    SCOPED_TRACE(s.ad);
    m.olay = nullptr;  // the pile is cut short by hand below
    sakinDagit(3);
    if (s.insan) {
      at(0);
      m.cekilen = 47;
      port.temizle();
      yertasCiftTik(m);
    } else {
      m.cekilen = 47;
      port.temizle();
      at(0);
      EXPECT_EQ(m.atsayi[1], 0) << "East never discards";
      EXPECT_EQ(m.atsayi[2], 0);
    }
    const auto kutular = mesajlar();
    ASSERT_EQ(kutular.size(), 1u);
    EXPECT_EQ(kutular[0].metin, "Oyun Bitti, Kimse Bitemedi, Dök Taşları");
    EXPECT_EQ(kutular[0].simge, SIMGE_HATA);
    EXPECT_EQ(kutular[0].baslik, "Tovrek_Oyun");
    EXPECT_FALSE(m.oyunda);
    EXPECT_FALSE(m.tascekildi);
    EXPECT_TRUE(m.mnudagit);
    EXPECT_EQ(m.sira, m.dagitan);
    EXPECT_EQ(m.pencereBasligi, "Kelvora <> F2 ile Yeni Ele Başlayabilirsin");
  }
}

TEST_F(TurTest, RefusedActionsChangeNothing) {
  struct Satir {
    const char* ad;
    void (*eylem)(Masa&);
  };
  const Satir onbesle[] = {
      {"draw while holding 15", [](Masa& m) { yertasCiftTik(m); }},
      {"take while holding 15", [](Masa& m) { attasCiftTik(m, 4); }},
      {"double-click on spot 1", [](Masa& m) { attasCiftTik(m, 1); }},
      {"drop on spot 2", [](Masa& m) { attasBirak(m, 2); }},
      {"drop on spot 3", [](Masa& m) { attasBirak(m, 3); }},
      {"drop on spot 4", [](Masa& m) { attasBirak(m, 4); }},
  };
  birakmayaHazirla(0);
  m.attas[4].yazi = "5";  // a tile to take, were it allowed
  for (const auto& s : onbesle) {
    const Masa once = m;
    s.eylem(m);
    EXPECT_TRUE(m == once) << s.ad;
  }
  m.attas[4].yazi.clear();

  at(0);
  const Satir ondortle[] = {
      {"discard while holding 14", [](Masa& m) { attasBirak(m, 1); }},
      {"double-click on spot 2", [](Masa& m) { attasCiftTik(m, 2); }},
      {"double-click on spot 3", [](Masa& m) { attasCiftTik(m, 3); }},
  };
  birakmayaHazirla(doluYuva());
  for (const auto& s : ondortle) {
    const Masa once = m;
    s.eylem(m);
    EXPECT_TRUE(m == once) << s.ad;
  }

  bitir(m);  // the human deals next, yet nothing is his between hands
  ASSERT_EQ(m.sira, 4);
  port.temizle();
  const Masa once = m;
  yertasCiftTik(m);
  attasCiftTik(m, 4);
  attasBirak(m, 1);
  EXPECT_TRUE(m == once) << "between hands";
  EXPECT_TRUE(port.log.empty());
}

// A drop whose slot holds no tile of the human's hand discards nothing: no tile is lost
// and none is made up.
TEST_F(TurTest, DropOfNoHeldTileDoesNothing) {
  struct Satir {
    const char* ad;
    const char* yuva0;  // what slot 0 shows ("" empty)
    bool vurgulu;       // slot 0 carries the highlight
  };
  const Satir satirlar[] = {
      {"highlighted slot empty", "", true},
      {"nothing highlighted, slot 0 empty", "", false},
      {"a tile the human does not hold", "r4", true},
  };
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.ad);
    sakinDagit(3);
    // Slot 0's tile moves to slot 20; slot 0 then shows what the row asks.
    std::swap(m.kendi[0], m.kendi[20]);
    rafaKoy(s.yuva0);
    vurgula(s.vurgulu ? 0 : -1);
    port.temizle();
    const Masa once = m;
    attasBirak(m, 1);
    EXPECT_TRUE(m == once);
    EXPECT_TRUE(port.log.empty()) << "no box, no beep";
  }

  SCOPED_TRACE("highlighted slot 5 empty, slot 0 holds a tile");
  sakinDagit(3);
  std::swap(m.kendi[5], m.kendi[20]);
  vurgula(5);
  const Masa once = m;
  attasBirak(m, 1);
  EXPECT_TRUE(m == once) << "the drop does not fall back on slot 0";
}

// The history holds 50 discards; a 51st forgets the oldest, so a take still blanks the
// latest entry and the spot shows the one before it.
TEST_F(TurTest, FiftyFirstDiscardKeepsTheHistorySound) {
  m.olay = nullptr;  // the history below is made up
  for (int k = 1; k <= 50; ++k) m.atilan[3][k] = kodYap(1 + k % 4, 1 + k % 13);
  m.atilan[3][49] = "";  // taken earlier
  m.atsayi[3] = 50;
  const std::string ellinci = m.atilan[3][50];
  const std::string ikinci = m.atilan[3][2];

  at(0);  // East, North and West play; West's discard is his 51st
  ASSERT_EQ(m.sira, 4);
  EXPECT_EQ(m.atsayi[3], 50);
  const std::string son = m.atilan[3][50];
  EXPECT_EQ(kodu(m.attas[4]), son);
  EXPECT_EQ(m.atilan[3][49], ellinci);
  EXPECT_EQ(m.atilan[3][48], "");
  EXPECT_EQ(m.atilan[3][1], ikinci) << "the oldest entry is dropped, the rest move down";

  attasCiftTik(m, 4);
  EXPECT_EQ(m.eller[4][15], son);
  EXPECT_EQ(m.atilan[3][50], "");
  EXPECT_EQ(kodu(m.attas[4]), ellinci);
}

TEST_F(TurTest, HumanDiscardOfAnUnwantedTileRunsTheSameWayWhenAComputerStarts) {
  sakinDagit(4);  // East plays first: his turn runs inside the deal
  EXPECT_EQ(m.sira, 4);
  EXPECT_EQ(m.atsayi[1], 1);
  EXPECT_EQ(m.atsayi[2], 1);
  EXPECT_EQ(m.atsayi[3], 1);
  EXPECT_EQ(m.atsayi[4], 0);
  EXPECT_EQ(m.cekilen, 2) << "the first player does not draw";
  EXPECT_EQ(m.eller[4][15], "");
  EXPECT_FALSE(m.attas[4].yazi.empty());
}

}  // namespace
}  // namespace kelvora
