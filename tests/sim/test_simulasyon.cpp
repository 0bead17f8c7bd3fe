// The driver: whole games under the checks, seat 4 through the human's actions.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "flow/akis.h"
#include "sim/denetci.h"
#include "sim/iz.h"
#include "sim/simulasyon.h"
#include "table/tas.h"

namespace kelvora::sim {
namespace {

constexpr int EL = 300;

int mesajSayisi(const SimPlatform& port, std::string_view parca) {
  int n = 0;
  for (const auto& [yazi, sayi] : port.mesajSayilari())
    if (yazi.find(parca) != std::string::npos) n += sayi;
  return n;
}

// The simulator's port counts message boxes its own way; the counts, and with keepLog the
// log, must be what RecordingPlatform keeps for the same boxes.
TEST(SimPlatform, CountsAndLogsMessageBoxesAsTheRecordingPlatformDoes) {
  const std::pair<const char*, const char*> kutular[] = {
      {"Balno sol tarafından 12 aldı ! ", ""},
      {"Balno sol tarafından 1 aldı ! ", ""},
      {"Balno sol tarafından 12 aldı ! ", ""},
      {"Puanlar : a-b : 26 <> c-d : 30", "Tovrek_Okey -> Bittim"},
      {"", ""},
      {"Balno sol tarafından 12 aldı ! ", "x"},
      {"Oyun Bitti, Kimse Bitemedi, Dök Taşları", "Tovrek_Oyun"},
  };
  for (const bool kayit : {false, true}) {
    SimPlatform sim(1);
    RecordingPlatform kayitli(1);
    sim.keepLog = kayitli.keepLog = kayit;
    for (const auto& [metin, baslik] : kutular) {
      sim.messageBox(metin, SIMGE_BILGI, baslik);
      kayitli.messageBox(metin, SIMGE_BILGI, baslik);
    }
    EXPECT_EQ(sim.mesajSayilari(), kayitli.mesajSayisi) << kayit;
    ASSERT_EQ(sim.log.size(), kayitli.log.size()) << kayit;
    for (size_t i = 0; i < sim.log.size(); ++i) {
      EXPECT_EQ(sim.log[i].metin, kayitli.log[i].metin) << i;
      EXPECT_EQ(sim.log[i].baslik, kayitli.log[i].baslik) << i;
      EXPECT_EQ(sim.log[i].simge, kayitli.log[i].simge) << i;
    }
  }
}

TEST(Simulasyon, TheSummaryAgreesWithWhatTheGameShowed) {
  Simulasyon sim(11);
  Denetci denetci;
  sim.denetciEkle(denetci);
  for (int el = 0; el < EL; ++el) ASSERT_NO_THROW(sim.elOyna()) << "hand " << el + 1;
  const Sayac& s = sim.sayac();
  EXPECT_EQ(s.el, EL);
  int64_t bitenler = 0;
  for (int p = 1; p <= 4; ++p) bitenler += s.bitis[p][0] + s.bitis[p][1];
  EXPECT_EQ(bitenler + s.yerBitti, EL) << "every hand ends once, by a finish or by the pile";
  EXPECT_EQ(s.yerBitti, mesajSayisi(sim.port, "Oyun Bitti, Kimse Bitemedi"));
  EXPECT_EQ(s.oyun[1] + s.oyun[2], mesajSayisi(sim.port, " Oyunu Kazandı "));
  EXPECT_EQ(s.reddedilen, mesajSayisi(sim.port, "Bu Taşı Şimdi Çektin"));
  EXPECT_GT(s.tur, 4 * EL) << "every hand has turns";
  EXPECT_FALSE(sim.m.oyunda);
  EXPECT_TRUE(sim.m.mnudagit);
}

/// Seat 4's turn with a hand whose only discard candidate is the tile just taken from the
/// left: the okey g13 (indicator g12), runs b1-b3, r4-r6, y7-y9, b9-b12, and r12 taken.
struct AlinanTest : ::testing::Test {
  std::ostringstream izCikisi;
  IzYazici iz{izCikisi};
  Simulasyon sim{21};
  Masa& m = sim.m;

  AlinanTest() {
    sim.izEkle(iz);
    do {
      if (m.oyunda) bitir(m);
      dagitkomutu(m);
    } while (!m.oyunda || m.sira != 4 || m.atsayi[4] != 0);
    const char* el[] = {"g13", "b1", "b2", "b3",  "r4",  "r5",  "r6", "y7",
                        "y8",  "y9", "b9", "b10", "b11", "b12", "r12"};
    const bool oyunda = m.oyunda;
    m.oyunda = false;  // lay the rack out silently
    for (auto& v : m.kendi) v = {"", SIYAH, m.renkler[5]};
    for (int s = 1; s <= 15; ++s) {
      m.eller[4][s] = el[s - 1];
      taskoy(m, m.kendi[s - 1], el[s - 1]);
    }
    m.oyunda = oyunda;
    m.okeytas = "g13";
    m.alinan[4] = "r12";
    izCikisi.str("");
  }
};

TEST_F(AlinanTest, TheRefusedTileIsReplacedByAnotherAndTheTraceSaysSo) {
  sim.insanOyna();
  EXPECT_EQ(sim.port.mesajSayilari()["Bu Taşı Şimdi Çektin Adamım, Olsa Tükkan Senin"], 1);
  EXPECT_EQ(sim.sayac().reddedilen, 1);
  EXPECT_EQ(m.atsayi[4], 1) << "one discard, not two";
  const std::string iz = izCikisi.str();
  EXPECT_NE(iz.find(R"({"ev":"discard","player":4,"tile":"g13","refused":true})"), std::string::npos) << iz;
  // No other loose tile: the first other tile of the hand goes, and East takes the okey.
  EXPECT_NE(iz.find(R"({"ev":"take","player":1,"tile":"g13"})"), std::string::npos) << iz;
  EXPECT_EQ(iz.find(R"({"ev":"discard","player":4,"tile":"r12")"), std::string::npos)
      << "the tile just taken went";
}

/// Counts the hands in which seat 4 was dealt the indicator's twin, and whether it declared
/// before its first action of the hand.
struct IkizGozcusu : Olaylar {
  int yapilan = 0, kacan = 0;
  bool bekliyor = false;
  void dealt(const Masa& m) override {
    bekliyor = false;
    if (puan(m, 1) <= 2 || puan(m, 2) <= 2) return;
    for (int s = 1; s <= 15; ++s) bekliyor |= m.eller[4][s] == m.taslar[m.gostergeno];
  }
  void declared(const Masa&, int p) override {
    if (p == 4) yapilan += bekliyor ? 1 : 1000;  // a declaration without the twin counts loudly
    if (p == 4) bekliyor = false;
  }
  void eylem(int p) {
    if (p == 4 && bekliyor) ++kacan;
    if (p == 4) bekliyor = false;
  }
  void took(const Masa&, int p, const Kod&) override { eylem(p); }
  void drew(const Masa&, int p, const Kod&) override { eylem(p); }
  void arranged(const Masa&, int p, const std::array<Kod, 16>&) override { eylem(p); }
};

TEST(Simulasyon, SeatFourDeclaresTheTwinItIsDealtAsAComputerSeatWould) {
  Simulasyon sim(5);
  IkizGozcusu gozcu;
  sim.gozlemciEkle(gozcu);
  for (int el = 0; el < EL; ++el) sim.elOyna();
  EXPECT_GT(gozcu.yapilan, 0) << "no hand dealt seat 4 the twin";
  EXPECT_LT(gozcu.yapilan, 1000) << "seat 4 declared without the twin";
  EXPECT_EQ(gozcu.kacan, 0) << "seat 4 acted without declaring the twin it held";
  EXPECT_EQ(sim.sayac().gosterge[4], gozcu.yapilan);
}

}  // namespace
}  // namespace kelvora::sim
