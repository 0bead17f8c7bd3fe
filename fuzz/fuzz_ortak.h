#pragma once
// What both fuzz targets share: reading tiles out of the fuzzer's bytes, and a check
// that stops the run with a message whatever the build's NDEBUG says.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "table/tas.h"

namespace kelvora::fuzz {

/// The fuzzer's bytes, read one at a time; past the end every byte is 0.
struct Bayt {
  const uint8_t* veri;
  size_t boy;
  size_t i = 0;
  uint8_t al() { return i < boy ? veri[i++] : 0; }
  bool bitti() const { return i >= boy; }
};

/// The okey of the indicator with number g (1..52): the same colour, the next number.
constexpr int okeyNo(int g) {
  return tasNo(tasRengi(g), tasSayisi(g) % SAYI_ADEDI + 1);
}

/// The 106 tiles of a hand's set, drawn without putting back: two of every code.
struct Deste {
  std::array<int, KOD_ADEDI + 1> kalan;  ///< by code number 1..53
  int toplam = 2 * KOD_ADEDI;
  Deste() {
    kalan.fill(2);
    kalan[0] = 0;
  }
  /// Removes one copy of code number k; false when none is left.
  bool cikar(int k) {
    if (kalan[k] == 0) return false;
    --kalan[k];
    --toplam;
    return true;
  }
  /// The tile the byte points at among those left.
  Kod cek(uint8_t b) {
    int n = b % toplam;
    for (int k = 1; k <= KOD_ADEDI; ++k) {
      if (n < kalan[k]) {
        cikar(k);
        return tasKodu(k);
      }
      n -= kalan[k];
    }
    std::abort();
  }
};

[[noreturn]] inline void dur(const char* ne) {
  std::fprintf(stderr, "invariant broken: %s\n", ne);
  std::abort();
}

#define FUZZ_YASA(kosul)                        \
  do {                                          \
    if (!(kosul)) ::kelvora::fuzz::dur(#kosul); \
  } while (0)

}  // namespace kelvora::fuzz
