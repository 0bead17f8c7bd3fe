// The colour chooser's behaviour.

#include "settings/renk.h"

#include <algorithm>
#include <cassert>

namespace kelvora {

namespace {

int aralikta(int deger) {
  return std::clamp(deger, 0, EN_BUYUK_BILESEN);
}

}  // namespace

// The options dialog always sets the preview after the load, black included, so the
// load does it here at once.
RenkModel::RenkModel(Masa& m) : m_(m) {
  for (int k = 0; k < BILESEN_SAYISI; ++k) bar_[k] = aralikta(m.rgbdeger[k]);
  yaz();
}

void RenkModel::barDegisti(int k, int deger) {
  assert(k >= 0 && k < BILESEN_SAYISI);
  bar_[k] = aralikta(deger);
  yaz();
}

void RenkModel::tamam() {
  m_.secrenk = onizleme_;
}

void RenkModel::vazgec() {
  m_.secrenk = 0;
}

void RenkModel::yaz() {
  onizleme_ = renkYap(bar_[0], bar_[1], bar_[2]);
  for (int k = 0; k < BILESEN_SAYISI; ++k)
    baslik_[k] = std::string(RENK_ADLARI[k + 1]) + std::string(BILESEN_AYRACI) + std::to_string(bar_[k]);
}

}  // namespace kelvora
