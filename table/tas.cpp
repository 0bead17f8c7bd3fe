#include "table/tas.h"

#include <algorithm>
#include <array>

namespace kelvora {

int kodSayisi(std::string_view kod) {
  int n = 0;
  for (size_t i = 1; i < kod.size(); ++i) {
    const char c = kod[i];
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
    if (n > 1000) break;  // no tile number is this long; keep odd input bounded
  }
  return n;
}

std::string kodYap(int col, int n) {
  std::string s(1, RENK_HARFLERI[col]);
  s += std::to_string(n);
  return s;
}

bool gecerliKod(std::string_view kod) {
  if (kod == "S") return true;
  if (kod.size() < 2 || kod.size() > 3 || renkNo(kod[0]) == 0) return false;
  if (kod[1] == '0') return false;
  for (size_t i = 1; i < kod.size(); ++i)
    if (kod[i] < '0' || kod[i] > '9') return false;
  const int n = kodSayisi(kod);
  return n >= 1 && n <= 13;
}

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

// tasbul: read a tile code back from a view
Kod tasbul(const Masa& m, TasGorunum& labeladi, const std::string& yazi) {
  if (yazi == "S") {
    labeladi.onrenk = m.renkler[1];
    return "S";
  }
  for (int k = 1; k <= 4; ++k) {
    if (labeladi.onrenk != m.renkler[k]) continue;
    // The letter and the caption, joined in place: the result is a short tile code.
    std::array<char, Kod::KAPASITE> kod{};
    const size_t n = std::min(yazi.size(), kod.size() - 1);
    kod[0] = RENK_HARFLERI[k];
    yazi.copy(kod.data() + 1, n);
    return Kod(std::string_view(kod.data(), n + 1));
  }
  return yazi;
}

Kod tasoku(const Masa& m, const TasGorunum& v) {
  TasGorunum kopya = v;
  return tasbul(m, kopya, v.yazi);
}

}  // namespace kelvora
