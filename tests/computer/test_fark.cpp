// The fast hand analysis and discard decision against the plain reference (referans.cpp),
// on the benchmark inputs and on every decision of many simulated hands: both must give
// the same runs, loose lists, sets, pairs, waited-for tiles, arrangement, discard, loose
// slots and finish, drawing the same numbers.

#include <fstream>
#include <sstream>
#include <string>

#include "bench/ornekler.h"
#include "computer/bilgisayar_test.h"
#include "computer/referans.h"
#include "sim/simulasyon.h"

#ifndef KELVORA_FARK_ELLERI
#define KELVORA_FARK_ELLERI 2000
#endif

namespace kelvora {
namespace {

using namespace test;

/// The same stream of numbers for both sides: each side holds its own copy.
struct Sayilar : RandomSource {
  Rastgele r{20260101};
  double random() override { return r.sayi(); }
  void reseed() override { r.yenile(); }
};

template <size_t N>
std::string liste(const std::array<Kod, N>& a) {
  std::string s;
  for (size_t k = 1; k < N; ++k) s += (k > 1 ? "," : "") + a[k].str();
  return s;
}
template <size_t N>
std::string liste(const std::array<std::string, N>& a) {
  std::string s;
  for (size_t k = 1; k < N; ++k) s += (k > 1 ? "," : "") + a[k];
  return s;
}

template <size_t N, typename T>
bool esit(const std::array<Kod, N>& a, const std::array<T, N>& b) {
  for (size_t k = 1; k < N; ++k)
    if (a[k] != b[k]) return false;
  return true;
}

/// Runs both sides on one decision; "" when they agree, else what differs.
class Karsilastirma {
 public:
  std::string farki(const El& el, const Kod& okeytas, const Kod& alinan, int oo) {
    const Cozumleme c = elcozumle(el, okeytas);
    m_.eller[oo] = el;
    m_.okeytas = okeytas;
    m_.alinan[oo] = alinan;
    const Karar k = bilgisayarKarari(m_, oo, hizli_);
    const referans::Karar y = referans::karar(el, okeytas, alinan, yalin_);
    const referans::Cozum& r = y.cozum;
    std::ostringstream o;
    const auto bak = [&](const char* ne, const std::string& hizli, const std::string& yalin) {
      if (hizli != yalin) o << ne << ": fast '" << hizli << "', reference '" << yalin << "'; ";
    };
    bak("okeys", std::to_string(c.okey), std::to_string(r.okey));
    bak("runs", kosuYazisi(c), referans::kosuYazisi(r));
    bak("runs in order", siraliKosuYazisi(c), referans::kosuYazisi(r));
    bak("loose", bostakiYazisi(c), referans::bostakiYazisi(r));
    bak("sets", perYazisi(c), referans::perYazisi(r));
    bak("pairs", ciftYazisi(c), referans::ciftYazisi(r));
    bak("waited for", beklenenYazisi(c), referans::beklenenYazisi(r));
    bak("finish", std::string(bitisAdi(k.bitis)), std::string(bitisAdi(y.bitis)));
    bak("placed", std::to_string(k.dizilen), std::to_string(y.dizilen));
    if (!esit(m_.eller[oo], y.el)) bak("hand", liste(m_.eller[oo]), liste(y.el));
    if (!esit(m_.dizilis, y.dizilis)) bak("arrangement", liste(m_.dizilis), liste(y.dizilis));
    if (!esit(m_.bostaslar[oo], y.bostaslar)) bak("loose slots", liste(m_.bostaslar[oo]), liste(y.bostaslar));
    if (!esit(m_.beklenen[oo], y.beklenen)) bak("waited-for list", liste(m_.beklenen[oo]), liste(y.beklenen));
    if (o.str().empty()) return "";
    return "hand " + liste(el) + " okey " + okeytas.str() + " taken " + alinan.str() + ": " + o.str();
  }

 private:
  Masa m_;  // no port: the decision needs none
  Sayilar hizli_, yalin_;
};

/// Counts the decisions that differ and keeps the first few.
struct Farklar {
  int karar = 0, fark = 0;
  std::string ilkler;
  void ekle(const std::string& f) {
    ++karar;
    if (f.empty()) return;
    if (++fark <= 5) ilkler += f + "\n";
  }
};

TEST(Fark, TheBenchmarkDecisionsAgreeWithTheReference) {
  std::ifstream dosya(KELVORA_BENCH_ORNEKLER);
  ASSERT_TRUE(dosya) << KELVORA_BENCH_ORNEKLER;
  const bench::Ornekler ornek = bench::oku(dosya);
  ASSERT_EQ(ornek.kararlar.size(), static_cast<size_t>(bench::KARAR_SAYISI));
  Karsilastirma k;
  Farklar f;
  for (const auto& x : ornek.kararlar) f.ekle(k.farki(x.el, x.okeytas, x.alinan, x.oyuncu));
  EXPECT_EQ(f.fark, 0) << f.ilkler;
}

/// Every arrangement of a simulated game, as its seat saw the hand before deciding.
struct Gozcu : Olaylar {
  Karsilastirma k;
  Farklar f;
  void arranged(const Masa& m, int p, const El& once) override {
    f.ekle(k.farki(once, m.okeytas, m.alinan[p], p));
  }
};

// The hands are played in ten games of their own seeds, one test each, so that ctest runs
// them side by side.
constexpr int OYUN = 10;
struct SimulasyonFarki : testing::TestWithParam<int> {};

TEST_P(SimulasyonFarki, EveryDecisionOfSimulatedHandsAgreesWithTheReference) {
  sim::Simulasyon s(static_cast<uint64_t>(GetParam()));
  Gozcu g;
  s.gozlemciEkle(g);
  constexpr int ELLER = KELVORA_FARK_ELLERI / OYUN;
  for (int el = 0; el < ELLER; ++el) s.elOyna();
  EXPECT_GT(g.f.karar, 20 * ELLER) << "every seat's decisions are compared";
  EXPECT_EQ(g.f.fark, 0) << g.f.fark << " of " << g.f.karar << " decisions differ:\n" << g.f.ilkler;
}
INSTANTIATE_TEST_SUITE_P(Fark, SimulasyonFarki, testing::Range(1, OYUN + 1));

}  // namespace
}  // namespace kelvora
