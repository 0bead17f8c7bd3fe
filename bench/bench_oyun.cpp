// The game's hot paths under Google Benchmark: a computer seat's decision, the hand
// analysis alone, the human's finish check and the rack's two arranging commands, each timed over the whole
// committed input file (one call per input, reported per call), and whole hands with and without the checks
// of --check.

#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/ornekler.h"
#include "computer/bilgisayar.h"
#include "computer/usta.h"
#include "rack/raf.h"
#include "sim/denetci.h"
#include "sim/simulasyon.h"

namespace kelvora::bench {
namespace {

/// A table as the program's start leaves it (names, palette, scores), without observers.
struct SessizMasa {
  sim::Simulasyon s{1};
  Masa& m = s.m;
  SessizMasa() { m.olay = nullptr; }
};

/// Reports the time per call of a pass over n inputs, and the calls per second.
void cagriBasina(benchmark::State& st, size_t n) {
  st.SetItemsProcessed(static_cast<int64_t>(st.iterations() * n));
  st.counters["per_call"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

/// The inputs of one kind, or an error on the benchmark when the file lacks them.
template <typename T>
bool varMi(benchmark::State& st, const std::vector<T>& v, int beklenen) {
  if (static_cast<int>(v.size()) == beklenen) return true;
  st.SkipWithError("bench/ornekler.txt does not hold the inputs it should");
  return false;
}

// Putting a decision's hand and lists on the table: part of every decision measured below.
void BM_KararKurulumu(benchmark::State& st) {
  const auto& ornek = dosyadakiler().kararlar;
  if (!varMi(st, ornek, KARAR_SAYISI)) return;
  SessizMasa t;
  for (auto _ : st) {
    for (const Karar& k : ornek) {
      kur(t.m, k);
      benchmark::ClobberMemory();
    }
  }
  cagriBasina(st, ornek.size());
}
BENCHMARK(BM_KararKurulumu);

// One computer decision: take from the left or not, then the arrangement, the discard
// choice and, now and then, the finish.
void BM_BilgisayarKarari(benchmark::State& st) {
  const auto& ornek = dosyadakiler().kararlar;
  if (!varMi(st, ornek, KARAR_SAYISI)) return;
  SessizMasa t;
  for (auto _ : st) {
    for (const Karar& k : ornek) {
      kur(t.m, k);
      benchmark::DoNotOptimize(solalkon(t.m, k.oyuncu, k.yert));
      elkontrol(t.m, k.oyuncu);
      benchmark::ClobberMemory();
    }
  }
  cagriBasina(st, ornek.size());
}
BENCHMARK(BM_BilgisayarKarari);

// The same decision by an Usta seat, on the same inputs. The inputs keep no discards, so
// every tile not held counts as live.
void BM_UstaKarari(benchmark::State& st) {
  const auto& ornek = dosyadakiler().kararlar;
  if (!varMi(st, ornek, KARAR_SAYISI)) return;
  SessizMasa t;
  t.m.usta = {false, true, true, true, true};
  for (auto _ : st) {
    for (const Karar& k : ornek) {
      kur(t.m, k);
      benchmark::DoNotOptimize(solalkon(t.m, k.oyuncu, k.yert));
      elkontrol(t.m, k.oyuncu, ustaKarari);
      benchmark::ClobberMemory();
    }
  }
  cagriBasina(st, ornek.size());
}
BENCHMARK(BM_UstaKarari);

void BM_ElCozumle(benchmark::State& st) {
  const auto& ornek = dosyadakiler().kararlar;
  if (!varMi(st, ornek, KARAR_SAYISI)) return;
  for (auto _ : st)
    for (const Karar& k : ornek) benchmark::DoNotOptimize(elcozumle(k.el, k.okeytas));
  cagriBasina(st, ornek.size());
}
BENCHMARK(BM_ElCozumle);

void BM_InsanBitis(benchmark::State& st) {
  const auto& ornek = dosyadakiler().raflar;
  if (!varMi(st, ornek, RAF_SAYISI)) return;
  for (auto _ : st)
    for (const Raf& r : ornek) benchmark::DoNotOptimize(insanbitis(r.yuvalar, r.dusen, r.okeytas));
  cagriBasina(st, ornek.size());
}
BENCHMARK(BM_InsanBitis);

// Seri Diz's exact search and Çift Diz on seat 4's racks: a command the player gives by
// hand, so the first thousand racks of the file say enough.
constexpr size_t DIZ_RAFI = 1000;

template <auto dizilis>
void BM_Diz(benchmark::State& st) {
  const auto& ornek = dosyadakiler().raflar;
  if (!varMi(st, ornek, RAF_SAYISI)) return;
  for (auto _ : st)
    for (size_t i = 0; i < DIZ_RAFI; ++i)
      benchmark::DoNotOptimize(dizilis(ornek[i].yuvalar, ornek[i].okeytas));
  cagriBasina(st, DIZ_RAFI);
}
BENCHMARK(BM_Diz<seriDizilis>)->Name("BM_SeriDiz")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Diz<ciftDizilis>)->Name("BM_CiftDiz");

// One whole hand without pauses: the deal command, every turn, the end; games run on.
void BM_BirEl(benchmark::State& st) {
  sim::Simulasyon s(ORNEK_TOHUMU);
  for (auto _ : st) s.elOyna();
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_BirEl);

// One whole hand with the Usta rules at every seat.
void BM_BirElUsta(benchmark::State& st) {
  sim::Simulasyon s(ORNEK_TOHUMU);
  s.m.usta = {false, true, true, true, true};
  for (auto _ : st) s.elOyna();
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_BirElUsta);

// The same with the invariant checks of kelvora-sim --check after every step.
void BM_BirElDenetimli(benchmark::State& st) {
  sim::Simulasyon s(ORNEK_TOHUMU);
  sim::Denetci denetci;
  s.denetciEkle(denetci);
  for (auto _ : st) s.elOyna();
  st.SetItemsProcessed(st.iterations());
}
BENCHMARK(BM_BirElDenetimli);

}  // namespace
}  // namespace kelvora::bench
