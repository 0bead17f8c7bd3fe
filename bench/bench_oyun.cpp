// The game's hot paths under Google Benchmark: a computer seat's decision, the hand
// analysis alone, the human's finish check and one whole hand. Inputs come from
// seeded simulated play, cycled through so no single hand is measured alone.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/ornekler.h"
#include "computer/bilgisayar.h"
#include "rack/raf.h"
#include "sim/simulasyon.h"

namespace kelvora::bench {
namespace {

/// The next sample, round and round.
template <typename T>
const T& sonraki(const std::vector<T>& v, size_t& i) {
  const T& x = v[i];
  if (++i == v.size()) i = 0;
  return x;
}

/// A table as the program's start leaves it (names, palette, scores), without observers.
struct SessizMasa {
  sim::Simulasyon s{1};
  Masa& m = s.m;
  SessizMasa() { m.olay = nullptr; }
};

// Putting a decision's hand and lists on the table: part of every decision measured below.
void BM_KararKurulumu(benchmark::State& st) {
  static const auto ornek = kararlar();
  SessizMasa t;
  size_t i = 0;
  for (auto _ : st) {
    kur(t.m, sonraki(ornek, i));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_KararKurulumu);

// One computer decision: take from the left or not, then the arrangement, the discard
// choice and, now and then, the finish.
void BM_BilgisayarKarari(benchmark::State& st) {
  static const auto ornek = kararlar();
  SessizMasa t;
  size_t i = 0;
  for (auto _ : st) {
    const Karar& k = sonraki(ornek, i);
    kur(t.m, k);
    benchmark::DoNotOptimize(solalkon(t.m, k.oyuncu, k.yert));
    elkontrol(t.m, k.oyuncu);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BilgisayarKarari);

void BM_ElCozumle(benchmark::State& st) {
  static const auto ornek = kararlar();
  size_t i = 0;
  for (auto _ : st) {
    const Karar& k = sonraki(ornek, i);
    benchmark::DoNotOptimize(elcozumle(k.el, k.okeytas));
  }
}
BENCHMARK(BM_ElCozumle);

void BM_InsanBitis(benchmark::State& st) {
  static const auto ornek = raflar();
  size_t i = 0;
  for (auto _ : st) {
    const Raf& r = sonraki(ornek, i);
    benchmark::DoNotOptimize(insanbitis(r.yuvalar, r.dusen, r.okeytas));
  }
}
BENCHMARK(BM_InsanBitis);

// One whole hand without pauses: the deal command, every turn, the end; games run on.
void BM_BirEl(benchmark::State& st) {
  sim::Simulasyon s(ORNEK_TOHUMU);
  for (auto _ : st) s.elOyna();
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_BirEl);

}  // namespace
}  // namespace kelvora::bench
