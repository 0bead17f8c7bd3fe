// Seat 4's finish through the human's drop in whole games: every finish of seat 4 stands
// on the rack as the human's check accepts it, but the few the summary counts.

#include <gtest/gtest.h>

#include "rack/raf.h"
#include "sim/simulasyon.h"
#include "table/tas.h"

namespace kelvora::sim {
namespace {

/// At every finish of seat 4, judges the rack as the drop found it: the highlighted tile
/// laid down, the rest read by the human's check.
struct BitisGozcusu : Olaylar {
  int rafta = 0, gecmeyen = 0, yanlisMiktar = 0;
  void finished(const Masa& m, int p, BitisTuru, int miktar, const Kod&) override {
    if (p != INSAN) return;
    std::array<Kod, RAF_YUVASI> raf;
    for (int s = 0; s < RAF_YUVASI; ++s) raf[s] = gosterilen(m, m.kendi[s]);
    const InsanBitis b = insanbitis(raf, birakilanyuva(m), m.okeytas);
    if (!b.bitti) {
      ++gecmeyen;
      return;
    }
    ++rafta;
    yanlisMiktar += b.miktar != miktar;
  }
};

TEST(Yerlesim, EveryFinishOfSeatFourButTheCountedOnesGoesThroughTheDrop) {
  Simulasyon sim(3);
  Denetci denetci;
  sim.denetciEkle(denetci);
  BitisGozcusu gozcu;
  sim.gozlemciEkle(gozcu);
  for (int el = 0; el < 300; ++el) ASSERT_NO_THROW(sim.elOyna()) << "hand " << el + 1;
  const Sayac& s = sim.sayac();
  const int64_t bitisler = s.bitis[INSAN][0] + s.bitis[INSAN][1];
  EXPECT_GT(bitisler, 20);
  EXPECT_EQ(gozcu.rafta, bitisler - s.rafReddi);
  EXPECT_EQ(gozcu.gecmeyen, s.rafReddi) << "a fallback finish shows the hand unlaid";
  EXPECT_EQ(gozcu.yanlisMiktar, 0) << "the drop paid another amount than the computer rule";
  EXPECT_LT(s.rafReddi * 5, bitisler) << "most finishes pass the human's check";
}

}  // namespace
}  // namespace kelvora::sim
