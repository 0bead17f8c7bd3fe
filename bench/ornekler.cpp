// Collecting benchmark inputs from simulated play.

#include "bench/ornekler.h"

#include "sim/denetci.h"
#include "sim/simulasyon.h"
#include "table/tas.h"

namespace kelvora::bench {

namespace {

/// Notes each computer decision at the take or draw that followed it: the lists and the
/// left spot are still as the decision saw them, and the arrangement has not run yet.
struct KararToplayici : Olaylar {
  std::vector<Karar>& hedef;
  explicit KararToplayici(std::vector<Karar>& h) : hedef(h) {}

  void not_al(const Masa& m, int p, const Kod& yert) {
    if (p == 4) return;
    Karar k;
    k.oyuncu = p;
    k.yert = yert;
    k.okeytas = m.okeytas;
    k.alinan = m.alinan[p];
    k.el = m.eller[p];
    k.beklenen = m.beklenen[p];
    k.bostaslar = m.bostaslar[p];
    hedef.push_back(std::move(k));
  }
  void took(const Masa& m, int p, const Kod& t) override { not_al(m, p, t); }
  void drew(const Masa& m, int p, const Kod&) override {
    not_al(m, p, gosterilen(m, m.attas[p]));
  }
};

/// Notes seat 4's rack at each of its arrangements: as it stands, then laid out in the arranged order.
struct RafToplayici : Olaylar {
  std::vector<Raf>& hedef;
  explicit RafToplayici(std::vector<Raf>& h) : hedef(h) {}

  void arranged(const Masa& m, int p, const std::array<Kod, 16>&) override {
    if (p != 4) return;
    Raf duran{{}, 0, m.okeytas};
    for (int s = 0; s < RAF_YUVASI; ++s) {
      duran.yuvalar[s] = gosterilen(m, m.kendi[s]);
      if (duran.yuvalar[s] == m.eller[4][15]) duran.dusen = s;
    }
    hedef.push_back(duran);
    Raf dizili{{}, 14, m.okeytas};
    for (int s = 1; s <= 15; ++s) dizili.yuvalar[s - 1] = m.eller[4][s];
    hedef.push_back(dizili);
  }
};

template <typename T, typename Toplayici>
std::vector<T> topla(int adet) {
  std::vector<T> v;
  v.reserve(adet + 2);
  sim::Simulasyon s(ORNEK_TOHUMU);
  Toplayici t(v);
  s.gozlemciEkle(t);
  while (static_cast<int>(v.size()) < adet) s.elOyna();
  v.resize(adet);
  return v;
}

}  // namespace

std::vector<Karar> kararlar(int adet) {
  return topla<Karar, KararToplayici>(adet);
}
std::vector<Raf> raflar(int adet) {
  return topla<Raf, RafToplayici>(adet);
}

void kur(Masa& m, const Karar& k) {
  const int p = k.oyuncu;
  m.eller[p] = k.el;
  m.beklenen[p] = k.beklenen;
  m.bostaslar[p] = k.bostaslar;
  m.alinan[p] = k.alinan;
  m.okeytas = k.okeytas;
  m.sira = p;
  m.oyunda = true;
}

}  // namespace kelvora::bench
