// dagit: the shuffle, the dice, the cut, the hands, the okey and the declaration at the deal.

#include <bit>

#include "flow/akis_ic.h"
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
  bool oyunBiter;    // the declaration ends the game: the losing side is left at no more than 2
};

TEST_F(DagitTest, IndicatorTwinAtTheDeal) {
  const DeklareSatiri satirlar[] = {
      {"North declares", 2, 30, 30, true, false, false},
      {"East declares, both sides at 5: 3 left goes on", 1, 5, 5, true, false, false},
      {"East declares, both sides at 3: 1 left ends the game", 1, 3, 3, true, false, true},
      {"player 1 at 2: nobody declares", 2, 2, 30, false, false, false},
      {"player 2 at 2: nobody declares", 3, 30, 2, false, false, false},
      {"the human holds it", 4, 30, 30, false, true, false},
      {"the human holds it, player 2 at 1", 4, 30, 1, false, false, false},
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
      const std::string baslik = m.isimler[s.sahip] + " Gösterge Yaptı !";
      if (s.oyunBiter) {
        EXPECT_EQ(kutular[0].metin,
                  s.sahip % 2 == 1 ? "Kemso  ve Tirvani Oyunu Kazandı " : "Balno  ve Selmo Oyunu Kazandı ");
        EXPECT_EQ(kutular[0].baslik, "Tovrek_Okey -> Oyun Bitti, " + baslik);
        for (int p = 1; p <= 4; ++p) EXPECT_EQ(m.puanlar[p][2], 30) << "a new game";
      } else {
        EXPECT_EQ(kutular[0].metin, "Puanlar : Kemso-Tirvani : " + std::to_string(a) +
                                        " <> Balno-Selmo : " + std::to_string(b));
        EXPECT_EQ(kutular[0].baslik, "Tovrek_Okey -> " + baslik);
      }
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

// What seed 1 deals with the shared generator, the same in the window and in kelvora-sim:
// a change here changes every seeded game, so it must be meant.
TEST_F(DagitTest, SeedOneDealsThePinnedFirstHand) {
  port = RecordingPlatform(1);
  port.keepLog = false;
  ElKaydi kayit;
  m.olay = &kayit;
  formyukle(m);
  dagitkomutu(m);
  const Dizi beklenen = test::kodlar(
      "y9 y3 r8 g12 r3 b1 r11 y11 y8 b9 b1 b9 y13 r9 g3 b8 b2 g3 "
      "y5 y4 y10 g9 b5 b5 r5 r7 y2 y6 g6 g5 g4 y8 r13 r10 y2 y3 "
      "b11 g11 g10 r6 g4 S g5 y1 r12 g8 r9 b6 y12 y4 b10 r6 r10 b4 "
      "r4 r8 b2 r11 g1 b13 r4 y7 g1 r1 y11 r3 b3 y10 g9 y13 b10 r2 "
      "y1 g2 g11 b4 r5 r13 g2 r7 y12 r12 y9 g7 b12 g8 g13 y6 y5 b3 "
      "b8 g6 g12 g7 g10 b11 b7 g13 y7 b6 b13 b7 r2 b12 r1 S");
  ASSERT_EQ(beklenen.size(), 106u);
  for (int u = 1; u <= 106; ++u) EXPECT_EQ(m.taslar[u], beklenen[u - 1]) << "taslar(" << u << ")";
  EXPECT_EQ(m.dagitan, 2);
  EXPECT_EQ(kayit.ilk, 3);
  ASSERT_EQ(m.gostergeno, 21);
  EXPECT_EQ(m.taslar[21], "y10");
  EXPECT_EQ(m.okeytas, "y11");
  // First player 3, so the human is the third of the others: taslar(g + 44 .. g + 57),
  // still on the rack when seat 3's discard hands him the turn.
  for (int s = 1; s <= 14; ++s) EXPECT_EQ(kayit.eller[4][s], beklenen[21 + 43 + s - 1]) << s;
  for (int v = 0; v < 14; ++v) EXPECT_EQ(kodu(m.kendi[v]), beklenen[21 + 44 + v - 1]) << "slot " << v;
  EXPECT_EQ(m.sira, 4);
}

// The shuffle maps the generator's raw outputs to positions in one multiplication; that
// must give what araliga gives for the generator's number, at the ends of the range and
// where the product rounds up to the next whole number too.
TEST(Araliga, RawOutputsMapAsTheirNumbersDo) {
  Rastgele r(3);
  std::vector<uint64_t> ciktilar = {0, 1, uint64_t{1} << 11, UINT64_MAX, UINT64_MAX - (uint64_t{1} << 11)};
  for (int i = 0; i < 20000; ++i) ciktilar.push_back(r.sonraki());
  // Products m * n just below, at and above the points where the double rounds up to the
  // next whole number: (k + 1) * 2^53 less half a step, for every k.
  auto sinirlar = [&ciktilar](uint64_t n) {
    for (uint64_t k = 0; k < n; ++k) {
      const uint64_t sinir = ((k + 1) << 53) - std::bit_floor(k);
      for (uint64_t m = sinir / n - 2; m <= sinir / n + 2; ++m) ciktilar.push_back(m << 11);
    }
  };
  sinirlar(6);
  sinirlar(106);
  for (const int n : {6, 106})
    for (const uint64_t w : ciktilar) {
      const double x = static_cast<double>(w >> 11) * 0x1.0p-53;  // Rastgele::sayi of w
      ASSERT_EQ(akis::ciktidanAraliga(w, n), akis::araliga(x, n)) << w << " of " << n;
    }
  EXPECT_EQ(akis::ciktidanAraliga(UINT64_MAX, TAS_SAYISI), TAS_SAYISI);
  EXPECT_EQ(akis::ciktidanAraliga(0, TAS_SAYISI), 1);
}

// The shuffle draws straight from the generator when the port hands it out; a port that
// does not (the window's, or one with numbers scripted) is asked once a draw. Both must
// take the same numbers in the same order, scripted numbers first.
TEST_F(DagitTest, ShuffleDealsTheSameWithOrWithoutTheGeneratorHandedOut) {
  struct CagriylaPort : RecordingPlatform {
    using RecordingPlatform::RecordingPlatform;
    Rastgele* uretec() override { return nullptr; }
  };
  for (const std::vector<double>& betik : {std::vector<double>{}, std::vector<double>{0.5, 0.01, 0.99}}) {
    std::array<Kod, TAS_SAYISI + 1> taslar[2];
    std::array<double, 2> sonraki{};
    for (int yol = 0; yol < 2; ++yol) {
      CagriylaPort cagriyla(7);
      RecordingPlatform dogrudan(7);
      RecordingPlatform& p = yol == 0 ? static_cast<RecordingPlatform&>(cagriyla) : dogrudan;
      p.keepLog = false;
      p.rastgeleler.assign(betik.begin(), betik.end());
      m.port = &p;
      m.sira = 1;
      m.oyunda = false;
      dagit(m);
      taslar[yol] = m.taslar;
      sonraki[yol] = p.random();  // the stream stands at the same place after the deal
      m.port = &port;
      bitir(m);
    }
    EXPECT_EQ(taslar[0], taslar[1]) << betik.size() << " numbers scripted";
    EXPECT_EQ(sonraki[0], sonraki[1]) << betik.size() << " numbers scripted";
  }
}

}  // namespace
}  // namespace kelvora
