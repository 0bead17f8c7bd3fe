#pragma once
// A tile code as one machine word, and its number found from that word without a branch.
// The hot loops (the human's finish check, the checks of --check) read codes whose length
// and digits follow no pattern; one multiplication and one lookup beat reading the text.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "table/tas.h"

namespace kelvora {

/// A code as one word: equal codes give equal words, no tile gives 0.
constexpr uint64_t kelime(const Kod& k) {
  return std::bit_cast<uint64_t>(k);
}

namespace kod_kelimesi {

/// Multiplying a code's word by this and keeping the top seven bits puts the 53 codes in
/// 53 different entries of 128.
constexpr uint64_t KARMA = 0x82fa4d7a28d2e08fULL;
constexpr int KAYMA = 57;
constexpr size_t YER = size_t{1} << (64 - KAYMA);

constexpr size_t yeri(uint64_t w) {
  return static_cast<size_t>((w * KARMA) >> KAYMA);
}

struct Tablo {
  std::array<uint64_t, YER> kelime;  ///< the word of the code held there
  std::array<uint8_t, YER> no;       ///< its number
};

constexpr Tablo TABLO = [] {
  Tablo t{};
  t.kelime.fill(~uint64_t{0});  // a length no code has: matches nothing
  for (int no = 1; no <= KOD_ADEDI; ++no) {
    std::array<char, 3> yazi{};
    size_t boy = 0;
    if (no == SAHTE_NO) {
      yazi[boy++] = 'S';
    } else {
      yazi[boy++] = RENK_HARFLERI[tasRengi(no)];
      if (tasSayisi(no) >= 10) yazi[boy++] = '1';
      yazi[boy++] = static_cast<char>('0' + tasSayisi(no) % 10);
    }
    const uint64_t w = kelime(Kod(std::string_view(yazi.data(), boy)));
    if (t.kelime[yeri(w)] != ~uint64_t{0}) throw "two codes share an entry";  // not a constant
    t.kelime[yeri(w)] = w;
    t.no[yeri(w)] = static_cast<uint8_t>(no);
  }
  return t;
}();

}  // namespace kod_kelimesi

/// kelimeNumarasi: the number of the code whose word is w, 0 when no code has it.
inline int kelimeNumarasi(uint64_t w) {
  using namespace kod_kelimesi;
  const size_t yer = yeri(w);
  const int tutar = TABLO.kelime[yer] == w;
  return TABLO.no[yer] & -tutar;  // a mask, not a branch
}

/// kodNumarasi: the number kodunNo gives a code (1..53; 0 for no tile and any text no tile
/// has), by one lookup and a mask.
inline int kodNumarasi(const Kod& kod) {
  return kelimeNumarasi(kelime(kod));
}

}  // namespace kelvora
