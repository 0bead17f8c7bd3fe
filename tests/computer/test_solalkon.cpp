// The take-from-left decision: the okey, the waited-for list, then the seat's loose tiles
// of the offered colour.

#include <algorithm>

#include "computer/bilgisayar_test.h"

namespace kelvora {
namespace {

using namespace test;

struct SolalkonTest : BilgisayarTest {
  static constexpr int YU = 2;

  // Puts both lists in place by hand, without an arrangement, and asks for the decision. They are
  // emptied first, so nothing of an earlier row remains behind the new entries. Entries start at
  // 1, and a dot in the text leaves an empty entry in the middle of a list.
  bool karar(const std::string& okey, const std::string& beklenen, const std::string& bostaslar,
             const std::string& yert) {
    m.okeytas = okey;
    m.beklenen[YU] = {};
    m.bostaslar[YU] = {};
    int k = 0;
    for (const auto& b : kodlar(beklenen)) m.beklenen[YU][++k] = b;
    k = 0;
    for (const auto& b : kodlar(bostaslar)) m.bostaslar[YU][++k] = b;
    return solalkon(m, YU, yert);
  }
};

TEST_F(SolalkonTest, TheOkeyIsAlwaysTakenWithItsMessage) {
  EXPECT_TRUE(karar("r5", "", "r5 r6 r7 b1 b2", "r5"));
  const auto msj = mesajlar();
  ASSERT_EQ(msj.size(), 1u);
  EXPECT_EQ(msj[0].metin, "Okey Atıldı :)))");
  EXPECT_EQ(msj[0].simge, 48);
  EXPECT_EQ(msj[0].baslik, "Tovrek_Okey");
}

TEST_F(SolalkonTest, DecisionsByWaitedForAndLooseTiles) {
  struct Satir {
    const char* ad;
    const char* okey;
    const char* beklenen;
    const char* bostaslar;
    const char* yert;
    bool al;
  };
  // With two loose tiles of the offered colour the numbers must be neighbours and the offered one
  // must touch them: 5 and 6 take 4 or 7, not 8. The 1 does not count as 14 here, so 12 and 13
  // leave it unless it is waited for. S is first turned into the okey's face: with okey b6 it
  // extends b4 b5 as a 6.
  const Satir satirlar[] = {
      {"5 and 6 take the 7", "g1", "", "b5 b6", "b7", true},
      {"5 and 6 take the 4", "g1", "", "b6 b5", "b4", true},
      {"5 and 6 leave the 8", "g1", "", "b5 b6", "b8", false},
      {"12 and 13 are not extended by the 1", "g1", "", "b12 b13", "b1", false},
      {"unless the 1 is waited for", "g1", "y3 b1", "b12 b13", "b1", true},
      {"5, 5 and 6 take the 7 by the pair rule on 5 and 6", "g1", "", "b5 b5 b6", "b7", true},
      {"5, 6 and 5 take the 7", "g1", "", "b5 b6 b5", "b7", true},
      {"6, 5 and 5 take the 7", "g1", "", "b6 b5 b5", "b7", true},
      {"a loose 5 leaves the offered 5", "g1", "", "b5", "b5", false},
      {"a waited-for tile is taken though a loose one has its face", "g1", "b5", "b5", "b5", true},
      {"one loose tile of the colour is not enough", "g1", "", "b5", "b6", false},
      {"two far apart numbers take nothing", "g1", "", "b5 b9", "b7", false},
      {"four loose tiles of the colour are too many", "g1", "", "b2 b3 b9 b11", "b4", false},
      {"other colours are skipped", "g1", "", "r9 b5 y5 b6 g6", "b7", true},
      {"the walk stops at the first empty entry", "g1", "", "b5 . b6", "b7", false},
      {"a fourth loose tile after the first empty entry is not counted", "g1", "", "b4 b6 b7 . b9", "b5",
       true},
      {"a loose tile with the offered face after three others leaves it", "g1", "", "b4 b6 b7 b5", "b5",
       false},
      {"a false joker is judged by its face", "b6", "", "b4 b5", "S", true},
      {"a false joker's face is waited for", "b6", "b6", "", "S", true},
      {"a loose false joker counts with the okey's face", "b6", "", "S b5", "b7", true},
      {"empty lists take nothing", "g1", "", "", "b7", false},
      {"an empty spot reads back as a letter only and is not taken", "g1", "", "b1 b2", "b", false},
      {"nothing offered", "", "", "b1 b2", "", false},
  };
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.ad);
    EXPECT_EQ(karar(s.okey, s.beklenen, s.bostaslar, s.yert), s.al);
  }
  // Checked once for all the rows: none of them offers the okey's own code as a real tile, so the
  // message of the test above must not appear.
  EXPECT_TRUE(mesajlar().empty());
}

// The three loose numbers are ordered before the gap rule, so their order never matters.
TEST_F(SolalkonTest, ThreeLooseTilesInAnyOrder) {
  struct Satir {
    std::array<const char*, 3> bostaslar;
    const char* yert;
    bool al;
  };
  // Three loose numbers are taken from when the offered one fills the gap between a neighbouring
  // pair and the third: 4 6 7 take the 5, and 4 5 7 the 6. In 4 6 8 no two are neighbours, and 4 5
  // 6 has no gap, so both refuse.
  const Satir satirlar[] = {
      {{"b4", "b6", "b7"}, "b5", true},
      {{"b4", "b5", "b7"}, "b6", true},
      {{"b4", "b6", "b8"}, "b5", false},
      {{"b4", "b5", "b6"}, "b7", false},
  };
  for (const auto& s : satirlar) {
    std::array<std::string, 3> b{s.bostaslar[0], s.bostaslar[1], s.bostaslar[2]};
    // next_permutation visits all six orders only when it starts from the sorted one. The do loop
    // tests that first order before stepping on.
    std::sort(b.begin(), b.end());
    do {
      SCOPED_TRACE(b[0] + " " + b[1] + " " + b[2] + " offered " + s.yert);
      EXPECT_EQ(karar("g1", "", b[0] + " " + b[1] + " " + b[2], s.yert), s.al);
    } while (std::next_permutation(b.begin(), b.end()));
  }
}

// Every entry of the waited-for list is read, the last one included, and only an equal
// code matches.
TEST_F(SolalkonTest, AWaitedForTileIsFoundInEveryEntry) {
  for (int k = 1; k <= BEKLENEN_KAPASITE; ++k) {
    SCOPED_TRACE("entry " + std::to_string(k));
    m.okeytas = "g1";
    // Both lists are emptied on each pass, so a yes can come only from entry k: no earlier entry
    // matches and no loose tile can decide.
    m.beklenen[YU] = {};
    m.bostaslar[YU] = {};
    m.beklenen[YU][k] = "b7";
    EXPECT_TRUE(solalkon(m, YU, "b7"));
    // b17 begins and ends like b7, so a comparison of the first and last letters alone would
    // wrongly match.
    m.beklenen[YU][k] = "b17";
    EXPECT_FALSE(solalkon(m, YU, "b7"));
  }
}

TEST_F(SolalkonTest, ChangesNoState) {
  // This call fills the lists, and its answer is not needed. The copies are taken afterwards, and
  // the second call then runs on lists with entries in them, where a change would show.
  karar("g1", "b3", "b5 b6", "b7");
  const auto beklenen = m.beklenen;
  const auto bostaslar = m.bostaslar;
  EXPECT_TRUE(solalkon(m, YU, "b7"));
  EXPECT_EQ(m.beklenen, beklenen);
  EXPECT_EQ(m.bostaslar, bostaslar);
}

}  // namespace
}  // namespace kelvora
