// Whole hands with the real turn cycle: the human draws and throws the drawn tile back,
// the three computer seats play by their rules. Every tile stays accounted for, every
// computer finish keeps a finished hand after its discard, and the seats' lists outlive
// the hand.

#include "computer/bilgisayar_test.h"
#include "flow/akis_test.h"

namespace kelvora {
namespace {

using namespace test;

struct Gozcu : SayimGozcusu {
  int bitisler = 0, yerBitti = 0, duzenlemeler = 0;
  bool listelerVar = false;
  std::array<std::array<Kod, 36>, 5> beklenen{};
  std::array<std::array<Kod, 16>, 5> bostaslar{};

  void arranged(const Masa& m, int p, const El& once) override {
    ++duzenlemeler;
    EXPECT_EQ(elSayimi(m.eller[p]), elSayimi(once)) << "seat " << p << " changed its tiles";
  }
  void finished(const Masa& m, int p, BitisTuru tur, int, const Kod& tas) override {
    ++bitisler;
    EXPECT_NE(p, 4);
    EXPECT_EQ(tas, m.eller[p][15]) << "a computer seat lays down its slot 15";
    EXPECT_TRUE(bitisTutar(m.eller[p], m.okeytas))
        << bitisAdi(tur) << " finish of seat " << p << " keeps no finished hand: " << listeYazisi(m.eller[p]);
    const Dizi set = siraliSet();
    EXPECT_EQ(masadakiler(m), say(Dizi(set.begin() + 1, set.end())));
  }
  void pileOut(const Masa&) override { ++yerBitti; }
  void dealt(const Masa& m) override {
    if (listelerVar) {
      EXPECT_EQ(m.beklenen, beklenen) << "a deal cleared the waited-for lists";
      EXPECT_EQ(m.bostaslar, bostaslar) << "a deal cleared the loose lists";
    }
    SayimGozcusu::dealt(m);
  }
  void elBitti(const Masa& m) {
    listelerVar = true;
    beklenen = m.beklenen;
    bostaslar = m.bostaslar;
  }
};

struct TamElTest : AkisTest {
  Gozcu gozcu;

  // Draw, then highlight the slot the drawn tile went to and drop it on the discard spot.
  // Dealt fifteen as the first player, he throws his fifteenth dealt tile (slot 14).
  void insanOynar() {
    int s = RAF_YUVASI - 1;
    if (m.eller[4][15].empty()) {
      while (s >= 0 && !m.kendi[s].yazi.empty()) --s;
      ASSERT_GE(s, 0);
      yertasCiftTik(m);
      if (!m.oyunda) return;
    } else {
      s = 14;
    }
    ASSERT_EQ(kodu(m.kendi[s]), m.eller[4][15]);
    vurgula(s);
    const int atsayi = m.atsayi[4];
    attasBirak(m, 1);
    if (!m.oyunda) return;
    ASSERT_EQ(m.atsayi[4], atsayi + 1) << "the human's discard was refused";
    ASSERT_EQ(m.sira, 4);
  }
};

TEST_F(TamElTest, HandsEndByAFinishOrByThePile) {
  for (unsigned tohum = 1; tohum <= 6; ++tohum) {
    SCOPED_TRACE("seed " + std::to_string(tohum));
    port = RecordingPlatform(tohum);
    port.keepLog = false;
    m.olay = &gozcu;
    formyukle(m);
    for (int el = 0; el < 8; ++el) {
      tusbasildi(m, TUS_F2);
      for (int tur = 0; m.oyunda; ++tur) {
        ASSERT_LT(tur, 60) << "a hand must end";
        ASSERT_EQ(m.sira, 4);
        insanOynar();
        if (HasFailure()) return;
      }
      gozcu.elBitti(m);
    }
  }
  EXPECT_GT(gozcu.bitisler, 0) << "no computer seat finished";
  EXPECT_GT(gozcu.yerBitti, 0) << "no hand ran out of pile";
  EXPECT_GT(gozcu.duzenlemeler, 1000);
}

}  // namespace
}  // namespace kelvora
