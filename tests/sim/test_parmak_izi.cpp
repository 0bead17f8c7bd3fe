// The second fingerprint seed (sim/fingerprints.txt) is there for what it reaches: hands
// where a long run lends an end tile to a pair, and finishes with the okey. This test
// keeps that true when the rules change and the fingerprints are written anew.

#include <gtest/gtest.h>

#include <cstdlib>

#include "computer/bilgisayar.h"
#include "sim/simulasyon.h"

namespace kelvora::sim {
namespace {

constexpr uint64_t IKINCI_TOHUM = 2;  ///< as in sim/fingerprints.txt
constexpr int IKINCI_EL = 300;

/// Counts the arrangements in which a set took a tile that a run of its colour had to give
/// up: the hand holds that tile once, and a run of four or more of the colour ends right
/// beside its number. Runs take every falling stretch first, so only the lending step can
/// have moved the tile from the run's end into the set (with lending switched off in the
/// analysis, this counts none).
struct OduncSayaci : Olaylar {
  int odunc = 0;
  int okeyBitis = 0;

  void arranged(const Masa& m, int, const std::array<Kod, 16>& once) override {
    const Cozumleme c = elcozumle(once, m.okeytas);
    for (int n = 1; n <= SAYI_ADEDI; ++n) {
      if (c.perler[n].n < EN_KISA_GRUP) continue;
      for (int i = 0; i < c.perler[n].n; ++i)
        if (oduncAlindi(m, once, c, c.perler[n].rakam(i), n)) ++odunc;
    }
  }
  void finished(const Masa&, int, BitisTuru tur, int, const Kod&) override {
    okeyBitis += tur == BitisTuru::Okey;
  }

  static bool oduncAlindi(const Masa& m, const std::array<Kod, 16>& el, const Cozumleme& c, int col, int n) {
    const Kod kod = kodYap(col, n);
    int adet = 0;
    for (int s = 1; s <= EL_ADEDI; ++s)
      if (el[s] != m.okeytas && yuz(el[s], m.okeytas) == kod) ++adet;
    if (adet != 1) return false;
    for (int r = 1; r <= c.kosuSayisi[col]; ++r) {
      const Kosu& k = c.kosular[col][r];
      if (k.uzunluk < UZUN_KOSU - 1) continue;
      // A wrapped run (1, 13, 12, ...) has its 1 beside the 13: no end there for a 2.
      const bool sarmal = k.sayi(1) == 1 && k.sayi(2) == SAYI_ADEDI;
      if (!sarmal && std::abs(k.sayi(1) - n) == 1) return true;
      if (std::abs(k.sayi(k.uzunluk) - n) == 1) return true;
    }
    return false;
  }
};

TEST(ParmakIzi, TheSecondSeedLendsAndFinishesWithTheOkey) {
  Simulasyon sim(IKINCI_TOHUM);
  OduncSayaci sayac;
  sim.gozlemciEkle(sayac);
  for (int el = 0; el < IKINCI_EL; ++el) sim.elOyna();
  EXPECT_GT(sayac.odunc, 0) << "no run lent an end tile to a pair";
  EXPECT_GT(sayac.okeyBitis, 0) << "no hand finished with the okey";
  EXPECT_GT(sim.sayac().bitis[4][1], 0) << "seat 4 never finished with the okey";
}

}  // namespace
}  // namespace kelvora::sim
