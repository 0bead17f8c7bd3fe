// Chains with the real computer player: a seat takes from its left and announces it,
// and a seat that finishes inside its discard ends the hand with no discard recorded.

#include "flow/akis_test.h"

namespace kelvora {
namespace {

using test::AkisTest;
using test::kodlar;

/// The rack and the events in order, as the observer is told them.
struct SiraGozcusu : Olaylar {
  std::vector<std::string> olaylar;
  std::vector<std::string> bitisteRaf;
  Kod bitisTasi;
  std::vector<int> acilan;  ///< at each score, whose hand the rack shows
  void finished(const Masa& m, int p, BitisTuru tur, int miktar, const Kod& tas) override {
    olaylar.push_back("finished " + std::to_string(p) + " " + std::string(bitisAdi(tur)) + " " +
                      std::to_string(miktar));
    bitisTasi = tas;
    for (int v = 0; v < 15; ++v) bitisteRaf.push_back(tasOku(m, m.kendi[v]));
  }
  void scored(const Masa& m, int ki, int miktar, int, int, bool, int) override {
    olaylar.push_back("scored " + std::to_string(ki) + " " + std::to_string(miktar));
    acilan.push_back(m.acilanEl);
  }
};

struct ZincirTest : AkisTest {
  SiraGozcusu gozcu;
  ZincirTest() { m.olay = &gozcu; }
  void at(int s) {
    birakmayaHazirla(s);
    attasBirak(m, 1);
  }
};

// The human throws the okey: East takes it, says so, and the spot shows the human's
// earlier discard again.
TEST_F(ZincirTest, ATakeFromTheLeftIsAnnounced) {
  test::Dizi ilk = sakinIlk();
  ilk[14] = "r13";  // the okey, in place of b2
  m.sira = m.dagitan = 3;
  dagitimYaz(test::diziKur(SAKIN_G, "r12", ilk, sakinDigerleri()), SAKIN_D1, SAKIN_D2);
  dagit(m);
  at(0);  // y1: nobody wants a lone tile yet
  ASSERT_EQ(m.atilan[4][1], "y1");
  ASSERT_EQ(m.atsayi[1], 1);
  yertasCiftTik(m);
  port.temizle();
  const int cekilen = m.cekilen;
  at(14);  // the okey

  const auto kutular = mesajlar();
  ASSERT_GE(kutular.size(), 2u);
  EXPECT_EQ(kutular[0].metin, "Okey Atıldı :)))");
  EXPECT_EQ(kutular[1].metin, "Kemso sol tarafından 13 aldı ! ");
  EXPECT_EQ(kutular[1].simge, SIMGE_YOK);
  EXPECT_EQ(kutular[1].baslik, "") << "the application's own title";
  EXPECT_EQ(m.alinan[1], "r13");
  EXPECT_EQ(m.atilan[4][2], "") << "the taken discard is blanked";
  EXPECT_EQ(m.atsayi[4], 2);
  EXPECT_EQ(kodu(m.attas[1]), "y1") << "the spot shows the human's earlier discard";
  EXPECT_EQ(m.atsayi[1], 2) << "East discarded after taking";
  EXPECT_EQ(m.sira, 4);
  EXPECT_LE(m.cekilen, cekilen + 2) << "East did not draw";
}

/// A window that shows notices on the table: it records them apart from the boxes.
struct MasadaPlatform : RecordingPlatform {
  std::vector<std::pair<std::string, std::string>> bildirimler;  ///< (text, tile code)
  void notice(const std::string& text, std::string_view kod) override { bildirimler.emplace_back(text, kod); }
};

// The take goes through the port's notice, with the tile's code for its colour; a port that
// shows notices its own way gets no box for it.
TEST_F(ZincirTest, ATakeFromTheLeftIsANoticeWithItsTile) {
  test::Dizi ilk = sakinIlk();
  ilk[14] = "r13";
  m.sira = m.dagitan = 3;
  dagitimYaz(test::diziKur(SAKIN_G, "r12", ilk, sakinDigerleri()), SAKIN_D1, SAKIN_D2);
  MasadaPlatform masada;
  masada.rastgeleler = port.rastgeleler;
  m.port = &masada;
  dagit(m);
  at(0);
  yertasCiftTik(m);
  masada.temizle();
  at(14);
  ASSERT_GE(masada.bildirimler.size(), 1u);
  EXPECT_EQ(masada.bildirimler[0].first, "Kemso sol tarafından 13 aldı ! ");
  EXPECT_EQ(masada.bildirimler[0].second, "r13");
  for (const auto& [metin, kod] : masada.bildirimler)
    EXPECT_NE(metin.find(" " + (kod == "S" ? kod : kod.substr(1)) + " "), std::string::npos)
        << "the tile beside the text is the one it names: " << metin << " / " << kod;
  for (const auto& k : masada.mesajlar()) EXPECT_EQ(k.metin.find("sol taraf"), std::string::npos) << k.metin;
  EXPECT_EQ(m.alinan[1], "r13") << "the game goes on as with the box";
  m.port = &port;
}

// East, first to play, is dealt a finished hand: it finishes inside the deal.
TEST_F(ZincirTest, ASeatThatFinishesEndsTheHandWithoutADiscard) {
  const test::Dizi ilk = kodlar("b1 b2 b3 b4 r1 r2 r3 r4 y1 y2 y3 g1 g2 g3 g9");
  const std::array<test::Dizi, 3> digerleri = {kodlar("b1 b3 b5 b7 b9 b11 b13 r1 r3 r5 r7 r9 r11 y2"),
                                               kodlar("y1 y3 y5 y7 y9 y11 y13 g1 g3 g5 g7 g9 g11 g13"),
                                               kodlar("b6 b8 b10 b12 r6 r8 r10 y6 y8 y10 y12 g6 g8 g10")};
  m.sira = m.dagitan = 4;
  dagitimYaz(test::diziKur(SAKIN_G, "r12", ilk, digerleri), SAKIN_D1, SAKIN_D2);
  tusbasildi(m, TUS_F2);

  EXPECT_EQ(gozcu.acilan, std::vector<int>{1}) << "the rack shows East's hand while its score box is open";
  EXPECT_EQ(m.acilanEl, 0) << "and the human's own rack after the hand";
  EXPECT_FALSE(m.oyunda);
  EXPECT_EQ(gozcu.olaylar, (std::vector<std::string>{"finished 1 normal 4", "scored 1 4"}));
  EXPECT_EQ(gozcu.bitisTasi, "g9") << "the loose tile is laid down";
  EXPECT_EQ(gozcu.bitisteRaf, kodlar("b4 b3 b2 b1 r4 r3 r2 r1 y3 y2 y1 g3 g2 g1 g9"))
      << "the winning hand is on the rack before the score box";
  EXPECT_EQ(m.atsayi[1], 0) << "no discard is recorded for the finisher";
  EXPECT_EQ(m.attas[2].yazi, "");
  EXPECT_EQ(m.isim[1].yazi, "Kemso*") << "the marker stays on the finisher";
  EXPECT_EQ(m.isim[1].onrenk, SARI);
  const auto kutular = mesajlar();
  ASSERT_EQ(kutular.size(), 1u);
  EXPECT_EQ(kutular[0].metin, "Puanlar : Kemso-Tirvani : 30 <> Balno-Selmo : 26");
  EXPECT_EQ(kutular[0].baslik, "Tovrek_Okey -> Kemso Bitti !");
  EXPECT_TRUE(m.mnudagit) << "F2 and the command work again at once";
  EXPECT_FALSE(m.timer1);
  EXPECT_EQ(m.dagitan, 1);
  EXPECT_EQ(m.sira, 1);

  dagitimYaz(sakinDizi(), SAKIN_D1, SAKIN_D2);
  tusbasildi(m, TUS_F2);
  EXPECT_TRUE(m.oyunda);
  EXPECT_EQ(m.atsayi[2], 1) << "North, after the new dealer, played first";
}

}  // namespace
}  // namespace kelvora
