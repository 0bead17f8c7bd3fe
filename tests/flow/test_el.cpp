// Whole hands from a seed: after every step the 106 tiles are all accounted for and the
// rack shows the human's hand. The human draws or takes and discards a tile he may.

#include "flow/akis_test.h"
#include "scoring/puan.h"

namespace kelvora {
namespace {

using test::AkisTest;

struct ElTest : AkisTest {
  test::SayimGozcusu sayim;
  std::mt19937 insan{0};

  /// The human's turn: take or draw, maybe declare, then discard a tile he is allowed to.
  void insanOynar() {
    if (m.eller[4][15].empty()) {
      if (!m.attas[4].yazi.empty() && insan() % 3 == 0)
        attasCiftTik(m, 4);
      else
        yertasCiftTik(m);
      if (!m.oyunda) return;
      test::tasSayimi(m, "after the human's draw or take");
    }
    if (m.gostergebende && !m.gostergeyapildi) {
      const int s = doluYuvaKodu(m.taslar[m.gostergeno]);
      if (s >= 0) {
        birakmayaHazirla(s);
        gostergeBirak(m);
      }
    }
    std::vector<int> adaylar;
    for (int s = 0; s < RAF_YUVASI; ++s)
      if (!m.kendi[s].yazi.empty() && kodu(m.kendi[s]) != m.alinan[4]) adaylar.push_back(s);
    ASSERT_FALSE(adaylar.empty());
    birakmayaHazirla(adaylar[insan() % adaylar.size()]);
    const int atsayi = m.atsayi[4];
    attasBirak(m, 1);
    if (!m.oyunda) return;
    EXPECT_EQ(m.atsayi[4], atsayi + 1) << "the discard was taken";
    EXPECT_EQ(m.sira, 4);
    test::tasSayimi(m, "back at the human's turn");
  }
  int doluYuvaKodu(const std::string& kod) {
    for (int s = 0; s < RAF_YUVASI; ++s)
      if (!m.kendi[s].yazi.empty() && kodu(m.kendi[s]) == kod) return s;
    return -1;
  }
};

TEST_F(ElTest, EveryTileStaysAccountedForThroughWholeHands) {
  for (unsigned tohum : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("seed " + std::to_string(tohum));
    port = RecordingPlatform(tohum);
    port.keepLog = false;
    insan.seed(tohum);
    m.olay = &sayim;
    formyukle(m);
    for (int el = 0; el < 3; ++el) {
      tusbasildi(m, TUS_F2);
      for (int tur = 0; m.oyunda; ++tur) {
        ASSERT_LT(tur, 200) << "a hand must end";
        ASSERT_EQ(m.sira, 4);
        insanOynar();
        if (HasFatalFailure() || HasFailure()) return;
      }
      EXPECT_TRUE(m.mnudagit);
    }
  }
  EXPECT_GT(sayim.adim, 100);
  EXPECT_GT(sayim.alma, 0) << "the hands took from the left too";
}

}  // namespace
}  // namespace kelvora
