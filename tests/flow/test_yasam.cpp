// The main window's life: program start, F2 and the deal command, the turn marker,
// the end of a hand with the dealer rotation, and the hand clock.

#include "flow/akis_test.h"
#include "rack/raf.h"

namespace kelvora {
namespace {

using test::AkisTest;

using YasamTest = AkisTest;

/// Records who plays first in every hand dealt.
struct IlkKaydi : Olaylar {
  // One entry for each hand dealt, in order: the seat whose turn it is when the deal is reported.
  std::vector<int> ilkler;
  // Read inside the event because a computer seat that starts plays within the deal; once
  // dagitkomutu returns, sira is already back at 4 and the starter can no longer be told from it.
  void dealt(const Masa& m) override { ilkler.push_back(m.sira); }
};

// The random value picks the dealer in four equal bands, as floor(4r) + 1 would: 0.25 lies on a
// border and gives 2, 0.6 gives 2.4 and so seat 3, and 0.999 still stays at 4.
TEST_F(YasamTest, ProgramStartChoosesTheDealerAndResetsTheTable) {
  const std::pair<double, int> satirlar[] = {{0.0, 1}, {0.25, 2}, {0.6, 3}, {0.999, 4}};
  for (const auto& [rastgele, dagitan] : satirlar) {
    // Dirty the table again before each start, so that the checks after the loop see values
    // formyukle has reset and not ones that were never changed.
    puan(m, 2) = 5;
    m.atsayi[1] = 7;
    m.saat = 3;
    m.oyunda = true;
    port.rastgeleler = {rastgele};
    formyukle(m);
    EXPECT_EQ(m.sira, dagitan) << rastgele;
    EXPECT_EQ(m.dagitan, dagitan) << rastgele;
    EXPECT_EQ(m.isim[dagitan].onrenk, SARI) << "the marker stands on the first dealer";
    EXPECT_EQ(m.isim[dagitan].yazi, m.isimler[dagitan] + "*");
  }
  EXPECT_FALSE(m.oyunda);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(puan(m, p), 30);
  EXPECT_EQ(m.atsayi[1], 0);
  EXPECT_EQ(m.saat, 0);
  EXPECT_FALSE(m.tascekildi);
  EXPECT_FALSE(m.gostergeyapildi);
  EXPECT_EQ(m.pencereBasligi, "Kelvora");
  EXPECT_TRUE(m.mnudagit);
  EXPECT_FALSE(m.timer1);
  EXPECT_EQ(m.balya[9].yukseklik, 180) << "the bars start in their start layout";
  EXPECT_EQ(m.balya[0].yazi, "O");
}

TEST_F(YasamTest, ProgramStartLoadsTheStoredNamesAndPaintsThePalette) {
  port.ayarlar[{"Isim", "1"}] = "Ahmet";
  port.ayarlar[{"Renk", "5"}] = "255";
  // Pins the marker to seat 1, the seat with the stored name, so one label shows both the name and
  // the star.
  port.rastgeleler = {0.0};  // first dealer 1
  formyukle(m);
  EXPECT_EQ(m.isim[1].yazi, "Ahmet*") << "the marker is written with the stored name";
  EXPECT_EQ(m.kendi[5].arkarenk, 255);
  EXPECT_EQ(m.gosterge.arkarenk, 255);
}

TEST_F(YasamTest, MarkerOnTheSeatWhoseTurnItIs) {
  m.sira = 2;
  yeniparti(m);
  const char* adlar[] = {"", "Kemso", "Balno*", "Tirvani", "Selmo"};
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(m.isim[p].yazi, adlar[p]);
    EXPECT_EQ(m.isim[p].onrenk, p == 2 ? SARI : SIYAH) << p;
  }
  // The table is not reset between the two calls, so the second one has to clear seat 2's star and
  // colour itself.
  m.sira = 4;
  yeniparti(m);
  EXPECT_EQ(m.isim[2].yazi, "Balno") << "the old marker goes";
  EXPECT_EQ(m.isim[2].onrenk, SIYAH);
}

// The labels are rewritten from the names whatever they held: a label that reads almost
// the right text, or the right text with or without the marker, still ends as it should.
TEST_F(YasamTest, MarkerRewritesLabelsThatHoldAnythingElse) {
  struct Satir {
    const char* once;  ///< label of seat 2 before
    const char* isim;  ///< name of seat 2
    int sira;
    const char* sonra;
  };
  // The label is built from the name and sira alone. A star that belongs to the name is therefore
  // kept: "Balno*" stays as it is when seat 3 is on turn and becomes "Balno**" when seat 2 is,
  // while an empty name on turn leaves just "*".
  const Satir satirlar[] = {
      {"Balno", "Balno", 2, "Balno*"},
      {"Balno*", "Balno", 3, "Balno"},
      {"Balno*", "Balno", 2, "Balno*"},
      {"Balna*", "Balno", 2, "Balno*"},
      {"Balno+", "Balno", 2, "Balno*"},
      {"Balna", "Balno", 3, "Balno"},
      {"Balno*", "Balno*", 3, "Balno*"},
      {"Balno*", "Balno*", 2, "Balno**"},
      {"", "", 2, "*"},
      {"*", "", 3, ""},
      {"x", "", 3, ""},
      // Short and long names differ anywhere: in the middle, past eight characters.
      {"Axc", "Abc", 3, "Abc"},
      {"Abc", "Abc", 2, "Abc*"},
      {"Kemal Ahmxtoglu", "Kemal Ahmetoglu", 3, "Kemal Ahmetoglu"},
      {"Kemal Ahmetogla*", "Kemal Ahmetoglu", 2, "Kemal Ahmetoglu*"},
      {"Kemal Ahmetoglu", "Kemal Ahmetoglu", 2, "Kemal Ahmetoglu*"},
      {"Kemxlo123", "Kemalo123", 3, "Kemalo123"},
  };
  for (const Satir& s : satirlar) {
    m.isim[2].yazi = s.once;
    m.isimler[2] = s.isim;
    m.sira = s.sira;
    yeniparti(m);
    EXPECT_EQ(m.isim[2].yazi, s.sonra) << s.once << " / " << s.isim << " / " << s.sira;
    EXPECT_EQ(m.isim[2].onrenk, s.sira == 2 ? SARI : SIYAH) << s.once;
  }
}

TEST_F(YasamTest, HandClockInTheTitle) {
  const std::pair<int, const char*> satirlar[] = {{1, "00:00:01"},    {59, "00:00:59"},
                                                  {60, "00:01:00"},   {3600, "01:00:00"},
                                                  {3661, "01:01:01"}, {360000, "100:00:00"}};
  for (const auto& [saniye, yazi] : satirlar) {
    // All three counters carry over from the previous row, so each row has to start from zero.
    m.saat = m.dakika = m.saniye = 0;
    // Ticking one second at a time runs every carry: 3661 ticks end at 1 hour, 1 minute, 1 second.
    // 360000 ticks reach 100 hours, so the hours neither wrap at 24 nor get cut to two digits.
    for (int i = 0; i < saniye; ++i) saattik(m);
    EXPECT_EQ(m.pencereBasligi, std::string("Kelvora <> Geçen El Süresi -> ") + yazi) << saniye;
  }
}

TEST_F(YasamTest, F2DealsStartsTheClockAndRestoresTheBars) {
  m.sira = m.dagitan = 4;  // East plays first: two draws happen inside the deal
  // The tiles must be arranged before the key, since F2 runs the whole deal and the computer turns
  // before it returns.
  dagitimYaz(sakinDizi(), SAKIN_D1, SAKIN_D2);
  tusbasildi(m, TUS_F2);
  ASSERT_TRUE(m.oyunda);
  EXPECT_EQ(m.cekilen, 2);
  EXPECT_EQ(m.sira, 4);
  EXPECT_FALSE(m.mnudagit);
  EXPECT_TRUE(m.timer1);
  EXPECT_EQ(m.balya[9].yukseklik, 180) << "start layout, not the 46 tiles left";
  EXPECT_EQ(m.balya[9].ust, 1770);
  saattik(m);
  EXPECT_EQ(m.pencereBasligi, "Kelvora <> Geçen El Süresi -> 00:00:01");

  port.temizle();
  const Masa once = m;
  for (int tus : {TUS_F2, 65, 112, 114, 27}) tusbasildi(m, tus);
  dagitkomutu(m);
  EXPECT_TRUE(m == once) << "F2 and the command do nothing during a hand";
  // An equal table does not show whether a box or beep went out, so the port's log is checked too.
  EXPECT_TRUE(port.log.empty());
}

TEST_F(YasamTest, HelpOpensThePageBesideTheProgram) {
  port.temizle();
  yardimac(m);
  EXPECT_EQ(port.acilanBelgeler, std::vector<std::string>{"index.html"});
  EXPECT_TRUE(mesajlar().empty());
}

TEST_F(YasamTest, ArrowKeysGoToTheRack) {
  sakinDagit(3);
  m.secili = 14;  // b2, first slot of the lower row
  tusbasildi(m, TUS_SAG);
  EXPECT_EQ(m.kendi[14].yazi, "");
  EXPECT_EQ(kodu(m.kendi[15]), "b2");
  const Masa once = m;
  tusbasildi(m, 41);
  tusbasildi(m, 36);
  EXPECT_TRUE(m == once) << "keys next to the arrows are ignored";
}

TEST_F(YasamTest, MenuDealShowsNoClockAndKeepsTheDealsBars) {
  m.sira = m.dagitan = 4;
  dagitimYaz(sakinDizi(), SAKIN_D1, SAKIN_D2);
  tusbasildi(m, TUS_F2);
  bitir(m);
  ASSERT_EQ(m.pencereBasligi, "Kelvora <> F2 ile Yeni Ele Başlayabilirsin");
  m.sira = m.dagitan = 4;
  dagitimYaz(sakinDizi(), SAKIN_D1, SAKIN_D2);
  dagitkomutu(m);
  EXPECT_TRUE(m.oyunda);
  EXPECT_FALSE(m.mnudagit);
  EXPECT_FALSE(m.timer1);
  EXPECT_EQ(m.pencereBasligi, "Kelvora <> F2 ile Yeni Ele Başlayabilirsin");
  EXPECT_EQ(m.balya[9].yukseklik, 120) << "46 tiles left after two draws";
}

TEST_F(YasamTest, BitirResetsTheTableAndLeavesTheRest) {
  sakinDagit(3);
  birakmayaHazirla(0);
  attasBirak(m, 1);  // one round, so the spots and histories hold tiles
  ASSERT_EQ(m.sira, 4);
  m.tascekildi = m.gostergebende = m.gostergeyapildi = true;
  m.timer1 = true;
  m.saat = 1;
  m.dakika = 2;
  m.saniye = 3;
  const auto isimler = m.isim;
  const auto balyalar = m.balya;
  const auto atilan = m.atilan;
  const int32_t atrengi = m.attas[2].onrenk;
  const int cekilen = m.cekilen;

  bitir(m);
  EXPECT_EQ(m.pencereBasligi, "Kelvora <> F2 ile Yeni Ele Başlayabilirsin");
  EXPECT_FALSE(m.timer1);
  EXPECT_EQ(m.saat + m.dakika + m.saniye, 0);
  EXPECT_EQ(m.dagitan, 4);
  EXPECT_EQ(m.sira, 4);
  EXPECT_FALSE(m.oyunda);
  EXPECT_TRUE(m.mnudagit);
  for (const auto& v : m.kendi) {
    EXPECT_EQ(v.yazi, "");
    EXPECT_EQ(v.onrenk, SIYAH);
  }
  EXPECT_EQ(m.gosterge.yazi, "");
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(m.attas[p].yazi, "");
    for (int s = 1; s <= 15; ++s) EXPECT_EQ(m.eller[p][s], "");
  }
  EXPECT_EQ(m.attas[2].onrenk, atrengi) << "the spots keep their fore colours";
  EXPECT_FALSE(m.tascekildi);
  EXPECT_FALSE(m.gostergebende);
  EXPECT_FALSE(m.gostergeyapildi);
  for (int p = 1; p <= 4; ++p) {
    EXPECT_EQ(m.isim[p].yazi, isimler[p].yazi) << "the marker stays";
    EXPECT_EQ(m.isim[p].onrenk, isimler[p].onrenk);
  }
  for (int i = 0; i < 10; ++i) EXPECT_EQ(m.balya[i].yukseklik, balyalar[i].yukseklik);
  EXPECT_EQ(m.atilan, atilan) << "the next deal overwrites the history";
  EXPECT_EQ(m.cekilen, cekilen);

  m.dagitan = 4;
  bitir(m);
  EXPECT_EQ(m.dagitan, 1);
  EXPECT_EQ(m.sira, 1);
}

TEST_F(YasamTest, EachHandIsStartedByTheNextPlayer) {
  IlkKaydi kayit;
  m.olay = &kayit;
  port.rastgeleler = {0.6};  // first dealer 3
  formyukle(m);
  for (int el = 0; el < 3; ++el) {
    dagitimYaz(sakinDizi(), SAKIN_D1, SAKIN_D2);
    dagitkomutu(m);
    // A hand that ended inside the deal has already passed the dealer on; a second bitir would
    // skip a seat.
    if (m.oyunda) bitir(m);
  }
  // The first dealer is 3, so seat 4 starts; bitir then makes 4 the dealer and seat 1 starts, then
  // 1 the dealer and seat 2 starts.
  EXPECT_EQ(kayit.ilkler, (std::vector<int>{4, 1, 2}));
}

}  // namespace
}  // namespace kelvora
