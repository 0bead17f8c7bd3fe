// The independent rule of a finished hand, on fourteen kept tiles whose answer is known.

#include <gtest/gtest.h>

#include "sim/bitis_kurali.h"
#include "support/masa_test.h"

namespace kelvora::sim {
namespace {

using test::kodlar;

// Puts hands with a known answer to bitmisMi and compares the verdicts. A finished hand is exactly
// fourteen real tiles that divide without remainder into runs of one colour and sets of one number
// in different colours, each of at least three tiles. Seven pairs also count, but only when the
// caller allows them.
TEST(BitisKurali, KnowsFinishedHands) {
  struct Satir {
    const char* ad;
    const char* kalan;
    // A tile with this code is wild, while S stands for the plain tile of this code.
    const char* okey;
    // False for a computer seat, which may not finish with pairs.
    bool ciftOlur;
    bool bitmis;
  };
  // With okey r5, the tiles b1 b2 r5 make a run because r5 stands in for b3. S in its place is a
  // plain r5 and fails there, yet it completes r3 r4 S. The row with two okeys and three sets of
  // four works by taking b7 out of its set: r7 y7 g7 remains a set, and b7 with both okeys forms
  // b7 b8 b9.
  const Satir satirlar[] = {
      {"runs and a set", "b1 b2 b3 r4 r5 r6 r7 y9 y10 y11 y12 b13 r13 g13", "g6", false, true},
      {"12 13 1 is a run", "g12 g13 g1 r4 r5 r6 y9 y10 y11 y12 b7 r7 y7 g7", "b5", false, true},
      {"13 1 2 is no run", "g13 g1 g2 r4 r5 r6 y9 y10 y11 y12 b7 r7 y7 g7", "b5", false, false},
      {"11 12 13 1 and 1 2 3 of one colour", "b11 b12 b13 b1 b1 b2 b3 r5 r6 r7 y8 g8 r8 b8", "g6", false,
       true},
      {"a run of all thirteen and a lone tile", "b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13 r8", "g6", false,
       false},
      {"thirteen and the okey", "b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13 r5", "r5", false, true},
      {"a set holding a colour twice", "b7 r7 r7 y1 y2 y3 g4 g5 g6 g7 b10 b11 b12 b13", "g1", false, false},
      {"the same set in three colours", "b7 r7 y7 y1 y2 y3 g4 g5 g6 g7 b10 b11 b12 b13", "g1", false, true},
      {"an okey no full set can take extends a run", "b7 r7 y7 g7 r5 b1 b2 b3 r1 r2 r3 y10 y11 y12", "r5",
       false, true},
      {"a run of two is none", "b1 b2 r4 r5 r6 y9 y10 y11 y12 b13 r13 g13 y13 g2", "g6", false, false},
      {"the okey stands in a run", "b1 b2 r5 y4 y5 y6 g7 g8 g9 g10 b11 r11 y11 g11", "r5", false, true},
      {"a false joker is the okey's tile, not wild", "b1 b2 S y4 y5 y6 g7 g8 g9 g10 b11 r11 y11 g11", "r5",
       false, false},
      {"a false joker in the okey's own run", "r3 r4 S y4 y5 y6 g7 g8 g9 g10 b11 r11 y11 g11", "r5", false,
       true},
      {"two okeys with three sets of four make a run of one tile",
       "b7 r7 y7 g7 b8 r8 y8 g8 b9 r9 y9 g9 g6 g6", "g6", false, true},
      {"two okeys fill a set and a run", "g6 g6 b1 b2 b3 r4 r5 r6 y9 y10 y11 b13 r13 y13", "g6", false, true},
      {"seven pairs, the okey pairing with anything", "b2 b2 S S g9 r5 y1 y1 r13 r13 b7 b7 g3 g3", "r5", true,
       true},
      {"seven pairs are no finish for a computer seat", "b2 b2 S S g9 r5 y1 y1 r13 r13 b7 b7 g3 g3", "r5",
       false, false},
      {"three of a kind is no pair", "b2 b2 b2 S S y1 y1 r13 r13 b7 b7 g3 g3 g9", "r5", true, false},
      {"thirteen tiles", "b1 b2 b3 r4 r5 r6 r7 y9 y10 y11 y12 b13 r13", "g6", false, false},
      {"fifteen tiles", "b1 b2 b3 r4 r5 r6 r7 y9 y10 y11 y12 b13 r13 g13 y13", "g6", false, false},
      {"a code no tile has", "b1 b2 b3 r4 r5 r6 r7 y9 y10 y11 y12 b13 r13 x13", "g6", false, false},
  };
  for (const auto& s : satirlar) EXPECT_EQ(bitmisMi(kodlar(s.kalan), s.okey, s.ciftOlur), s.bitmis) << s.ad;
}

}  // namespace
}  // namespace kelvora::sim
