#pragma once
// OlayZinciri: one observer slot of the table, fanned out to several observers
// (the summary counters, the trace, the invariant checks), called in the order added.

#include <array>
#include <cassert>
#include <string>

#include "table/masa.h"
#include "table/olaylar.h"

namespace kelvora::sim {

class OlayZinciri : public Olaylar {
 public:
  static constexpr int EN_COK = 4;  ///< observers one chain holds

  /// Adds an observer after those already added.
  void ekle(Olaylar* o) {
    assert(o != nullptr && sayi_ < EN_COK);
    hepsi_[sayi_++] = o;
  }

  void dealt(const Masa& m) override {
    for (int i = 0; i < sayi_; ++i) hepsi_[i]->dealt(m);
  }
  void declared(const Masa& m, int p) override {
    for (int i = 0; i < sayi_; ++i) hepsi_[i]->declared(m, p);
  }
  void took(const Masa& m, int p, const Kod& t) override {
    for (int i = 0; i < sayi_; ++i) hepsi_[i]->took(m, p, t);
  }
  void drew(const Masa& m, int p, const Kod& t) override {
    for (int i = 0; i < sayi_; ++i) hepsi_[i]->drew(m, p, t);
  }
  void arranged(const Masa& m, int p, const std::array<Kod, 16>& once) override {
    for (int i = 0; i < sayi_; ++i) hepsi_[i]->arranged(m, p, once);
  }
  void discarded(const Masa& m, int p, const Kod& t) override {
    for (int i = 0; i < sayi_; ++i) hepsi_[i]->discarded(m, p, t);
  }
  void finished(const Masa& m, int p, BitisTuru tur, int miktar, const Kod& tas) override {
    for (int i = 0; i < sayi_; ++i) hepsi_[i]->finished(m, p, tur, miktar, tas);
  }
  void pileOut(const Masa& m) override {
    for (int i = 0; i < sayi_; ++i) hepsi_[i]->pileOut(m);
  }
  void scored(const Masa& m, int ki, int miktar, int a, int b, bool bitti, int kazanan) override {
    for (int i = 0; i < sayi_; ++i) hepsi_[i]->scored(m, ki, miktar, a, b, bitti, kazanan);
  }

 private:
  std::array<Olaylar*, EN_COK> hepsi_{};
  int sayi_ = 0;
};

}  // namespace kelvora::sim
