#pragma once
// The colour chooser "Renk Seçimi" as plain code: three bars mix red, green and blue
// into a preview. It starts from m.rgbdeger and leaves its answer in m.secrenk.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "table/masa.h"

namespace kelvora {

constexpr int BILESEN_SAYISI = 3;      ///< red, green, blue
constexpr int EN_BUYUK_BILESEN = 255;  ///< the range of every bar is 0..255
/// Component names written into the captions at load; entry 0 is unused.
constexpr std::array<std::string_view, 4> RENK_ADLARI = {"", "Kırmızı", "Yeşil", "Mavi"};
constexpr std::string_view BILESEN_AYRACI = " : ";

/// A colour from its components: red + 256 green + 65536 blue.
constexpr int32_t renkYap(int kirmizi, int yesil, int mavi) {
  return kirmizi + 256 * yesil + 65536 * mavi;
}
/// Component k (0 red, 1 green, 2 blue) of a colour.
constexpr int bileseni(int32_t renk, int k) {
  return (renk >> (8 * k)) & 0xFF;
}

class RenkModel {
 public:
  /// The chooser's load: bars and captions from m.rgbdeger, and the preview they make.
  explicit RenkModel(Masa& m);

  /// Position of bar k (0 red, 1 green, 2 blue).
  int bar(int k) const { return bar_[k]; }
  /// Caption of Label1(k), as "Kırmızı : 192".
  const std::string& baslik(int k) const { return baslik_[k]; }
  /// Back colour of the preview Label2.
  int32_t onizleme() const { return onizleme_; }

  /// A bar moved: the preview and all three captions follow the bars.
  void barDegisti(int k, int deger);
  /// "Tamam": the preview is the answer.
  void tamam();
  /// Escape or the close box: no colour.
  void vazgec();

 private:
  void yaz();

  Masa& m_;
  std::array<int, BILESEN_SAYISI> bar_{};
  std::array<std::string, BILESEN_SAYISI> baslik_{};
  int32_t onizleme_ = 0;
};

}  // namespace kelvora
