// ayaryukle and the colour texts of the settings store.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "settings/ayar.h"

namespace kelvora {

namespace {

/// A stored colour: a whole decimal number 0..0xFFFFFF, nothing else. nullopt otherwise.
std::optional<int32_t> renkMetni(std::string_view metin) {
  if (metin.empty()) return std::nullopt;
  int64_t deger = 0;
  for (const char c : metin) {
    if (c < '0' || c > '9') return std::nullopt;
    deger = deger * 10 + (c - '0');
    if (deger > EN_BUYUK_RENK) return std::nullopt;  // also keeps long texts from overflowing
  }
  return static_cast<int32_t>(deger);
}

/// The four letter colours and the face colour are pairwise different.
bool renklerAyri(const std::array<int32_t, 6>& renkler) {
  for (int i = 1; i <= RENK_SAYISI; ++i)
    for (int j = i + 1; j <= RENK_SAYISI; ++j)
      if (renkler[i] == renkler[j]) return false;
  return true;
}

}  // namespace

// ayaryukle: every call starts from the defaults, so unsaved changes are dropped
void ayaryukle(Masa& m) {
  for (int i = 1; i <= ISIM_SAYISI; ++i) {
    m.isimler[i] = std::string(VARSAYILAN_ISIMLER[i]);
    // A stored name is taken as it is, also empty or longer than the dialog allows, up to a bound.
    if (auto isim = m.port->readSetting(std::string(BOLUM_ISIM), std::to_string(i)))
      m.isimler[i] = isimSiniri(*isim);
  }
  m.renkler = VARSAYILAN_RENKLER;
  for (int i = 1; i <= RENK_SAYISI; ++i) {
    const auto metin = m.port->readSetting(std::string(BOLUM_RENK), std::to_string(i));
    if (!metin) continue;
    if (const auto renk = renkMetni(*metin)) m.renkler[i] = *renk;
  }
  // Two letters in one colour make tasbul read one as the other, and a letter in the face
  // colour cannot be seen: such a palette (a hand-edited file) gives way to the defaults.
  if (!renklerAyri(m.renkler)) m.renkler = VARSAYILAN_RENKLER;
  const auto gruplar = m.port->readSetting(std::string(BOLUM_GORUNUM), std::string(ANAHTAR_GRUPLAR));
  m.gruplariGoster = gruplar ? gruplarOku(*gruplar) : VARSAYILAN_GRUPLAR;
  const auto zorluk = m.port->readSetting(std::string(BOLUM_OYUN), std::string(ANAHTAR_ZORLUK));
  zorlukUygula(m, zorluk ? zorlukOku(*zorluk) : VARSAYILAN_ZORLUK);
}

void zorlukUygula(Masa& m, Zorluk z) {
  for (int p = 1; p < INSAN; ++p) m.usta[p] = z == Zorluk::Usta;
}

}  // namespace kelvora
