// The window's section of the store: its size and the notice mode.

#include <charconv>
#include <string>

#include "settings/ayar.h"

namespace kelvora {

namespace {

std::optional<std::string> oku(Platform& port, std::string_view anahtar) {
  return port.readSetting(std::string(BOLUM_PENCERE), std::string(anahtar));
}

/// A whole number 1..EN_BUYUK_PENCERE written in decimal digits only.
std::optional<int> kenar(std::string_view metin) {
  int deger = 0;
  const auto [son, hata] = std::from_chars(metin.data(), metin.data() + metin.size(), deger);
  if (hata != std::errc() || son != metin.data() + metin.size() || metin.empty() || metin[0] == '-')
    return std::nullopt;
  if (deger < 1 || deger > EN_BUYUK_PENCERE) return std::nullopt;
  return deger;
}

}  // namespace

Bildirim bildirimOku(Platform& port) {
  const auto metin = oku(port, ANAHTAR_BILDIRIM);
  if (metin && *metin == BILDIRIM_YAZILARI[static_cast<size_t>(Bildirim::Masada)]) return Bildirim::Masada;
  if (metin && *metin == BILDIRIM_YAZILARI[static_cast<size_t>(Bildirim::Kutu)]) return Bildirim::Kutu;
  return VARSAYILAN_BILDIRIM;
}

std::string bildirimYazisi(Bildirim b) {
  return std::string(BILDIRIM_YAZILARI[static_cast<size_t>(b)]);
}

std::optional<PencereBoyutu> pencereBoyutuOku(Platform& port) {
  const auto metin = oku(port, ANAHTAR_BOYUT);
  if (!metin) return std::nullopt;
  const size_t x = metin->find('x');
  if (x == std::string::npos) return std::nullopt;
  const auto g = kenar(std::string_view(*metin).substr(0, x));
  const auto y = kenar(std::string_view(*metin).substr(x + 1));
  if (!g || !y) return std::nullopt;
  return PencereBoyutu{*g, *y};
}

void pencereBoyutuYaz(Platform& port, PencereBoyutu b) {
  port.writeSetting(std::string(BOLUM_PENCERE), std::string(ANAHTAR_BOYUT),
                    std::to_string(b.genislik) + "x" + std::to_string(b.yukseklik));
  std::string neden;
  port.flushSettings(neden);
}

// Counted in characters, not bytes: a cut never splits a letter.
std::string isimSiniri(const std::string& isim) {
  int harf = 0;
  for (size_t i = 0; i < isim.size(); ++i) {
    if ((static_cast<unsigned char>(isim[i]) & 0xC0) == 0x80) continue;  // UTF-8 continuation byte
    if (++harf > EN_UZUN_ISIM) return isim.substr(0, i);
  }
  return isim;
}

}  // namespace kelvora
