// The scores: puandus under the sound game-over rule, the score query and the human's
// declaration of the indicator.

#include "flow/akis_test.h"
#include "scoring/puan.h"

namespace kelvora {
namespace {

using test::AkisTest;

// Drives the scoring functions on a bare table and checks both the message boxes and the scores
// they leave. Seats 1 and 3 form one side and 2 and 4 the other, and both partners hold the side's
// score, which is why taraflar sets them in pairs. puandus takes the amount from the side opposite
// the given seat, reports to the observer and puts all four seats back to 30 when the game ends.
// gostergeBirak has the effect of such a deduction of 2 in favour of seat 4, but only while the
// flags of the hand allow it.
struct PuanTest : AkisTest {
  void taraflar(int a, int b) {
    puan(m, 1) = puan(m, 3) = a;
    puan(m, 2) = puan(m, 4) = b;
  }
};

/// Records what puandus reports to the observer.
struct SkorKaydi : Olaylar {
  // No row below leads to -99 or to winner -1, so a report that never arrives fails the comparison
  // instead of passing by chance.
  int a = -99, b = -99, kazanan = -1;
  bool bitti = false;
  // When a game ends, these arguments are the one place where the final scores can still be read:
  // the table already holds 30 for everyone.
  void scored(const Masa&, int, int, int a_, int b_, bool bitti_, int kazanan_) override {
    a = a_;
    b = b_;
    bitti = bitti_;
    kazanan = kazanan_;
  }
};

TEST_F(PuanTest, ScoreQueryAtTheStart) {
  puanmenu(m);
  const auto kutular = mesajlar();
  ASSERT_EQ(kutular.size(), 1u);
  EXPECT_EQ(kutular[0].metin, "Puanlar : Kemso-Tirvani : 30 <> Balno-Selmo : 30");
  EXPECT_EQ(kutular[0].baslik, "Tovrek_Okey ->  Skor");
  EXPECT_EQ(kutular[0].simge, SIMGE_BILGI);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(puan(m, p), 30);
}

// The body a box is shown with says again who did what, the title's words after
// "Tovrek_Okey -> ", above the box's own text; other boxes keep their text.
TEST_F(PuanTest, AScoreBoxBodyStartsWithItsTitlesWords) {
  puandus(m, 1, 4, "Kemso Bitti !");
  taraflar(30, 2);
  puandus(m, 3, 2, "Tirvani Gösterge Yaptı !");
  puanmenu(m);
  const auto kutular = mesajlar();
  ASSERT_EQ(kutular.size(), 3u);
  const char* beklenen[] = {
      "Kemso Bitti !\nPuanlar : Kemso-Tirvani : 30 <> Balno-Selmo : 26",
      "Oyun Bitti, Tirvani Gösterge Yaptı !\nKemso  ve Tirvani Oyunu Kazandı ",
      "Skor\nPuanlar : Kemso-Tirvani : 30 <> Balno-Selmo : 30",
  };
  for (size_t i = 0; i < kutular.size(); ++i)
    EXPECT_EQ(kutuGovdesi(kutular[i].baslik, kutular[i].metin), beklenen[i]) << kutular[i].baslik;
  EXPECT_EQ(kutuGovdesi("Tovrek_Okey", "Bos Isim Olmaz"), "Bos Isim Olmaz");
  EXPECT_EQ(kutuGovdesi("", "Kemso sol tarafından 5 aldı ! "), "Kemso sol tarafından 5 aldı ! ");
  EXPECT_EQ(kutuGovdesi("Tovrek_Okey -> ", "x"), "x") << "a title without words adds no line";
}

// Only the side that lost the points is tested, and the amount counts once more: its new
// score minus the amount at 0 or below ends the game. The earning side is never tested.
TEST_F(PuanTest, DeductionFromTheOtherSideAndTheEndOfAGame) {
  struct Satir {
    const char* ad;
    int ki, miktar, a, b;  // a: players 1 and 3, b: players 2 and 4, before
    int sonA, sonB;        // shown scores, or the scores before the reset when over
    int kazanan;           // 0 goes on, 1 players 1 and 3, 2 players 2 and 4
  };
  const Satir satirlar[] = {
      {"the human declares in a fresh game", 4, 2, 30, 30, 28, 30, 0},
      {"a side at 4 loses 2: 2 - 2 is 0, over", 1, 2, 30, 4, 30, 2, 1},
      {"a side at 5 loses 2: 3 - 2 is 1, goes on", 3, 2, 30, 5, 30, 3, 0},
      {"a side at 6 loses 4: 2 - 4 is below 0, over", 2, 4, 6, 30, 2, 30, 2},
      {"a side at 7 loses 2: 5 - 2 is 3, goes on with 5", 4, 2, 7, 30, 5, 30, 0},
      {"a side at 2 loses 2: over", 3, 2, 30, 2, 30, 0, 1},
      {"a side at 3 loses 4: over", 1, 4, 30, 3, 30, -1, 1},
      {"the human's side at 8 finishes with the okey: 1 and 3 fall to 22", 4, 8, 30, 8, 22, 8, 0},
      {"an earning side at 1 is not tested", 1, 4, 1, 30, 1, 26, 0},
      {"both sides low: the earning side wins", 2, 2, 2, 2, 0, 2, 2},
      {"a side at 16 loses 8: over", 4, 8, 16, 30, 8, 30, 2},
      {"a side at 17 loses 8: goes on", 2, 8, 17, 30, 9, 30, 0},
      {"a side at 1 loses 16: over", 2, 16, 1, 1, -15, 1, 2},
      {"the query never ends a game", 1, 0, 1, 1, 1, 1, 0},
  };
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.ad);
    port.temizle();
    SkorKaydi kayit;
    m.olay = &kayit;
    taraflar(s.a, s.b);
    puandus(m, s.ki, s.miktar, " Başlık");
    const auto kutular = mesajlar();
    ASSERT_EQ(kutular.size(), 1u);
    EXPECT_EQ(kutular[0].simge, SIMGE_BILGI);
    EXPECT_EQ(kayit.a, s.sonA);
    EXPECT_EQ(kayit.b, s.sonB);
    EXPECT_EQ(kayit.bitti, s.kazanan != 0);
    EXPECT_EQ(kayit.kazanan, s.kazanan);
    if (s.kazanan == 0) {
      EXPECT_EQ(kutular[0].metin, "Puanlar : Kemso-Tirvani : " + std::to_string(s.sonA) +
                                      " <> Balno-Selmo : " + std::to_string(s.sonB));
      EXPECT_EQ(kutular[0].baslik, "Tovrek_Okey ->  Başlık");
      EXPECT_EQ(puan(m, 1), s.sonA);
      EXPECT_EQ(puan(m, 2), s.sonB);
      EXPECT_EQ(puan(m, 3), s.sonA) << "partners hold the same score";
      EXPECT_EQ(puan(m, 4), s.sonB);
    } else {
      EXPECT_EQ(kutular[0].metin,
                s.kazanan == 1 ? "Kemso  ve Tirvani Oyunu Kazandı " : "Balno  ve Selmo Oyunu Kazandı ");
      EXPECT_EQ(kutular[0].baslik, "Tovrek_Okey -> Oyun Bitti,  Başlık");
      for (int p = 1; p <= 4; ++p) EXPECT_EQ(puan(m, p), 30) << "a new game";
    }
  }
}

TEST_F(PuanTest, MessagesUseTheNamesOfTheMoment) {
  m.isimler = {"", "Ali", "Veli", "Can", "Ece"};
  taraflar(30, 2);
  puandus(m, 1, 2, "x");
  puandus(m, 2, 4, "y");
  const auto kutular = mesajlar();
  ASSERT_EQ(kutular.size(), 2u);
  EXPECT_EQ(kutular[0].metin, "Ali  ve Can Oyunu Kazandı ");
  EXPECT_EQ(kutular[1].metin, "Puanlar : Ali-Can : 26 <> Veli-Ece : 30");
}

/// A hand in play in which the human was dealt the indicator's twin r5, shown on rack slot 0.
struct GostergeTest : PuanTest {
  GostergeTest() { kur(); }
  // Sets every condition a declaration needs, so that a test can break just one of them. It can be
  // called again to undo what an earlier row changed.
  void kur() {
    m.oyunda = true;
    m.gostergebende = true;
    m.tascekildi = m.gostergeyapildi = false;
    m.gostergeno = 12;
    m.taslar[12] = "r5";
    // The slots count from 0: the twin is in 0, the false joker in 2 and r6 in 3. The refusal rows
    // rely on this layout.
    rafaKoy("r5 b7 S r6");
    taraflar(30, 30);
    port.temizle();
  }
};

TEST_F(GostergeTest, TheHumanDeclaresOnceAHand) {
  vurgula(0);
  gostergeBirak(m);
  const auto kutular = mesajlar();
  ASSERT_EQ(kutular.size(), 1u);
  EXPECT_EQ(kutular[0].metin, "Puanlar : Kemso-Tirvani : 28 <> Balno-Selmo : 30");
  EXPECT_EQ(kutular[0].baslik, "Tovrek_Okey ->  Gösterge Yaptım !");
  EXPECT_TRUE(m.gostergeyapildi);
  EXPECT_EQ(kodu(m.kendi[0]), "r5") << "the declared tile stays in the rack";

  gostergeBirak(m);
  EXPECT_EQ(mesajlar().size(), 1u) << "a second drop changes nothing";
  EXPECT_EQ(puan(m, 1), 28);
}

TEST_F(GostergeTest, SlotZeroWhenNothingIsHighlighted) {
  vurgula(-1);
  gostergeBirak(m);
  EXPECT_EQ(mesajlar().size(), 1u);
  EXPECT_TRUE(m.gostergeyapildi);
}

TEST_F(GostergeTest, RefusedDeclarationsChangeNothing) {
  struct Satir {
    const char* ad;
    void (*kur)(Masa&);
  };
  const Satir satirlar[] = {
      {"after a draw from the pile", [](Masa& m) { m.tascekildi = true; }},
      {"no hand in play", [](Masa& m) { m.oyunda = false; }},
      {"the twin was not dealt to the human", [](Masa& m) { m.gostergebende = false; }},
      {"already declared", [](Masa& m) { m.gostergeyapildi = true; }},
      {"another tile: the false joker", [](Masa& m) { m.kendi[0] = m.kendi[2]; }},
      {"another tile: r6", [](Masa& m) { m.kendi[0].yazi = "6"; }},
      {"r5's number in another colour", [](Masa& m) { m.kendi[0].onrenk = m.renkler[1]; }},
      {"an empty slot", [](Masa& m) { m.kendi[0].yazi = ""; }},
      {"the highlighted tile is not the twin",
       [](Masa& m) {
         // Moves the highlight from slot 0 to slot 1. The twin still lies in slot 0, but the
         // highlighted b7 is the tile that counts.
         m.kendi[0].arkarenk = m.renkler[5];
         m.kendi[1].arkarenk = SECIM_RENGI;
       }},
  };
  for (const auto& s : satirlar) {
    kur();
    vurgula(0);
    s.kur(m);
    // A copy of the whole table is compared afterwards, so a refusal that altered a flag or a
    // tile, not just a score, would be noticed.
    const Masa once = m;
    gostergeBirak(m);
    EXPECT_TRUE(m == once) << s.ad;
    EXPECT_TRUE(port.log.empty()) << s.ad;
  }
}

// From a real deal: taking from the left still lets the human declare, a draw does not.
TEST_F(PuanTest, DeclarationAfterATakeButNotAfterADraw) {
  for (const bool cek : {false, true}) {
    SCOPED_TRACE(cek ? "after a draw" : "after a take");
    port.temizle();
    taraflar(30, 30);
    test::Dizi ilk = sakinIlk();
    ilk[14] = "r12";  // the indicator's twin
    m.sira = 3;
    dagitimYaz(test::diziKur(SAKIN_G, "r12", ilk, sakinDigerleri()), SAKIN_D1, SAKIN_D2);
    dagit(m);
    ASSERT_TRUE(m.gostergebende);
    // Slot 0 is given away so that the twin in slot 14 stays in the rack. The turn has to be back
    // at seat 4 before the two cases part.
    birakmayaHazirla(0);
    attasBirak(m, 1);
    ASSERT_EQ(m.sira, 4);
    if (cek)
      yertasCiftTik(m);
    else
      attasCiftTik(m, 4);
    // A filled slot 15 proves that the take or the draw really happened; without it the case after
    // a draw would show nothing.
    ASSERT_EQ(m.eller[4][15].empty(), false);
    port.temizle();
    birakmayaHazirla(14);  // the twin was dealt to slot 14
    gostergeBirak(m);
    EXPECT_EQ(m.gostergeyapildi, !cek);
    EXPECT_EQ(mesajlar().size(), cek ? 0u : 1u);
    bitir(m);
  }
}

}  // namespace
}  // namespace kelvora
