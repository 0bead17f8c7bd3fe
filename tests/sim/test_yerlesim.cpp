// Seat 4's finish through the human's drop in whole games: every finish of seat 4 stands
// on the rack as the human's check accepts it, and lays down the tile the computer rules
// chose for it.

#include <gtest/gtest.h>

#include "rack/raf.h"
#include "sim/simulasyon.h"
#include "table/tas.h"

namespace kelvora::sim {
namespace {

/// At every finish of seat 4, judges the rack as the drop found it: the highlighted tile
/// laid down, the rest read by the human's check.
struct BitisGozcusu : Olaylar {
  int rafta = 0, gecmeyen = 0, yanlisMiktar = 0, baskaTas = 0;
  void finished(const Masa& m, int p, BitisTuru tur, int miktar, const Kod& tas) override {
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
    // The arrangement leaves a normal finish's tile in slot 15; an okey finish lays the okey down.
    baskaTas += tas != (tur == BitisTuru::Okey ? m.okeytas : m.eller[INSAN][ONBESINCI]);
  }
};

TEST(Yerlesim, EveryFinishOfSeatFourGoesThroughTheDrop) {
  Simulasyon sim(3);
  Denetci denetci;
  sim.denetciEkle(denetci);
  BitisGozcusu gozcu;
  sim.gozlemciEkle(gozcu);
  for (int el = 0; el < 300; ++el) ASSERT_NO_THROW(sim.elOyna()) << "hand " << el + 1;
  const Sayac& s = sim.sayac();
  const int64_t bitisler = s.bitis[INSAN][0] + s.bitis[INSAN][1];
  EXPECT_GT(bitisler, 20);
  EXPECT_EQ(gozcu.rafta, bitisler);
  EXPECT_EQ(gozcu.gecmeyen, 0);
  EXPECT_EQ(gozcu.yanlisMiktar, 0) << "the drop paid another amount than the computer rule";
  EXPECT_EQ(gozcu.baskaTas, 0) << "the drop laid down another tile than the computer rule chose";
}

}  // namespace
}  // namespace kelvora::sim
