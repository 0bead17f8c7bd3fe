// The computer rules on seat 4, one human action a call. The window's --watch shows one
// step at a time, so a step must be one action: the tile seat 4 lays down is highlighted
// before the step that drops it, a take or draw is a step of its own, and a step says true
// exactly when it handed the turn on.

#include <gtest/gtest.h>

#include <string>

#include "flow/akis.h"
#include "oto/otomatik.h"
#include "rack/raf.h"
#include "table/recording_platform.h"
#include "table/tas.h"

namespace kelvora {
namespace {

/// What one step did at the table, from the table's own events.
struct AdimGozcusu : Olaylar, OtomatikGozcusu {
  int alma = 0;     ///< seat 4 took or drew
  int birakma = 0;  ///< seat 4 discarded or finished
  int bitis = 0;    ///< a hand ended: a finish by anyone, or the last pile tile
  Kod birakilan;    ///< the tile seat 4 laid down

  void yeniAdim() { alma = birakma = bitis = 0, birakilan.clear(); }
  void took(const Masa&, int p, const Kod&) override { alma += p == INSAN; }
  void drew(const Masa&, int p, const Kod&) override { alma += p == INSAN; }
  void discarded(const Masa&, int p, const Kod& t) override {
    if (p == INSAN && birakma++ == 0) birakilan = t;
  }
  void finished(const Masa&, int p, BitisTuru, int, const Kod& t) override {
    ++bitis;
    if (p == INSAN && birakma++ == 0) birakilan = t;
  }
  void pileOut(const Masa&) override { ++bitis; }
};

struct OtomatikTest : ::testing::Test {
  RecordingPlatform port{17};
  Masa m;
  AdimGozcusu gozcu;
  Otomatik otomatik{m, &gozcu};

  OtomatikTest() {
    port.keepLog = false;
    m.port = &port;
    m.olay = &gozcu;
    formyukle(m);
  }

  /// The code on the highlighted rack slot, "" when none is highlighted.
  Kod isaretli() const {
    const int s = seciliyuva(m);
    return s < 0 ? Kod() : gosterilen(m, m.kendi[s]);
  }
};

TEST_F(OtomatikTest, EachStepIsOneActionAndOnlyTheLastOfATurnHandsItOn) {
  int adimlar = 0, birakmalar = 0;
  for (int el = 1; el <= 150; ++el) {
    dagitkomutu(m);
    while (m.oyunda) {
      ASSERT_EQ(m.sira, INSAN) << "hand " << el;
      const Kod onceki = isaretli();
      const int atsayi = m.atsayi[INSAN];
      gozcu.yeniAdim();
      const bool bitti = otomatik.adim();
      ++adimlar;
      SCOPED_TRACE("hand " + std::to_string(el) + ", step " + std::to_string(adimlar));
      EXPECT_LE(gozcu.alma + gozcu.birakma, 1) << "a take and a lay-down in one step";
      if (gozcu.birakma == 1) {
        ++birakmalar;
        EXPECT_EQ(gozcu.birakilan, onceki) << "the tile laid down was not highlighted before its step";
      }
      // The turn passes with a discard (the computer seats play inside it) or the hand's end.
      const bool devretti = m.atsayi[INSAN] > atsayi || gozcu.bitis > 0;
      EXPECT_EQ(bitti, devretti);
      if (!bitti) {
        EXPECT_TRUE(m.oyunda);
        EXPECT_EQ(m.sira, INSAN);
      }
    }
  }
  EXPECT_GT(birakmalar, 1000) << "the hands gave the check something to judge";
}

// Between hands there is nothing for seat 4 to do: the window deals then instead.
TEST_F(OtomatikTest, RefusesToActBetweenHands) {
  EXPECT_THROW(otomatik.adim(), OtomatikHatasi) << "before the first deal";
  dagitkomutu(m);
  while (m.oyunda) otomatik.oyna();
  EXPECT_THROW(otomatik.adim(), OtomatikHatasi) << "after the hand ended";
}

}  // namespace
}  // namespace kelvora
