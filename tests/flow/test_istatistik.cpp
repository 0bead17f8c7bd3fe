// The record counts what the game reports: scripted hands played through the game's own
// procedures, with the record hung on the table as the program hangs it.

#include <string>

#include "flow/akis_test.h"
#include "rack/raf.h"
#include "scoring/puan.h"
#include "settings/istatistik.h"

namespace kelvora {
namespace {

struct IstatistikElTest : test::AkisTest {
  IstatistikKaydi kayit{port};
  IstatistikElTest() { m.olay = &kayit; }

  /// The human's turn with fifteen tiles, the rack laid out from slot 0, `dusen` highlighted.
  void insanSirasi(const std::string& raf, int dusen) {
    m.oyunda = true;
    m.sira = 4;
    m.okeytas = "r5";
    m.kendi = {};
    for (auto& v : m.kendi) v.arkarenk = m.renkler[5];
    rafaKoy(raf);
    int i = 1;
    for (const auto& k : test::kodlar(raf))
      if (!k.empty()) m.eller[4][i++] = k;
    kendiUzerinde(m, dusen);
  }
  int saklanan(const std::string& anahtar) { return std::stoi(port.ayarlar.at({"Istatistik", anahtar})); }
};

TEST_F(IstatistikElTest, CountsFinishesPileEndsDeclarationsGamesAndStreaks) {
  // A finish by groups and one with seven pairs, each laying down its last tile.
  insanSirasi("b3 b4 b5 r7 y7 g7 g10 g11 g12 g13 y1 y2 y3 y4 b8", 14);
  yertasBirak(m);
  insanSirasi("b2 S g9 y4 r11 b13 g1 . . . . . . y8 b2 S r5 y4 r11 b13 g1", 13);
  yertasBirak(m);
  // The pile's last tile.
  m.oyunda = true;
  m.sira = 2;
  m.cekilen = YER_SAYISI - 1;
  yerdencek(m, 2);
  // The human declares the indicator's twin before his first draw.
  m.oyunda = true;
  m.gostergebende = true;
  m.gostergeyapildi = m.tascekildi = false;
  m.taslar[m.gostergeno = 8] = "y9";
  insanSirasi("y9", 0);
  gostergeBirak(m);
  // Players 1 and 3 win a game, then the human's side wins two in a row.
  puan(m, 2) = puan(m, 4) = 3;
  puandus(m, 1, 4, "x");
  for (int oyun = 0; oyun < 2; ++oyun) {
    puan(m, 1) = puan(m, 3) = 3;
    puandus(m, 4, 4, "x");
  }
  puanmenu(m);  // a score query counts nothing

  const Istatistik& s = kayit.sayilar();
  EXPECT_EQ(s.oynanan, 3);
  EXPECT_EQ(s.bitis[4][bitisSutunu(BitisTuru::Normal)], 1);
  EXPECT_EQ(s.bitis[4][bitisSutunu(BitisTuru::Cift)], 1);
  EXPECT_EQ(s.bitenler(4), 2);
  EXPECT_EQ(s.bitenler(1) + s.bitenler(2) + s.bitenler(3), 0);
  EXPECT_EQ(s.yerBitti, 1);
  EXPECT_EQ(s.gosterge[4], 1);
  EXPECT_EQ(s.kazanilan[1], 1);
  EXPECT_EQ(s.kazanilan[2], 2);
  EXPECT_EQ(s.seri, 2);
  EXPECT_EQ(s.enUzunSeri, 2);
  // Each count is in the store as soon as it happened.
  EXPECT_EQ(saklanan("El"), 3);
  EXPECT_EQ(saklanan("Bitis4Cift"), 1);
  EXPECT_EQ(saklanan("Yerden"), 1);
  EXPECT_EQ(saklanan("Gosterge4"), 1);
  EXPECT_EQ(saklanan("Kazanan24"), 2);
  EXPECT_EQ(saklanan("EnUzunSeri"), 2);

  // A lost game ends the streak; the best stays.
  puan(m, 2) = puan(m, 4) = 3;
  puandus(m, 3, 4, "x");
  EXPECT_EQ(kayit.sayilar().seri, 0);
  EXPECT_EQ(kayit.sayilar().enUzunSeri, 2);
  // A new program reads the same record back.
  EXPECT_EQ(IstatistikKaydi(port).sayilar(), kayit.sayilar());
}

TEST_F(IstatistikElTest, ComputerSeatsFinishesAreCountedBySeat) {
  // A computer seat holding a finished hand finishes at its discard.
  m.oyunda = true;
  m.okeytas = "r5";
  m.sira = 1;
  const auto el = test::kodlar("b3 b4 b5 r7 y7 g7 g10 g11 g12 g13 y1 y2 y3 y4 b8");
  for (int s = 1; s <= 15; ++s) m.eller[1][s] = el[s - 1];
  tasat(m, 1);
  ASSERT_FALSE(m.oyunda) << "the seat finished";
  EXPECT_EQ(kayit.sayilar().bitenler(1), 1);
  EXPECT_EQ(kayit.sayilar().oynanan, 1);
}

}  // namespace
}  // namespace kelvora
