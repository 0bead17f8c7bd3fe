#include "table/tas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>

namespace kelvora {

std::string kodYap(int col, int n) {
  std::string s(1, RENK_HARFLERI[col]);
  s += std::to_string(n);
  return s;
}

namespace {

/// Whether the n characters at d are "S", the false joker's caption. d[0] must be readable.
bool tekS(const char* d, size_t n) {
  return ((n ^ 1) | (static_cast<unsigned char>(d[0]) ^ unsigned{'S'})) == 0;
}

/// Whether a caption is "S"; yazi[0] is the terminator of an empty one.
bool sahteMi(const std::string& yazi) {
  return tekS(yazi.data(), yazi.size());
}

/// The first colour index whose letter colour is onrenk, 0 when none is: the letter a
/// caption in that colour belongs to.
int renkSirasi(const Masa& m, int32_t onrenk) {
  int k = 0;
  for (int j = RENK_ADEDI; j >= 1; --j) k = onrenk == m.renkler[j] ? j : k;
  return k;
}

/// The word of the code of a caption in a fore colour: the colour gives the letter, the
/// caption the number, and "S" is the false joker whatever its colour.
uint64_t okunanKelime(const Masa& m, int32_t onrenk, const std::string& yazi) {
  const size_t n = yazi.size();
  const int k = renkSirasi(m, onrenk);
  if constexpr (std::endian::native == std::endian::little) {
    if (n <= 2 && k != 0) {
      // A tile's caption in a letter's colour: the letter, then the one or two characters
      // of the number. yazi[n] is the terminator, so yazi[min(n, 1)] is the second
      // character or a zero.
      const auto bayt = [](char c, int i) { return uint64_t{static_cast<unsigned char>(c)} << (8 * i); };
      const uint64_t w = bayt(RENK_HARFLERI[k], 0) | bayt(yazi[0], 1) |
                         bayt(yazi[std::min<size_t>(n, 1)], 2) | (uint64_t{n + 1} << (8 * Kod::KAPASITE));
      return sahteMi(yazi) ? kelime(SAHTE_KODU) : w;
    }
  }
  if (sahteMi(yazi)) return kelime(SAHTE_KODU);
  if (k == 0) return kelime(Kod(yazi));
  // The letter and the caption, joined in place: the result is a short tile code.
  std::array<char, Kod::KAPASITE> kod{};
  const size_t u = std::min(n, kod.size() - 1);
  kod[0] = RENK_HARFLERI[k];
  yazi.copy(kod.data() + 1, u);
  return kelime(Kod(std::string_view(kod.data(), u + 1)));
}

/// The code of a caption in a fore colour.
Kod oku(const Masa& m, int32_t onrenk, const std::string& yazi) {
  return std::bit_cast<Kod>(okunanKelime(m, onrenk, yazi));
}

}  // namespace

// taskoy: put a tile code on a view
void taskoy(Masa& m, TasGorunum& labeladi, std::string_view yazi) {
  if (yazi.empty()) return;
  const std::string_view sayi = yazi.size() == 1 ? std::string_view("S") : yazi.substr(1);
  // The fore colour by selects: the letter's colour (if it is one), colour 1 for "S".
  const int k = renkNo(yazi[0]);
  int32_t onrenk = k != 0 ? m.renkler[k] : labeladi.onrenk;
  onrenk = sayi.size() == 1 && sayi[0] == 'S' ? m.renkler[1] : onrenk;
  labeladi.onrenk = onrenk;
  labeladi.yazi = sayi;
  if (m.oyunda) {
    m.port->repaintNow();
    m.port->beep();
    m.port->pause();
  }
}

// tasOku: read a tile code back from a view
Kod tasOku(const Masa& m, const TasGorunum& labeladi) {
  return oku(m, labeladi.onrenk, labeladi.yazi);
}

// tasbul: read a tile code back from a view; a false joker's view is repainted in colour 1
Kod tasbul(Masa& m, TasGorunum& labeladi, const std::string& yazi) {
  if (sahteMi(yazi)) labeladi.onrenk = m.renkler[1];
  return oku(m, labeladi.onrenk, yazi);
}

}  // namespace kelvora
