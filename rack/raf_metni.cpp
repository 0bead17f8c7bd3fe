// The rack written as a line of text: slot by slot, a tile code or "." for an empty slot.

#include <sstream>
#include <string>

#include "rack/raf.h"
#include "table/tas.h"

namespace kelvora {

std::optional<std::array<Kod, RAF_YUVASI>> rafOku(std::string_view metin) {
  std::array<Kod, RAF_YUVASI> raf{};
  std::istringstream giris{std::string(metin)};
  size_t s = 0;
  for (std::string k; giris >> k; ++s) {
    if (s == raf.size()) return std::nullopt;
    if (k == ".") continue;
    if (kodNo(k) == 0) return std::nullopt;
    raf[s] = k;
  }
  return raf;
}

}  // namespace kelvora
