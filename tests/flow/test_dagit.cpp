// dagit: the shuffle, the dice, the cut, the hands, the okey and the declaration at the deal.

#include "flow/akis_test.h"
#include "scoring/puan.h"

namespace kelvora {
namespace {

using test::AkisTest;
using test::Dizi;

using DagitTest = AkisTest;

/// Records the hands as the deal leaves them, before any turn is played.
struct ElKaydi : Olaylar {
  std::array<std::array<Kod, 16>, 5> eller{};
  int ilk = 0;
  std::vector<int> deklare;
  void dealt(const Masa& m) override {
    eller = m.eller;
    ilk = m.sira;
  }
  void declared(const Masa&, int p) override { deklare.push_back(p); }
};

TEST_F(DagitTest, CutsIndicatorHandsAndPileFromTheDice) {
  struct Satir {
    int d1, d2, g;
    std::vector<std::pair<int, int>> yer;  // the pile as ranges of taslar
  };
  const Satir satirlar[] = {
      {1, 1, 1, {{59, 106}}},
      {6, 6, 31, {{89, 106}, {1, 30}}},
      {2, 5, 10, {{68, 106}, {1, 9}}},
      {2, 1, 6, {{64, 106}, {1, 5}}},
  };
  for (const auto& s : satirlar) {
    SCOPED_TRACE("dice " + std::to_string(s.d1) + " " + std::to_string(s.d2));
    const Dizi d = test::karisik(static_cast<unsigned>(s.g));
    m.sira = 3;  // the human plays first, so no turn runs inside the deal
    dagitimYaz(d, s.d1, s.d2);
    dagit(m);
    ASSERT_EQ(m.gostergeno, s.g);
    EXPECT_EQ(kodu(m.gosterge), d[s.g]);
    const int siralar[] = {4, 1, 2, 3};
    for (int s15 = 1; s15 <= 15; ++s15) EXPECT_EQ(m.eller[4][s15], d[s.g + s15]);
    for (int b = 1; b <= 3; ++b)
      for (int k = 1; k <= 14; ++k) EXPECT_EQ(m.eller[siralar[b]][k], d[s.g + 15 + 14 * (b - 1) + k]);
    int j = 0;
    for (const auto& [ilk, son] : s.yer)
      for (int i = ilk; i <= son; ++i) EXPECT_EQ(m.yerdeki[++j], d[i]) << "pile " << j;
    EXPECT_EQ(j, 48);
    EXPECT_EQ(m.cekilen, 0);
    test::tasSayimi(m, "after the deal");
    bitir(m);
  }
}

TEST_F(DagitTest, FalseJokerUnderTheDiceIsLaughedAtAndThrownAgain) {
  Dizi d = test::karisik(7);
  test::konumaKoy(d, 1, "S");
  test::konumaKoy(d, 2, "S");
  m.sira = 3;
  karistirmaYaz(d);
  zarYaz(1, 1);  // position 1: a false joker
  zarYaz(1, 2);  // position 2: the other one
  zarYaz(2, 5);  // position 10
  dagit(m);
  EXPECT_EQ(m.gostergeno, 10);
  EXPECT_EQ(Dizi(m.taslar.begin(), m.taslar.end()), d) << "the tiles are not shuffled again";
  const auto kutular = mesajlar();
  ASSERT_GE(kutular.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(kutular[i].metin, "Kahvede Olsan Gülerler");
    EXPECT_EQ(kutular[i].simge, SIMGE_BILGI);
    EXPECT_EQ(kutular[i].baslik, "Tovrek_Okey");
  }
  EXPECT_EQ(port.mesajSayisi["Kahvede Olsan Gülerler"], 2);
}

TEST_F(DagitTest, OkeyFollowsTheIndicator) {
  const std::pair<const char*, const char*> satirlar[] = {
      {"b12", "b13"}, {"r13", "r1"}, {"g1", "g2"}, {"y9", "y10"}};
  for (const auto& [gosterge, okey] : satirlar) {
    Dizi d = test::karisik(3);
    test::konumaKoy(d, 1, gosterge);
    m.sira = 3;
    dagitimYaz(d, 1, 1);
    dagit(m);
    EXPECT_EQ(m.okeytas, okey) << gosterge;
    bitir(m);
  }
}

TEST_F(DagitTest, FirstPlayerGetsFifteenThenTheOthersInSeatOrder) {
  ElKaydi kayit;
  m.olay = &kayit;
  for (int ilk = 1; ilk <= 4; ++ilk) {
    SCOPED_TRACE("first player " + std::to_string(ilk));
    const Dizi d = test::karisik(static_cast<unsigned>(10 + ilk));
    m.sira = onceki(ilk);
    dagitimYaz(d, 2, 5);
    dagit(m);
    ASSERT_EQ(kayit.ilk, ilk);
    for (int s = 1; s <= 15; ++s) EXPECT_EQ(kayit.eller[ilk][s], d[10 + s]);
    int blok = 0;
    for (int p = 1; p <= 4; ++p) {
      if (p == ilk) continue;
      for (int s = 1; s <= 14; ++s)
        EXPECT_EQ(kayit.eller[p][s], d[10 + 15 + 14 * blok + s]) << "player " << p;
      EXPECT_EQ(kayit.eller[p][15], "") << "player " << p;
      ++blok;
    }
    if (m.oyunda) bitir(m);
  }
}

TEST_F(DagitTest, HumanFirstGetsFifteenOnTheRackAndNobodyMoves) {
  for (int p = 1; p <= 4; ++p) {  // leftovers of an earlier hand
    m.alinan[p] = "b5";
    m.atilan[p][3] = "r7";
    m.eller[p][15] = "g1";
  }
  m.attas[2].yazi = "7";
  m.kendi[20].yazi = "9";
  sakinDagit(3);
  const Dizi ilk = sakinIlk();
  for (int v = 0; v < 15; ++v) EXPECT_EQ(kodu(m.kendi[v]), ilk[v]) << "slot " << v;
  EXPECT_EQ(kodu(m.kendi[14]), "b2") << "the fifteenth tile opens the lower row";
  for (int v = 15; v < RAF_YUVASI; ++v) EXPECT_EQ(m.kendi[v].yazi, "") << "slot " << v;
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(m.alinan[p], "");
    EXPECT_EQ(m.atilan[p][3], "");
    EXPECT_EQ(m.atsayi[p], 0);
    EXPECT_EQ(m.attas[p].yazi, "");
  }
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(m.eller[p][15], "") << "player " << p;
  EXPECT_EQ(m.sira, 4);
  EXPECT_EQ(m.isim[4].yazi, "Selmo*");
  EXPECT_TRUE(m.oyunda);
  EXPECT_EQ(m.cekilen, 0);
  EXPECT_EQ(m.okeytas, "r13");
  EXPECT_EQ(port.bipSayisi, 0) << "the deal itself is silent";
  EXPECT_EQ(port.bekleSayisi, 0);
  EXPECT_TRUE(mesajlar().empty());
  EXPECT_EQ(m.balya[9].yukseklik, 240) << "the full pile is shown";
  test::tasSayimi(m, "after the deal");
}

// The indicator's twin in a hand: a computer seat declares at once, the human may later.
struct DeklareSatiri {
  const char* ad;
  int sahip;         // the seat dealt the twin (human first: others are 1, 2, 3)
  int puan1, puan2;  // scores of players 1 and 2 before the deal
  bool ilan;         // a computer seat declares
  bool bende;        // gostergebende after the deal
};

TEST_F(DagitTest, IndicatorTwinAtTheDeal) {
  const DeklareSatiri satirlar[] = {
      {"North declares", 2, 30, 30, true, false},
      {"East declares, both sides at 3", 1, 3, 3, true, false},
      {"player 1 at 2: nobody declares", 2, 2, 30, false, false},
      {"player 2 at 2: nobody declares", 3, 30, 2, false, false},
      {"the human holds it", 4, 30, 30, false, true},
      {"the human holds it, player 2 at 1", 4, 30, 1, false, false},
  };
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.ad);
    port.temizle();
    ElKaydi kayit;
    m.olay = &kayit;
    puan(m, 1) = puan(m, 3) = s.puan1;
    puan(m, 2) = puan(m, 4) = s.puan2;
    Dizi ilk = sakinIlk();
    auto digerleri = sakinDigerleri();
    if (s.sahip == 4)
      ilk[14] = "r12";
    else
      digerleri[s.sahip - 1][13] = "r12";
    m.sira = 3;
    dagitimYaz(test::diziKur(SAKIN_G, "r12", ilk, digerleri), SAKIN_D1, SAKIN_D2);
    dagit(m);
    EXPECT_EQ(m.gostergebende, s.bende);
    const auto kutular = mesajlar();
    if (s.ilan) {
      ASSERT_EQ(kutular.size(), 1u);
      EXPECT_EQ(kayit.deklare, std::vector<int>{s.sahip});
      const int kaybeden = s.sahip % 2 == 1 ? s.puan2 - 2 : s.puan1 - 2;
      const int a = s.sahip % 2 == 1 ? s.puan1 : kaybeden;
      const int b = s.sahip % 2 == 1 ? kaybeden : s.puan2;
      EXPECT_EQ(kutular[0].metin,
                "Puanlar : Kemso-Tirvani : " + std::to_string(a) + " <> Balno-Selmo : " + std::to_string(b));
      EXPECT_EQ(kutular[0].baslik, "Tovrek_Okey -> " + m.isimler[s.sahip] + " Gösterge Yaptl !");
      EXPECT_EQ(kutular[0].simge, SIMGE_BILGI);
    } else {
      EXPECT_TRUE(kutular.empty());
      EXPECT_TRUE(kayit.deklare.empty());
      EXPECT_EQ(puan(m, 1), s.puan1);
      EXPECT_EQ(puan(m, 2), s.puan2);
    }
    m.olay = nullptr;
    bitir(m);
  }
}

}  // namespace
}  // namespace kelvora
