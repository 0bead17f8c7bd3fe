#pragma once
// Tile codes and the two procedures that put a code on a tile view and read it back.

#include <string>
#include <string_view>

#include "table/masa.h"

namespace kelvora {

constexpr char RENK_HARFLERI[5] = {'\0', 'b', 'r', 'y', 'g'};  ///< colour letter of colour index 1..4

/// Colour index 1..4 of a colour letter, 0 for anything else ("S" included).
constexpr int renkNo(char harf) {
  switch (harf) {
    case 'b': return 1;
    case 'r': return 2;
    case 'y': return 3;
    case 'g': return 4;
    default: return 0;
  }
}

/// The number of a code: its text from the second character read as a whole number; 0 if none.
int kodSayisi(std::string_view kod);

/// The face of a code: the code itself, or the okey's code for the false joker "S".
inline const Kod& yuz(const Kod& kod, const Kod& okeytas) {
  return kod == "S" ? okeytas : kod;
}

/// The code of colour index col (1..4) and number n: ("b", 5) gives "b5".
std::string kodYap(int col, int n);

/// True for the 53 codes a tile can have: b/r/y/g with 1..13, and "S".
bool gecerliKod(std::string_view kod);

/// Empties a view the way the game clears one: no caption, fore colour black.
inline void bosalt(TasGorunum& v) {
  v.yazi.clear();
  v.onrenk = SIYAH;
}
/// Empties all 28 rack slots; their back colours (and so the highlight) stay.
inline void rafiBosalt(Masa& m) {
  for (auto& v : m.kendi) bosalt(v);
}

/// taskoy: show a tile code on a view. During a hand it repaints, beeps and pauses.
void taskoy(Masa& m, TasGorunum& labeladi, std::string_view yazi);

/// tasbul: read a view's tile code back from its caption and fore colour.
/// `yazi` is the caption as the caller read it. A view showing "S" is repainted in renkler(1).
Kod tasbul(const Masa& m, TasGorunum& labeladi, const std::string& yazi);
/// The code a view shows, read as tasbul reads it but touching nothing: for the questions
/// that only look (would a drop act now?).
Kod tasoku(const Masa& m, const TasGorunum& v);

}  // namespace kelvora
