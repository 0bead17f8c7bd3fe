#include "table/tas.h"

#include <algorithm>
#include <array>
#include <cassert>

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
  if (m.oyunda) {
    m.port->repaintNow();
    m.port->beep();
    m.port->pause();
  }
}

namespace {

/// The code of a caption in a fore colour.
Kod oku(const Masa& m, int32_t onrenk, std::string_view yazi) {
  if (yazi == "S") return "S";
  for (int k = 1; k <= RENK_ADEDI; ++k) {
    if (onrenk != m.renkler[k]) continue;
    // The letter and the caption, joined in place: the result is a short tile code.
    std::array<char, Kod::KAPASITE> kod{};
    const size_t n = std::min(yazi.size(), kod.size() - 1);
    kod[0] = RENK_HARFLERI[k];
    yazi.copy(kod.data() + 1, n);
    return Kod(std::string_view(kod.data(), n + 1));
  }
  return yazi;
}

}  // namespace

// tasOku: read a tile code back from a view
Kod tasOku(const Masa& m, const TasGorunum& labeladi) {
  return oku(m, labeladi.onrenk, labeladi.yazi);
}

// tasbul: read a tile code back from a view; a false joker's view is repainted in colour 1
Kod tasbul(Masa& m, TasGorunum& labeladi, const std::string& yazi) {
  if (yazi == "S") labeladi.onrenk = m.renkler[1];
  return oku(m, labeladi.onrenk, yazi);
}

}  // namespace kelvora
