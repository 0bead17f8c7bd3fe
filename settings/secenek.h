#pragma once
// The options dialog "Seçenekler" as plain code: four name boxes, five colour swatches
// (four tile colours and the face colour), "Renkleri Sıfırla", "Kaydet". The Qt dialog
// only shows this model and forwards its events to it.

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "settings/ayar.h"
#include "table/masa.h"

namespace kelvora {

constexpr int ISIM_UZUNLUGU = 7;                ///< a name box holds at most 7 characters
constexpr int KUTU_SAYISI = 5;                  ///< swatches kendi(0..4)
constexpr int ARTALAN_KUTUSU = 4;               ///< kendi(4) shows the face colour
constexpr std::string_view KUTU_YAZISI = "12";  ///< the number on the tile swatches
constexpr std::string_view RENK_SECILI = "Bu renk seçili";
constexpr std::string_view BOS_ISIM = "Boş İsim Olmaz";
constexpr std::string_view KAYIT_HATASI = "Ayarlar kaydedilemedi: ";  ///< followed by the reason

/// A name (UTF-8) cut to what a name box holds: ISIM_UZUNLUGU characters.
std::string isimKutusuna(const std::string& isim);

class SecenekModel {
 public:
  /// The dialog's load: names and colours from the store, "Kaydet" disabled.
  explicit SecenekModel(Masa& m);

  /// Text of name box oyuncuisim(i), i = 1..4.
  const std::string& isim(int i) const { return isimler_[i]; }
  /// Swatch kendi(i), i = 0..4: caption, text colour, back colour.
  const TasGorunum& kutu(int i) const { return kutular_[i]; }
  /// "Kaydet" is enabled.
  bool kaydetAcik() const { return kaydetAcik_; }
  /// "Bildirimler": where a take from the left is announced.
  Bildirim bildirim() const { return bildirim_; }
  /// The check box "Grupları Göster".
  bool gruplar() const { return gruplar_; }
  /// The "Zorluk" choice shown.
  Zorluk zorluk() const { return zorluk_; }

  /// The user edited name box i (1..4).
  void isimDegisti(int i, const std::string& yazi);
  /// renksifirla: "Renkleri Sıfırla", the default palette (the shared one too, at once)
  void renksifirla();
  /// Click on swatch `index` (0..4). `renkSecimi` runs the colour chooser modally: it reads
  /// m.rgbdeger and leaves its answer in m.secrenk (0 for none).
  void kutuTikla(int index, const std::function<void()>& renkSecimi);
  /// The user chose a notice mode in "Bildirimler".
  void bildirimDegisti(Bildirim b);
  /// The user ticked or cleared "Grupları Göster".
  void gruplarDegisti(bool acik);
  /// The user chose a kind of computer seat under "Zorluk".
  void zorlukSecildi(Zorluk z);
  /// "Kaydet": validate and write the store. True when it was stored; the dialog stays open.
  bool kaydet();

 private:
  /// One text of the store: section, key, value.
  struct Ayar {
    std::string bolum, anahtar, deger;
  };
  /// "Isim" 1..4, "Renk" 1..5, then "Pencere" "Bildirim", "Gorunum" "Gruplar" and "Oyun" "Zorluk",
  /// in the order written
  static constexpr int AYAR_SAYISI = ISIM_SAYISI + RENK_SAYISI + 3;

  /// What "Kaydet" writes, in order.
  std::array<Ayar, AYAR_SAYISI> yazilacaklar() const;
  static std::string varsayilan(int sira);
  /// secenekdoldur: fill the boxes and swatches from isimler and renkler
  void secenekdoldur();
  /// The swatches from renkler: tile colours on the face colour.
  void renkleriDoldur();
  /// Some swatch other than `haric` has `renk` as its text colour.
  bool renkKullaniliyor(int32_t renk, int haric) const;
  void mesaj(std::string_view metin, Simge simge);

  /// The name "Kaydet" writes for box i: the stored name while the box still shows it as
  /// it was filled, so a name longer than the box survives a save of the other fields.
  const std::string& yazilacakIsim(int i) const;

  Masa& m_;
  std::array<std::string, 5> isimler_{};
  std::array<std::string, 5> yuklenen_{};  ///< the names as loaded, uncut
  std::array<TasGorunum, KUTU_SAYISI> kutular_{};
  Bildirim bildirim_ = VARSAYILAN_BILDIRIM;
  bool kaydetAcik_ = false;
  bool gruplar_ = VARSAYILAN_GRUPLAR;
  Zorluk zorluk_ = VARSAYILAN_ZORLUK;
};

}  // namespace kelvora
