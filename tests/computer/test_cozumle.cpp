// The hand analysis as a pure function: runs, loose lists, sets, pairs and the
// waited-for list, each in the order the greedy passes give them.

#include "computer/bilgisayar_test.h"

namespace kelvora {
namespace {

using namespace test;

// One row of the table: a hand, the okey it is read with, and the expected lists as text in the
// form the helpers print. An empty string is an expectation too: no run, no loose tile, no set, no
// pair or nothing waited for. Colour digits follow the helper letters, 1 for b, 2 for r, 3 for y
// and 4 for g.
struct Durum {
  const char* ad;
  const char* okey;
  const char* el;
  const char* kosular;
  const char* bostaki;
  const char* perler;
  const char* ciftler;
  const char* beklenen;
  // Rows that leave this out expect no okey in the hand. A false joker does not add to it unless
  // the okey itself is S.
  int okeySayisi = 0;
};

// The order inside each text is part of the expectation. In the row where a long run gives its end
// to a pair, r7 leaves 7 6 5 4 3 and joins b7 y7. The set reads 213 because the lent red comes
// before the pair's blue and yellow. The waited-for list still starts with r8 and r2, the
// neighbours of the run as it was before lending, and then has g7, the set's missing colour.
const Durum DURUMLAR[] = {
    {"wrapped run 13 12 1 is stored from its 1", "g5", "b13 b12 b1", "b[1 13 12]", "", "", "", "b11"},
    {"wrapped run of four waits for the 11 it holds", "g5", "b1 b11 b13 b12", "b[1 13 12 11]", "", "", "",
     "b11"},
    {"run 7 6 5 waits at both ends", "g5", "r5 r7 r6", "r[7 6 5]", "", "", "", "r8 r4"},
    {"run 3 2 1 waits above only", "g5", "y1 y2 y3", "y[3 2 1]", "", "", "", "y4"},
    {"run 13 12 11 without a 1 waits for the 1 and the 10", "g5", "g13 g11 g12", "g[13 12 11]", "", "", "",
     "g1 g10"},
    {"a falling pair of two stays loose", "g5", "b9 b8", "", "b:9 8", "", "", ""},
    {"a repeat is loose first, 5 4 3 is the run", "g5", "b4 b5 b4 b3", "b[5 4 3]", "b:4", "", "", "b6 b2"},
    {"a set of three waits for its fourth colour", "g5", "b7 r7 y7", "", "", "7=123", "", "g7"},
    {"a set of four, in colour order", "g5", "g7 y7 r7 b7", "", "", "7=1234", "", ""},
    {"a pair waits for its two missing colours", "g5", "b7 y7", "", "b:7 y:7", "", "7=13", "r7 g7"},
    {"the second copy of a set's number stays loose", "g5", "b7 b7 r7 y7", "", "b:7", "7=123", "", "g7"},
    {"a long run gives its end to a pair", "g5", "r3 r4 r5 r6 r7 b7 y7", "r[6 5 4 3]", "", "7=213", "",
     "r8 r2 g7"},
    {"the okey is counted; a false joker is the okey's tile", "r5", "r5 S r4 r6", "r[6 5 4]", "", "", "",
     "r7 r3", 1},
    {"three passes lend at both ends, and twice at one end", "g5", "b3 b4 b5 b6 b7 b8 b9 r3 g3 r9 y9 r4 y4",
     "b[8 7 6 5]", "", "3=124 4=123 9=123", "", "b10 b2 y3 g4 g9"},
    {"a run of five lends both ends in one pass and keeps neither", "g5", "b3 b4 b5 b6 b7 r3 y3 r7 g7",
     "b[6 5 4]", "", "3=123 7=124", "", "b8 b2 g3 y7"},
    {"a run that only came to end on a number keeps that tile", "g5",
     "b8 b7 b6 b5 b4 b3 b4 r4 r3 g3 y4 y5 y6 y7 y8", "b[8 7 6 5 4] y[8 7 6 5]", "", "3=124 4=312", "",
     "b9 b2 y9 y3 y3 g4"},
    {"only an end colour the pair lacks joins the set, and only its run lends: 23 and 12 make 312", "g5",
     "r7 r8 r9 r10 r11 y7 y8 y9 y10 y11 b7 r7 g1 g2 g3", "r[11 10 9 8 7] y[11 10 9 8] g[3 2 1]", "", "7=312",
     "", "r12 r6 y12 y6 g4 g7"},
    {"two long runs never make a set of a pair of their own colours", "g5",
     "b7 b8 b9 b10 b11 y7 y8 y9 y10 y11 b7 y7 g1 g2 g3", "b[11 10 9 8 7] y[11 10 9 8 7] g[3 2 1]", "b:7 y:7",
     "", "7=13", "b12 b6 y12 y6 g4 r7 g7"},
    {"a run of all thirteen holds its 1 once", "g5", "b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13",
     "b[1 13 12 11 10 9 8 7 6 5 4 3 2]", "", "", "", "b11"},
    {"a whole hand: wrap, runs, a set with a repeat, a false joker loose", "y2",
     "b13 b12 b1 r7 r6 r5 y9 y8 g7 b7 y7 S y2 r7 g11", "b[1 13 12] r[7 6 5] y[9 8 7]", "y:2 g:11", "7=124",
     "", "b11 r8 r4 y10 y6 y7", 1},
    {"two sets at once each blank a repeat's entry, not the stretch's", "g5", "b4 b4 r4 y4 b9 r9 g9 r9", "",
     "b:4 r:9", "4=123 9=124", "", "g4 y9"},
    {"seven repeats, then seven loose numbers across 13..1", "g5",
     "b13 b11 b9 b7 b5 b3 b1 b13 b11 b9 b7 b5 b3 b1 r5", "", "b:13 11 9 7 5 3 1 13 11 9 7 5 3 1 r:5", "",
     "5=12", "y5 g5"},
    {"a third copy is a further repeat, and a set blanks one of them", "g5", "b7 b7 b7 r7 y7 b6 b5",
     "b[7 6 5]", "b:7", "7=123", "", "b8 b4 g7"},
    {"three tiles of the okey's code are three okeys; the false joker is its face", "r5",
     "r5 r5 r5 b1 b2 b3 S", "b[3 2 1]", "r:5", "", "", "b4", 3},
    {"three false jokers are three copies of the okey's face", "r5", "S S S r6 r4 r3 y5", "r[6 5 4 3]",
     "r:5 5 y:5", "", "5=23", "r7 r2 b5 g5"},
    {"an okey that is no tile's code: slots with its text are okeys, a false joker is nothing", "YOK",
     "YOK b3 YOK b4 S b5", "b[5 4 3]", "", "", "", "b6 b2", 2},
    {"the false joker as the okey: every S is wild", "S", "S S b3 b4 b5 r5 S", "b[5 4 3]", "r:5", "", "",
     "b6 b2", 3},
};

TEST(Cozumleme, GroupsLooseTilesAndWaitedForTilesInOrder) {
  for (const auto& d : DURUMLAR) {
    SCOPED_TRACE(d.ad);
    const Cozumleme c = elcozumle(elYap(d.el), d.okey);
    EXPECT_EQ(c.okey, d.okeySayisi);
    EXPECT_EQ(kosuYazisi(c), d.kosular);
    // The runs are stored per colour and also in one list for the arrangement. Both walks must
    // give the same text, so a run missing from the list or out of colour order fails here
    // although the line above passes.
    EXPECT_EQ(siraliKosuYazisi(c), d.kosular);
    EXPECT_EQ(bostakiYazisi(c), d.bostaki);
    // The text of the loose lists skips blanks, so a hole between two numbers would not show in
    // it. This check finds such a hole.
    EXPECT_TRUE(bostakiSikisik(c));
    EXPECT_EQ(perYazisi(c), d.perler);
    EXPECT_EQ(ciftYazisi(c), d.ciftler);
    EXPECT_EQ(beklenenYazisi(c), d.beklenen);
  }
}

// Repeats go loose in the order of their first copies in the hand (7 before 5, though
// the second 5 comes first), then the colour's loose numbers from high to low; a false
// joker goes by the okey's face.
TEST(Cozumleme, RepeatsAreLooseInTheOrderOfTheirFirstCopies) {
  // The second 7 and the second 5 are loose as repeats, which gives 7 5. Then 7 5 1 follow as
  // single numbers without a run. S counts as r6, so red reads 6 2.
  const Cozumleme c = elcozumle(elYap("b7 b5 b5 b1 b7 r2 S"), "r6");
  EXPECT_EQ(bostakiYazisi(c), "b:7 5 7 5 1 r:6 2");
  EXPECT_EQ(kosuYazisi(c), "");
}

TEST(Cozumleme, SlotsWithoutATileAreCountedNowhere) {
  // An empty slot, an unknown colour letter, a number above 13 and a plain word stand between the
  // blue tiles. The run 7 6 5 must form across them, with nothing left loose.
  const Cozumleme c = elcozumle(elYap("b5 . x5 b14 YOK b6 b7"), "r6");
  EXPECT_EQ(kosuYazisi(c), "b[7 6 5]");
  EXPECT_EQ(bostakiYazisi(c), "");
  EXPECT_EQ(c.okey, 0);
}

// The colour digits of a set or pair, by the plain rule: colours in order, one digit each.
TEST(Cozumleme, ColourDigitsOfEveryMaskAreTheColoursInOrder) {
  // Sixteen masks cover every choice of the four colours, from none (empty text) to all (1234).
  // Bit 0 stands for colour 1.
  for (unsigned m = 0; m < 16; ++m) {
    std::string yazi;
    for (int col = 1; col <= 4; ++col)
      if (m & (1u << (col - 1))) yazi += static_cast<char>('0' + col);
    const Haneler h = renkHaneleri(m);
    EXPECT_EQ(h.yazi(), yazi) << m;
    // The stored mask has colour col at bit col, one place higher than in the argument: m = 5
    // means colours 1 and 3, its text is 13 and its mask is 10.
    EXPECT_EQ(h.maske, m << 1) << m;
    for (int col = 1; col <= 4; ++col)
      EXPECT_EQ(h.tutar(col), yazi.find(static_cast<char>('0' + col)) != std::string::npos);
  }
}

}  // namespace
}  // namespace kelvora
