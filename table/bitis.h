#pragma once
// A finish as the rules declare it, for the flow to act on: the computer seats' arrangement
// and the human's check answer with one, and only the flow deducts the points and ends the hand.

#include <string>
#include <string_view>

#include "table/kod.h"

namespace kelvora {

/// The kind of a finish: none, runs and sets, the okey laid down, or the human's seven
/// pairs. The computer seats declare Normal and Okey only.
enum class BitisTuru { Yok, Normal, Okey, Cift };

/// The word of a finish kind in the simulator's trace: "normal", "okey", "pairs".
constexpr std::string_view bitisAdi(BitisTuru tur) {
  switch (tur) {
    case BitisTuru::Yok:
      return "none";
    case BitisTuru::Okey:
      return "okey";
    case BitisTuru::Cift:
      return "pairs";
    case BitisTuru::Normal:
      break;
  }
  return "normal";
}

/// Bitirme: a declared finish.
struct Bitirme {
  BitisTuru tur = BitisTuru::Normal;
  int miktar = 0;      ///< the points the other side loses: 4, 8 or 16
  std::string baslik;  ///< the end of the score box's title
  Kod tas;             ///< the tile laid down
};

}  // namespace kelvora
