#pragma once
// The tile module: tile codes, their one numbering and face rule, and the two procedures
// that put a code on a tile view and read it back.

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>

#include "table/masa.h"

namespace kelvora {

/// Tile codes: a colour letter and a number ("b5", "r13"), the false joker "S", or "" for
/// no tile. The one numbering of the 53 codes: colour by colour, b1..b13 are 1..13, r1..r13
/// 14..26, y 27..39, g 40..52, and "S" is 53; 0 is no tile (and any text no tile has).
/// A false joker stands for the okey's own code (its face is okeytas), while a tile whose
/// code equals okeytas is wild.
constexpr int RENK_ADEDI = 4;                        ///< colour indexes 1..4: b, r, y, g
constexpr int SAYI_ADEDI = 13;                       ///< tile numbers 1..13
constexpr int TAS_CESIDI = RENK_ADEDI * SAYI_ADEDI;  ///< 52 ordinary codes
constexpr int SAHTE_NO = TAS_CESIDI + 1;             ///< the number of the false joker "S"
constexpr int KOD_ADEDI = SAHTE_NO;                  ///< codes a tile can have, numbered 1..53

static_assert(TAS_SAYISI == 2 * KOD_ADEDI, "a hand's set holds every code twice");

constexpr char RENK_HARFLERI[RENK_ADEDI + 1] = {'\0', 'b', 'r', 'y', 'g'};  ///< letter of colour index 1..4

/// renkNo: the colour index 1..4 of a colour letter, 0 for anything else ("S" included).
constexpr int renkNo(char harf) {
  switch (harf) {
    case 'b':
      return 1;
    case 'r':
      return 2;
    case 'y':
      return 3;
    case 'g':
      return 4;
    default:
      return 0;
  }
}

/// tasNo: the number 1..52 of colour index col (1..4) and number n (1..13).
constexpr int tasNo(int col, int n) {
  return (col - 1) * SAYI_ADEDI + n;
}
/// tasRengi: the colour index of an ordinary tile's number 1..52.
constexpr int tasRengi(int no) {
  return (no - 1) / SAYI_ADEDI + 1;
}
/// tasSayisi: the tile number 1..13 of an ordinary tile's number 1..52.
constexpr int tasSayisi(int no) {
  return (no - 1) % SAYI_ADEDI + 1;
}

/// kodCoz: colour index and number of an ordinary code ("r13" gives 2 and 13); false for
/// "S", "" and any text no tile has ("b0", "b01", "b14", "x5").
constexpr bool kodCoz(std::string_view kod, int& col, int& n) {
  const size_t u = kod.size();
  if (u < 2 || u > 3) return false;
  col = renkNo(kod[0]);
  const char a = kod[1];
  if (col == 0 || a < '1' || a > '9') return false;
  n = a - '0';
  if (u == 3) {
    const char b = kod[2];
    if (b < '0' || b > '9') return false;
    n = n * 10 + (b - '0');
  }
  return n <= SAYI_ADEDI;
}

/// kodNo: the number of a code, 1..53; 0 for "" and any text no tile has.
constexpr int kodNo(std::string_view kod) {
  int col = 0, n = 0;
  if (kodCoz(kod, col, n)) return tasNo(col, n);
  return kod == "S" ? SAHTE_NO : 0;
}

/// kodYap: the code of colour index col and number n: (1, 5) gives "b5". Builds any pair as text.
std::string kodYap(int col, int n);

/// The false joker's code, number SAHTE_NO.
constexpr Kod SAHTE_KODU{"S"};

/// kelime: a code as one 8-byte word: equal codes give equal words, no tile gives 0.
constexpr uint64_t kelime(const Kod& k) {
  return std::bit_cast<uint64_t>(k);
}

namespace kod_kelimesi {

/// Multiplying a code's word by this and keeping the top seven bits puts the 53 codes in
/// 53 different entries of 128.
constexpr uint64_t KARMA = 0x82fa4d7a28d2e08fULL;
constexpr int KAYMA = 57;
constexpr size_t TABLO_BOYU = size_t{1} << (64 - KAYMA);  ///< entries of the code-word table

/// tabloYeri: the entry of the code-word table that word w falls in.
constexpr size_t tabloYeri(uint64_t w) {
  return static_cast<size_t>((w * KARMA) >> KAYMA);
}

struct Tablo {
  std::array<uint64_t, TABLO_BOYU> kelime;  ///< the word of the code held there
  std::array<uint8_t, TABLO_BOYU> no;       ///< its number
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
    if (t.kelime[tabloYeri(w)] != ~uint64_t{0}) throw "two codes share an entry";  // fails the build
    t.kelime[tabloYeri(w)] = w;
    t.no[tabloYeri(w)] = static_cast<uint8_t>(no);
  }
  return t;
}();

}  // namespace kod_kelimesi

/// The codes of numbers 1..53 (entry 0 is ""), read off the code table: known at compile
/// time, so a caller may copy them as words.
inline constexpr std::array<Kod, KOD_ADEDI + 1> TAS_KODLARI = [] {
  using namespace kod_kelimesi;
  std::array<Kod, KOD_ADEDI + 1> t{};
  for (size_t y = 0; y < TABLO_BOYU; ++y)
    if (TABLO.kelime[y] != ~uint64_t{0}) t[TABLO.no[y]] = std::bit_cast<Kod>(TABLO.kelime[y]);
  return t;
}();
static_assert(kelime(TAS_KODLARI[0]) == 0 && kelime(TAS_KODLARI[SAHTE_NO]) == kelime(SAHTE_KODU));
/// tasKodu: the code of number no (1..53).
inline const Kod& tasKodu(int no) {
  assert(no >= 1 && no <= KOD_ADEDI);
  return TAS_KODLARI[no];
}

/// kelimeNumarasi: the number of the code whose word is w (1..53), 0 when no code has it:
/// one multiplication, one lookup and a mask, no branch.
inline int kelimeNumarasi(uint64_t w) {
  using namespace kod_kelimesi;
  const size_t giris = tabloYeri(w);
  const int tutar = TABLO.kelime[giris] == w;
  return TABLO.no[giris] & -tutar;
}

/// kodunNo: kodNo of a code held as a Kod, found from its word without parsing its text.
inline int kodunNo(const Kod& kod) {
  return kelimeNumarasi(kelime(kod));
}

/// yuz: the face of a code: the code itself, or the okey's code for the false joker "S".
inline const Kod& yuz(const Kod& kod, const Kod& okeytas) {
  return kod == "S" ? okeytas : kod;
}

/// bosalt: empty a view the way the game clears one: no caption, fore colour black.
inline void bosalt(TasGorunum& v) {
  v.yazi.clear();
  v.onrenk = SIYAH;
}
/// rafiBosalt: empty all 28 rack slots; their back colours (and so the highlight) stay.
inline void rafiBosalt(Masa& m) {
  for (auto& v : m.kendi) bosalt(v);
}

/// taskoy: show a tile code on a view. During a hand it repaints, beeps and pauses.
void taskoy(Masa& m, TasGorunum& labeladi, std::string_view yazi);

/// kisaYazi: a text of n characters at d as one word: its length and first three
/// characters, so equal texts give equal words, and texts of up to three characters
/// different ones. It reads d[0] to d[min(n, 2)], so a text shorter than three must be
/// followed by a readable zero: a string's terminator, or the padding of a code.
constexpr uint32_t kisaYazi(const char* d, size_t n) {
  const auto harf = [d](size_t i) { return uint32_t{static_cast<unsigned char>(d[i])}; };
  return static_cast<uint32_t>((n + 1) & 0xFFu) | harf(0) << 8 | harf(std::min<size_t>(n, 1)) << 16 |
         harf(std::min<size_t>(n, 2)) << 24;
}

/// tasOku: the tile code a view shows, from its caption and the first letter colour
/// renkler(1..4) equal to its fore colour ("S" whatever its colour; the caption alone when no
/// colour is equal). Only reads: the view stays as it is.
Kod tasOku(const Masa& m, const TasGorunum& labeladi);
/// gosterilen: the code a view shows, or "" for an empty view (tasOku of one reads a bare letter).
inline Kod gosterilen(const Masa& m, const TasGorunum& v) {
  return v.yazi.empty() ? Kod() : tasOku(m, v);
}

/// tasbul: the game's reading of a view: tasOku with `yazi` as the caption the caller read,
/// and a view showing "S" repainted in renkler(1), as the rules ask of every such reading.
Kod tasbul(Masa& m, TasGorunum& labeladi, const std::string& yazi);

}  // namespace kelvora
