#pragma once
// A plain reference of the computer seats' hand analysis and discard decision, written the
// obvious way: loops over the fifteen tiles and over texts of colour digits, step by step
// as the rules read, with no masks and no tables. The differential test runs it beside the
// fast code; it is the readable statement of what that code computes.

#include <array>
#include <string>
#include <vector>

#include "table/bitis.h"
#include "table/kod.h"
#include "table/platform.h"

namespace kelvora::referans {

/// The working data of one analysis, as the rules name it. Colours 1..4, numbers 1..13.
struct Cozum {
  int okey = 0;  ///< tiles whose code is the okey's
  /// Runs of each colour in the order found, each in its stored order (1, 13, 12 ... for a
  /// wrapped run).
  std::array<std::vector<std::vector<int>>, 5> kosular;
  /// Loose lists after packing: numbers as decimal texts, blanks ("") only at the end.
  std::array<std::vector<std::string>, 5> bostaki;
  std::array<std::string, 14> perler;   ///< set table: three or four digits make a set
  std::array<std::string, 14> ciftler;  ///< pair table: two colour digits, or ""
  std::vector<std::string> beklenen;    ///< the waited-for codes, in order
};

/// The hand analysis of el(1..15) with the okey okeytas.
Cozum cozumle(const std::array<Kod, 16>& el, const Kod& okeytas);

/// What the discard decision leaves behind, and the analysis it started from.
struct Karar {
  Cozum cozum;
  std::array<std::string, 16> el;         ///< the hand in its new order, the discard in 15
  std::array<std::string, 16> dizilis;    ///< the arranged hand, the discard in 15
  std::array<std::string, 16> bostaslar;  ///< the loose slots, for the next take-from-left decision
  std::array<std::string, 36> beklenen;   ///< the waited-for list
  BitisTuru bitis = BitisTuru::Yok;
  int dizilen = 0;  ///< tiles the arrangement placed
};

/// The computer seat's decision at its discard, drawing the lottery's numbers from `kura`.
Karar karar(const std::array<Kod, 16>& el, const Kod& okeytas, const Kod& alinan, RandomSource& kura);

/// The analysis as the tests' texts read it: runs "b[1 13 12] r[7 6 5]", loose lists
/// "b:9 8 r:4", sets "7=213", pairs "7=13" and the waited-for codes.
std::string kosuYazisi(const Cozum& c);
std::string bostakiYazisi(const Cozum& c);
std::string perYazisi(const Cozum& c);
std::string ciftYazisi(const Cozum& c);
std::string beklenenYazisi(const Cozum& c);

}  // namespace kelvora::referans
