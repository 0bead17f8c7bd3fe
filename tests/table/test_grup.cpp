// The group rule on stretches of tiles, and the cut of a list into groups.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "table/grup.h"
#include "table/tas.h"

namespace kelvora {
namespace {

std::vector<int8_t> numaralar(const std::string& metin) {
  std::istringstream in(metin);
  std::vector<int8_t> v;
  for (std::string k; in >> k;) v.push_back(static_cast<int8_t>(kodNo(k)));
  return v;
}

struct Durum {
  const char* taslar;
  bool grup;
};

// The okey is r5 throughout, so "S" stands for r5 and never for anything else.
constexpr const char* OKEY = "r5";

const Durum GRUPLAR[] = {
    // runs, both ways, and the 1 at either end of 13
    {"b3 b4 b5", true},
    {"b9 b8 b7", true},
    {"r12 r13 r1", true},
    {"r1 r13 r12", true},
    {"b11 b12 b13 b1", true},
    {"y1 y2 y3", true},
    {"y3 y2 y1", true},
    {"g13 g1 g2", false},
    {"g2 g1 g13", false},
    {"b13 b1 b2 b3", false},
    {"g1 g2 g3 g4 g5 g6 g7 g8 g9 g10 g11 g12 g13", true},
    {"g2 g3 g4 g5 g6 g7 g8 g9 g10 g11 g12 g13 g1", true},
    {"g1 g2 g3 g4 g5 g6 g7 g8 g9 g10 g11 g12 g13 g1", false},
    {"b3 b4 b4", false},
    {"b3 b5 b6", false},
    {"b3 b4 y5", false},
    {"b1 b2", false},
    // the okey stands for whatever its place needs
    {"b3 r5 b5", true},
    {"b3 b4 r5", true},
    {"r5 b3 b4", true},
    {"r5 b6 b7", true},
    {"r12 r13 r5", true},
    {"r5 r13 r1", true},
    {"b1 b2 r5 r5", true},
    {"b13 r5 b2", false},
    {"b2 b1 r5", false},  // below the 1 only a 13 could stand, and a 2 stands above it
    // the false joker is r5 itself
    {"r4 S r6", true},
    {"S r6 r7", true},
    {"r3 r4 S", true},
    {"b4 S b6", false},
    {"S y5 b5", true},
    {"S r5 r5", true},  // with the two okeys any run or set
    // sets
    {"g7 b7 y7 r7", true},
    {"r7 r5 y7", true},
    {"b6 r6 y6", true},
    {"r6 b6 b6", false},
    {"y6 b6 y6", false},
    {"g7 r7 y7 b7 r7", false},
    {"b6 b6 r5", false},
    {"S r6 b6", false},
    {"S b5 r5", true},  // S is r5; the okey is the missing colour
    {"S b5 S", false},  // two red 5s
    // no tile
    {"b3 b4 x5", false},
    {"b3 . b5", false},
};

TEST(GercekGrup, RunsAndSetsInTheOrderTheyStand) {
  const int okey = kodNo(OKEY);
  for (const auto& d : GRUPLAR) {
    SCOPED_TRACE(d.taslar);
    EXPECT_EQ(gercekGrup(numaralar(d.taslar), okey), d.grup);
  }
}

// The false joker is the okey's own tile, whichever that is; without an okey it is no tile.
TEST(GercekGrup, TheFalseJokerFollowsTheOkey) {
  EXPECT_TRUE(gercekGrup(numaralar("b3 b4 S"), kodNo("b5")));
  EXPECT_FALSE(gercekGrup(numaralar("b3 b4 S"), kodNo("b6")));
  EXPECT_TRUE(gercekGrup(numaralar("S b3 b4"), kodNo("b2")));
  EXPECT_FALSE(gercekGrup(numaralar("b3 b4 S"), kodNo("b2"))) << "3 4 2 is read as it stands";
  EXPECT_FALSE(gercekGrup(numaralar("b3 b4 S"), 0)) << "no okey: the false joker has no face";
}

const Durum LISTELER[] = {
    {"", true},
    {"b1 b2 b3 b7 b8 b9", true},
    {"b1 b2 b3 b4 b9 r9 y9", true},
    {"b1 b2 b3 b4 b5 b6", true},
    {"b3 b4 r5 r7 y7 g7", true},
    {"y6 y7 y8 r6 b6 g6", true},
    {"r1 r2 r3 r4 r5 r6 r7 r8 r9 r10 r11 r12 r13 r5", true},  // r1 r2 r3 and r4 .. r13 then the okey as 1
    {"r1 r13 r12 r11 r10 r9 r8 r7 r6 r5 r4 r3 r2 r1", true},  // 1 13 .. 8 and 7 .. 1
    {"b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13 b1", true},  // 1 2 3 and 4 .. 13 1
    {"g7 r7 y7 b7 r7 b1 b2 b3", false},
    {"b1 b2 b3 b4 b5", true},
    {"b1 b2 b3 b4 b9 r9", false},
    {"b1 b2", false},
    {"b1 b2 b3 b1 b2", false},
    {"g13 g1 g2 b7 y7 r7", false},
};

TEST(GruplaraKesilir, CutsAListIntoConsecutiveGroups) {
  const int okey = kodNo(OKEY);
  for (const auto& d : LISTELER) {
    SCOPED_TRACE(d.taslar);
    EXPECT_EQ(gruplaraKesilir(numaralar(d.taslar), okey), d.grup);
  }
}

TEST(GruplaraKesilir, RefusesAListLongerThanItCuts) {
  std::vector<int8_t> uzun;
  for (int i = 0; i < EN_UZUN_LISTE / EN_KISA_GRUP + 1; ++i)
    for (const char* k : {"b1", "b2", "b3"}) uzun.push_back(static_cast<int8_t>(kodNo(k)));
  ASSERT_GT(uzun.size(), static_cast<size_t>(EN_UZUN_LISTE));
  EXPECT_FALSE(gruplaraKesilir(uzun, kodNo(OKEY)));
  uzun.resize(EN_UZUN_LISTE / EN_KISA_GRUP * EN_KISA_GRUP);
  EXPECT_TRUE(gruplaraKesilir(uzun, kodNo(OKEY)));
}

}  // namespace
}  // namespace kelvora
