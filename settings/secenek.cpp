// The options dialog's behaviour.

#include "settings/secenek.h"

#include <cassert>
#include <optional>

#include "settings/ayar.h"
#include "settings/renk.h"

namespace kelvora {

// Counted as the Qt name box counts: a character beyond the basic plane takes two places.
std::string isimKutusuna(const std::string& isim) {
  int sutun = 0;
  for (size_t i = 0; i < isim.size(); ++i) {
    const auto c = static_cast<unsigned char>(isim[i]);
    if ((c & 0xC0) == 0x80) continue;  // UTF-8 continuation byte
    sutun += c >= 0xF0 ? 2 : 1;
    if (sutun > ISIM_UZUNLUGU) return isim.substr(0, i);
  }
  return isim;
}

SecenekModel::SecenekModel(Masa& m) : m_(m) {
  ayaryukle(m_);
  secenekdoldur();
  kaydetAcik_ = false;
}

void SecenekModel::secenekdoldur() {
  for (int i = 1; i <= ISIM_SAYISI; ++i) {
    yuklenen_[i] = m_.isimler[i];
    isimler_[i] = isimKutusuna(yuklenen_[i]);
  }
  for (int i = 0; i < HARF_RENGI_SAYISI; ++i) kutular_[i].yazi = std::string(KUTU_YAZISI);
  renkleriDoldur();
  bildirim_ = bildirimOku(*m_.port);
  gruplar_ = m_.gruplariGoster;
  zorluk_ = m_.usta[1] ? Zorluk::Usta : Zorluk::Kahvehane;
}

void SecenekModel::renkleriDoldur() {
  const int32_t artalan = m_.renkler[ARTALAN_RENGI];
  for (int i = 1; i <= HARF_RENGI_SAYISI; ++i)
    kutular_[i - 1] = {kutular_[i - 1].yazi, m_.renkler[i], artalan};
  kutular_[ARTALAN_KUTUSU].onrenk = kutular_[ARTALAN_KUTUSU].arkarenk = artalan;
}

void SecenekModel::isimDegisti(int i, const std::string& yazi) {
  assert(i >= 1 && i <= ISIM_SAYISI);
  isimler_[i] = isimKutusuna(yazi);
  kaydetAcik_ = true;
}

void SecenekModel::bildirimDegisti(Bildirim b) {
  bildirim_ = b;
  kaydetAcik_ = true;
}

void SecenekModel::gruplarDegisti(bool acik) {
  gruplar_ = acik;
  kaydetAcik_ = true;
}

void SecenekModel::renksifirla() {
  for (int i = 1; i <= RENK_SAYISI; ++i) m_.renkler[i] = VARSAYILAN_RENKLER[i];
  renkleriDoldur();
  kaydetAcik_ = true;
}

void SecenekModel::zorlukSecildi(Zorluk z) {
  if (z == zorluk_) return;
  zorluk_ = z;
  kaydetAcik_ = true;
}

bool SecenekModel::renkKullaniliyor(int32_t renk, int haric) const {
  for (int j = 0; j < KUTU_SAYISI; ++j)
    if (j != haric && kutular_[j].onrenk == renk) return true;
  return false;
}

// A confirmed black reads as no colour: black comes back only through "Renkleri Sıfırla".
void SecenekModel::kutuTikla(int index, const std::function<void()>& renkSecimi) {
  assert(index >= 0 && index < KUTU_SAYISI);
  for (int k = 0; k < BILESEN_SAYISI; ++k) m_.rgbdeger[k] = bileseni(kutular_[index].onrenk, k);
  m_.secrenk = 0;  // a chooser that gives no answer gives no colour
  renkSecimi();
  const int32_t secilen = m_.secrenk;
  if (secilen == 0) return;
  // The face swatch's text colour is the face colour, so one test keeps all five apart.
  if (renkKullaniliyor(secilen, index)) {
    mesaj(RENK_SECILI, SIMGE_BILGI);
    return;
  }
  if (index == ARTALAN_KUTUSU) {
    for (auto& k : kutular_) k.arkarenk = secilen;
  }
  kutular_[index].onrenk = secilen;
  kaydetAcik_ = true;
}

std::array<SecenekModel::Ayar, SecenekModel::AYAR_SAYISI> SecenekModel::yazilacaklar() const {
  std::array<Ayar, AYAR_SAYISI> a;
  const std::string isim(BOLUM_ISIM), renk(BOLUM_RENK);
  for (int i = 1; i <= ISIM_SAYISI; ++i) a[i - 1] = {isim, std::to_string(i), yazilacakIsim(i)};
  for (int i = 1; i <= HARF_RENGI_SAYISI; ++i)
    a[ISIM_SAYISI + i - 1] = {renk, std::to_string(i), std::to_string(kutular_[i - 1].onrenk)};
  a[ISIM_SAYISI + RENK_SAYISI - 1] = {renk, std::to_string(ARTALAN_RENGI),
                                      std::to_string(kutular_[ARTALAN_KUTUSU].arkarenk)};
  const int pencere = ISIM_SAYISI + RENK_SAYISI;  // the sections after the names and colours
  a[pencere] = {std::string(BOLUM_PENCERE), std::string(ANAHTAR_BILDIRIM), bildirimYazisi(bildirim_)};
  a[pencere + 1] = {std::string(BOLUM_GORUNUM), std::string(ANAHTAR_GRUPLAR),
                    std::string(gruplarYazisi(gruplar_))};
  a[pencere + 2] = {std::string(BOLUM_OYUN), std::string(ANAHTAR_ZORLUK), std::string(zorlukYazisi(zorluk_))};
  return a;
}

const std::string& SecenekModel::yazilacakIsim(int i) const {
  return isimler_[i] == isimKutusuna(yuklenen_[i]) ? yuklenen_[i] : isimler_[i];
}

/// The text ayaryukle would take for a key that is not stored.
std::string SecenekModel::varsayilan(int sira) {
  if (sira < ISIM_SAYISI) return std::string(VARSAYILAN_ISIMLER[sira + 1]);
  if (sira < ISIM_SAYISI + RENK_SAYISI) return std::to_string(VARSAYILAN_RENKLER[sira - ISIM_SAYISI + 1]);
  if (sira == ISIM_SAYISI + RENK_SAYISI) return bildirimYazisi(VARSAYILAN_BILDIRIM);
  if (sira == ISIM_SAYISI + RENK_SAYISI + 1) return std::string(gruplarYazisi(VARSAYILAN_GRUPLAR));
  return std::string(zorlukYazisi(VARSAYILAN_ZORLUK));
}

// A store that cannot be written keeps "Kaydet" enabled and says why, so a failed save
// never looks like a done one. A store may also keep the writes it could not flush where
// later reads see them (QSettings does), so the old texts are written back: the table,
// reloaded when the dialog closes, then shows what is really stored.
bool SecenekModel::kaydet() {
  for (int i = 1; i <= ISIM_SAYISI; ++i) {
    if (isimler_[i].empty()) {
      mesaj(BOS_ISIM, SIMGE_HATA);
      return false;
    }
  }
  const auto yeni = yazilacaklar();
  std::array<std::optional<std::string>, AYAR_SAYISI> eski;
  for (int i = 0; i < AYAR_SAYISI; ++i) eski[i] = m_.port->readSetting(yeni[i].bolum, yeni[i].anahtar);
  for (const auto& a : yeni) m_.port->writeSetting(a.bolum, a.anahtar, a.deger);
  std::string neden;
  if (!m_.port->flushSettings(neden)) {
    for (int i = 0; i < AYAR_SAYISI; ++i)
      m_.port->writeSetting(yeni[i].bolum, yeni[i].anahtar, eski[i].value_or(varsayilan(i)));
    mesaj(std::string(KAYIT_HATASI) + neden, SIMGE_HATA);
    return false;
  }
  kaydetAcik_ = false;
  return true;
}

void SecenekModel::mesaj(std::string_view metin, Simge simge) {
  m_.port->messageBox(std::string(metin), simge, std::string(OKEY_BASLIGI));
}

}  // namespace kelvora
