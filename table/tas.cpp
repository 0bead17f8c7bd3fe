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

const std::array<Kod, KOD_ADEDI + 1> TAS_KODLARI = [] {
  std::array<Kod, KOD_ADEDI + 1> k{};
  for (int col = 1; col <= RENK_ADEDI; ++col)
    for (int n = 1; n <= SAYI_ADEDI; ++n) k[tasNo(col, n)] = kodYap(col, n);
  k[SAHTE_NO] = SAHTE_KODU;
  return k;
}();

// taskoy: put a tile code on a view
void taskoy(Masa& m, TasGorunum& labeladi, std::string_view yazi) {
  if (yazi.empty()) return;
  const std::string_view sayi = yazi.size() == 1 ? std::string_view("S") : yazi.substr(1);
  if (const int k = renkNo(yazi[0]); k != 0) labeladi.onrenk = m.renkler[k];
  if (sayi == "S") labeladi.onrenk = m.renkler[1];
  labeladi.yazi = sayi;
  if (m.oyunda) m.port->tasGosterildi();
}

namespace {

bool sahteMi(const std::string& yazi) {
  return yazi.size() == 1 && yazi[0] == 'S';
}

/// The code of colour letter `harf` before a caption.
Kod harfli(char harf, const std::string& yazi) {
  const size_t n = yazi.size();
  if constexpr (std::endian::native == std::endian::little) {
    if (n <= 2) {
      // A tile's caption, one or two characters: built as one word without a loop whose
      // length depends on the tile. yazi[n] is the terminator, so yazi[min(n, 1)] is the
      // second character or a zero.
      const auto bayt = [](char c, int i) { return uint64_t{static_cast<unsigned char>(c)} << (8 * i); };
      const uint64_t w = bayt(harf, 0) | bayt(yazi[0], 1) | bayt(yazi[std::min<size_t>(n, 1)], 2) |
                         (uint64_t{n + 1} << (8 * Kod::KAPASITE));
      return std::bit_cast<Kod>(w);
    }
  }
  // The letter and the caption, joined in place: the result is a short tile code.
  std::array<char, Kod::KAPASITE> kod{};
  const size_t k = std::min(n, kod.size() - 1);
  kod[0] = harf;
  yazi.copy(kod.data() + 1, k);
  return Kod(std::string_view(kod.data(), k + 1));
}

/// The code of a caption in a fore colour.
Kod oku(const Masa& m, int32_t onrenk, const std::string& yazi) {
  if (sahteMi(yazi)) return SAHTE_KODU;
  // The first letter whose colour is equal, chosen without a branch on the colour.
  int k = 0;
  for (int j = RENK_ADEDI; j >= 1; --j) k = onrenk == m.renkler[j] ? j : k;
  if (k == 0) return yazi;
  return harfli(RENK_HARFLERI[k], yazi);
}

}  // namespace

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
