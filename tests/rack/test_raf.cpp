// The rack: the highlight, drags between slots and the arrow keys.

#include <string>
#include <vector>

#include "rack/raf.h"
#include "support/masa_test.h"

namespace kelvora {
namespace {

using test::MasaTest;

struct RafTest : MasaTest {
  // The highlight and the arrow keys work only during a hand, so the tests about the time between
  // hands switch `oyunda` off themselves.
  RafTest() {
    m.oyunda = true;
    m.sira = 4;
  }

  /// The rack as text, one token per slot from 0 to the last tile ("." for empty).
  std::string raf() {
    // Finds the last tile, so empty slots behind it are left out. An expected text must not end in
    // dots, and an empty rack reads as "".
    int son = RAF_YUVASI - 1;
    while (son >= 0 && m.kendi[son].yazi.empty()) --son;
    std::string s;
    for (int i = 0; i <= son; ++i) {
      if (i) s += ' ';
      s += m.kendi[i].yazi.empty() ? "." : kodu(m.kendi[i]);
    }
    return s;
  }
  /// Selects slot s with the pointer, as the player does before a key.
  void sec(int s) { kendiUzerinde(m, s); }
  void tus(int kod) { rafTusu(m, kod); }
};

TEST_F(RafTest, PointerOverATileHighlightsOnlyThatSlot) {
  rafaKoy("b3 b4 . r5");
  EXPECT_EQ(seciliyuva(m), -1);
  EXPECT_EQ(birakilanyuva(m), 0);
  // Two slots in turn, so that the loop below also proves that the first one gets its background
  // back.
  sec(1);
  sec(3);
  EXPECT_EQ(m.secili, 3);
  EXPECT_EQ(seciliyuva(m), 3);
  EXPECT_EQ(birakilanyuva(m), 3);
  for (int s = 0; s < RAF_YUVASI; ++s)
    EXPECT_EQ(m.kendi[s].arkarenk, s == 3 ? SECIM_RENGI : m.renkler[5]) << s;
}

TEST_F(RafTest, TheFirstHighlightedSlotIsTheOneDropsUse) {
  // The backgrounds are painted directly, since the pointer leaves only one slot highlighted.
  // seciliyuva goes by the colour and returns the lowest such slot, whatever `secili` says.
  m.kendi[20].arkarenk = SECIM_RENGI;
  m.kendi[7].arkarenk = SECIM_RENGI;
  EXPECT_EQ(seciliyuva(m), 7);
  EXPECT_EQ(birakilanyuva(m), 7);
}

TEST_F(RafTest, PointerOverAnEmptySlotKeepsTheHighlightAndStopsTheKeys) {
  rafaKoy("b3 b4 . r5");
  sec(1);
  // From here the two notions of selection differ: `secili` follows the pointer to the empty slot
  // 2, while the highlight, which a drop on the pile uses, stays on slot 1. The keys act on
  // `secili` and find no tile there.
  sec(2);
  EXPECT_EQ(m.secili, 2);
  EXPECT_EQ(seciliyuva(m), 1);
  for (int k : {TUS_SOL, TUS_YUKARI, TUS_SAG, TUS_ASAGI}) tus(k);
  EXPECT_EQ(raf(), "b3 b4 . r5");
  EXPECT_EQ(m.secili, 2);
  EXPECT_EQ(seciliyuva(m), 1);
}

TEST_F(RafTest, BetweenHandsThePointerAndTheKeysMoveNothing) {
  rafaKoy("b3 . . r5");
  sec(0);
  m.oyunda = false;
  sec(3);
  EXPECT_EQ(seciliyuva(m), 0) << "no highlight between hands";
  // The r5 in slot 3 has two free slots to its left, so a key acting on the slot under the pointer
  // would show.
  tus(TUS_SOL);
  EXPECT_EQ(raf(), "b3 . . r5");
}

TEST_F(RafTest, KeysWorkDuringAHandWhateverTheTurn) {
  for (int sira : {1, 2, 3, 4}) {
    // The dots matter from the second round on: they empty slot 1, where the round before left b3.
    rafaKoy("b3 . . . . . . . . . . . . . .");
    m.sira = sira;
    sec(0);
    tus(TUS_SAG);
    EXPECT_EQ(raf(), ". b3") << sira;
    EXPECT_EQ(seciliyuva(m), 1) << sira;
  }
}

TEST_F(RafTest, OtherKeysAreIgnored) {
  // The slots left, right and below b3 are free, so a move in any of these directions would change
  // the text.
  rafaKoy(". b3 .");
  sec(1);
  for (int k : {36, 41, 113, 0}) {
    tus(k);
    hareket(m, k);
  }
  EXPECT_EQ(raf(), ". b3");
  EXPECT_EQ(m.secili, 1);
}

// A lone tile on an edge: a key that wrapped or left the rack would move it.
TEST_F(RafTest, KeysRefusedAtTheEdgesChangeNothing) {
  struct Ret {
    int yuva, tus;
  };
  std::vector<Ret> retler;
  for (int s = 0; s < 14; ++s) retler.push_back({s, TUS_YUKARI});
  for (int s = 14; s < 28; ++s) retler.push_back({s, TUS_ASAGI});
  for (int s : {0, 14}) retler.push_back({s, TUS_SOL});
  for (int s : {13, 27}) retler.push_back({s, TUS_SAG});
  for (const auto& r : retler) {
    // rafaKoy writes only the slots it is given, so the tile and highlight of the case before have
    // to be cleared here.
    for (auto& v : m.kendi) v = {"", SIYAH, m.renkler[5]};
    rafaKoy("g7", r.yuva);
    sec(r.yuva);
    tus(r.tus);
    EXPECT_EQ(kodu(m.kendi[r.yuva]), "g7") << r.yuva << " key " << r.tus;
    std::string beklenen;
    // One dot for each slot before the tile: for slot 2 the rack has to read ". . g7".
    for (int i = 0; i < r.yuva; ++i) beklenen += ". ";
    EXPECT_EQ(raf(), beklenen + "g7") << r.yuva << " key " << r.tus;
    EXPECT_EQ(m.secili, r.yuva);
    EXPECT_EQ(seciliyuva(m), r.yuva);
  }
  EXPECT_TRUE(port.log.empty()) << "a refused key is silent";
}

struct Itme {
  const char* ad;
  const char* once;  ///< rack from slot `ilk`
  int ilk;
  int secilen;
  int tus;
  const char* sonra;  ///< the whole rack afterwards, from slot 0
  // Expected both in `secili` and as the highlight, which a key moves together even when no tile
  // moves.
  int yeniSecim;
};

TEST_F(RafTest, ArrowMovesAndPushes) {
  // Left and right push the tiles up to the nearest gap in the same row. In ". b1 . b2 b3" with
  // slot 4 selected that gap is slot 2, so b2 goes to 2, b3 to 3 and b1 stays. With no gap only
  // the selection moves one slot. Up and down go 14 slots and never push.
  const Itme satirlar[] = {
      {"left closes P Q R up on the gap at 0", ". b1 b2 b3", 0, 3, TUS_SOL, "b1 b2 b3", 2},
      {"left with the row full to its start only selects", "b1 b2 b3 b4", 0, 3, TUS_SOL, "b1 b2 b3 b4", 2},
      {"left stops at the nearest gap", ". b1 . b2 b3", 0, 4, TUS_SOL, ". b1 b2 b3", 3},
      {"left into an empty neighbour", "b1 . b2", 0, 2, TUS_SOL, "b1 b2", 1},
      {"left at the start of the bottom row finds no gap above it", "y1 y2", 14, 15, TUS_SOL,
       ". . . . . . . . . . . . . . y1 y2", 14},
      {"right pushes 22 21 20 into the gap at 23", "r1 r2 r3 .", 20, 20, TUS_SAG,
       ". . . . . . . . . . . . . . . . . . . . . r1 r2 r3", 21},
      {"right with the row full to its end only selects", "r1 r2 r3", 11, 11, TUS_SAG,
       ". . . . . . . . . . . r1 r2 r3", 12},
      {"right stops at the nearest gap", "r1 r2 . r3 .", 0, 0, TUS_SAG, ". r1 r2 r3", 1},
      {"up from 16 onto a tile in 2 only selects", ". . g5 . . . . . . . . . . . . . g6", 0, 16, TUS_YUKARI,
       ". . g5 . . . . . . . . . . . . . g6", 2},
      {"up from 16 onto an empty 2 moves", "g6", 16, 16, TUS_YUKARI, ". . g6", 2},
      {"down from 2 onto a tile in 16 only selects", ". . g5 . . . . . . . . . . . . . g6", 0, 2, TUS_ASAGI,
       ". . g5 . . . . . . . . . . . . . g6", 16},
      {"down from 2 onto an empty 16 moves", "g5", 2, 2, TUS_ASAGI, ". . . . . . . . . . . . . . . . g5", 16},
  };
  for (const auto& r : satirlar) {
    SCOPED_TRACE(r.ad);
    for (auto& v : m.kendi) v = {"", SIYAH, m.renkler[5]};
    rafaKoy(r.once, r.ilk);
    sec(r.secilen);
    tus(r.tus);
    EXPECT_EQ(raf(), r.sonra);
    EXPECT_EQ(m.secili, r.yeniSecim);
    EXPECT_EQ(seciliyuva(m), r.yeniSecim);
  }
}

TEST_F(RafTest, AMovedTileKeepsItsColourAndLeavesBlack) {
  rafaKoy("S b13");
  sec(1);
  tus(TUS_ASAGI);
  // The text of a slot holds only the number and the colour is kept apart, so a move has to carry
  // both.
  EXPECT_EQ(m.kendi[15].yazi, "13");
  EXPECT_EQ(m.kendi[15].onrenk, m.renkler[1]);
  EXPECT_EQ(m.kendi[1].yazi, "");
  EXPECT_EQ(m.kendi[1].onrenk, SIYAH);
}

TEST_F(RafTest, DropOntoAFullSlotLeavesBothTiles) {
  rafaKoy("b3 r9");
  sec(0);
  kendiBirak(m, 1, 0);
  EXPECT_EQ(raf(), "b3 r9");
  // Dropping a tile on its own slot counts as a drop on a full one. Treated as a move, it could
  // empty the slot it had just filled.
  kendiBirak(m, 0, 0);
  EXPECT_EQ(raf(), "b3 r9");
}

TEST_F(RafTest, DropOntoAnEmptySlotMovesTheTileAndLeavesTheHighlight) {
  rafaKoy("b3 r9");
  sec(1);
  // The target comes first and the source second: r9 goes from slot 1 to slot 20.
  kendiBirak(m, 20, 1);
  EXPECT_EQ(raf(), "b3 . . . . . . . . . . . . . . . . . . . r9");
  EXPECT_EQ(m.kendi[1].onrenk, SIYAH);
  EXPECT_EQ(m.secili, 1);
  EXPECT_EQ(seciliyuva(m), 1) << "the highlight stays on the emptied slot";
  tus(TUS_SAG);
  EXPECT_EQ(m.kendi[20].yazi, "9") << "no key acts on the emptied slot";
  // The tile has to be pointed at again in its new slot before it is highlighted.
  sec(20);
  EXPECT_EQ(seciliyuva(m), 20);
}

TEST_F(RafTest, DropsMoveTilesBetweenHandsToo) {
  rafaKoy("y2");
  m.oyunda = false;
  // Unlike the highlight and the keys, a drag does not ask whether a hand is in play.
  kendiBirak(m, 5, 0);
  EXPECT_EQ(raf(), ". . . . . y2");
}

}  // namespace
}  // namespace kelvora
