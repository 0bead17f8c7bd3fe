// The human's finish: the check on whole racks, and the drop on the pile that runs it.

#include <array>
#include <string>
#include <vector>

#include "flow/akis.h"
#include "rack/raf.h"
#include "support/masa_test.h"

namespace kelvora {
namespace {

using test::kodlar;
using test::MasaTest;
using Raf = std::array<Kod, RAF_YUVASI>;

const std::string HATA = "Hatalı Dizim Yada El Bitmedi, Dizim Kuralları için Yardıma bakın";
// The leading blank belongs to the title. Behind the prefix "Tovrek_Okey -> " the box title
// therefore has two blanks in a row, and trimming one here would break the comparison.
const std::string CIFT = " Çift Bittim !";

/// A rack from its top row (from slot 0) and bottom row (from slot 14); "." leaves a slot
/// empty and a leading "*" marks the tile laid down, whose slot goes to `dusen`.
Raf rafYap(const std::string& ust, const std::string& alt, int& dusen) {
  // All 28 slots start empty, so a row need not spell out the slots after its last tile.
  Raf raf{};
  dusen = -1;
  // Writes one row's codes into consecutive slots from `ilk` on. A top row may have at most
  // fourteen entries: a fifteenth would land in slot 14, where the bottom row is written
  // afterwards. With two marks on a rack the later one would win.
  auto koy = [&](const std::string& metin, int ilk) {
    int s = ilk;
    for (std::string k : kodlar(metin)) {
      if (!k.empty() && k[0] == '*') {
        dusen = s;
        // The mark has to go before the code is stored, or the slot would hold "*b8", which is no
        // tile.
        k.erase(0, 1);
      }
      // The slot number advances for a gap as well, which is what keeps the tiles behind it in
      // their columns.
      raf[s++] = k;
    }
  };
  koy(ust, 0);
  koy(alt, 14);
  return raf;
}

int tasSayisi(const Raf& raf) {
  int n = 0;
  for (const auto& k : raf) n += !k.empty();
  return n;
}

// One rack with the verdict expected for it. The two rows go through rafYap, so exactly one tile
// carries the mark and the rack holds fifteen tiles with it.
struct Bitis {
  const char* ad;
  const char* ust;
  const char* alt;
  const char* okey;
  int miktar;  ///< 0 when the rack is not finished
  // The title words as insanbitis returns them, without the prefix the message box adds; empty
  // when the rack is not finished.
  const char* baslik;
};

// The okey is r5 unless a row says otherwise, so S stands for r5. Each row's case stands
// first and is padded to fourteen tiles with groups that pass on their own and cannot
// rescue it.
constexpr const char* ALT = "g10 g11 g12 g13 y1 y2 y3 y4 *b8";  ///< eight tiles and the one laid down
const Bitis BITISLER[] = {
    // the okey and the false joker at a run's end
    {"okey last of another colour ends b3 b4 as their 5", "b3 b4 r5 r7 y7 g7", ALT, "r5", 4, "Bittim"},
    {"okey first of another colour leads b3 b4 as their 2", "r5 b3 b4 r7 y7 g7", ALT, "r5", 4, "Bittim"},
    {"okey first counts as whatever its place needs", "r5 b6 b7 r7 y7 g7", ALT, "r5", 4, "Bittim"},
    {"false joker first is r5 itself, leading r6 r7", "S r6 r7 b7 y7 g7", ALT, "r5", 4, "Bittim"},
    {"false joker last is r5 itself, ending r3 r4", "r3 r4 S b7 y7 g7", ALT, "r5", 4, "Bittim"},
    {"false joker inside r4 S r6 stands for r5", "r4 S r6 b7 y7 g7", ALT, "r5", 4, "Bittim"},
    {"false joker of another colour breaks a run", "b4 S b6 b7 y7 g7", ALT, "r5", 0, ""},
    // two groups of one colour side by side
    {"b1 b2 b3 and b7 b8 b9 side by side", "b1 b2 b3 b7 b8 b9", "g10 g11 g12 g13 y1 y2 y3 y4 *g5", "r5", 4,
     "Bittim"},
    {"b1 b2 b3 b4 and then b9 r9 y9 without a gap", "b1 b2 b3 b4 b9 r9 y9", "g10 g11 g12 y1 y2 y3 y4 *b8",
     "r5", 4, "Bittim"},
    {"one colour's groups on either side of the row break", "r7 y7 g7 . . . . . . . . b1 b2 b3",
     "b7 b8 b9 g1 g2 g3 g4 g5 *r9", "r5", 4, "Bittim"},
    {"r1 13 .. 8 and 7 .. 1 make two runs", "r1 r13 r12 r11 r10 r9 r8 r7 r6 r5 r4 r3 r2 r1", "*b8", "b5", 4,
     "Bittim"},
    // sets
    {"set of four colours", "g7 b7 y7 r7 b1 b2 b3 b4", "y10 y11 y12 g4 g5 g6 *b8", "r5", 4, "Bittim"},
    {"okey inside a set", "r7 r5 y7 b1 b2 b3", ALT, "r5", 4, "Bittim"},
    {"r6 b6 b6 repeats a colour", "r6 b6 b6 y1 y2 y3", "g10 g11 g12 g13 b9 b10 b11 b12 *b8", "r5", 0, ""},
    {"g7 r7 y7 b7 r7 is a set of five", "g7 r7 y7 b7 r7 b1 b2 b3", "y10 y11 y12 g4 g5 g6 *b8", "r5", 0, ""},
    {"b6 b6 r5 repeats a colour beside the okey", "b6 b6 r5 y1 y2 y3", "g10 g11 g12 g13 b9 b10 b11 b12 *b8",
     "r5", 0, ""},
    {"y6 b6 y6 is neither a run nor a set", "y6 b6 y6 r1 r2 r3", ALT, "r5", 0, ""},
    // runs
    {"g13 g1 g2 fails, the 1 leads on to nothing", "g13 g1 g2 b7 y7 r7", ALT, "r5", 0, ""},
    {"b3 b4 b4 fails, a repeated number breaks a run", "b3 b4 b4 r7 y7 g7", ALT, "r5", 0, ""},
    {"b1 b2 is too short", "b1 b2 r7 y7 g7 b9 b10 b11 b12", "g10 g11 g12 y1 y2 *b8", "r5", 0, ""},
    {"r12 r13 r1 runs up to 13 with the 1 behind", "r12 r13 r1 b7 y7 g7", ALT, "r5", 4, "Bittim"},
    {"r1 r13 r12 runs down from 13 with the 1 in front", "r1 r13 r12 b7 y7 g7", ALT, "r5", 4, "Bittim"},
    {"b11 b12 b13 b1 runs up to 13 with the 1 behind", "b11 b12 b13 b1 r7 y7 g7",
     "g10 g11 g12 y1 y2 y3 y4 *b8", "r5", 4, "Bittim"},
    {"b9 b8 b7 runs down", "b9 b8 b7 r7 y7 g7", ALT, "r5", 4, "Bittim"},
    {"okey inside a run stands for b4", "b3 r5 b5 r7 y7 g7", ALT, "r5", 4, "Bittim"},
    {"okey b9 trailing b3 b4", "b3 b4 b9 r7 y7 g7", ALT, "b9", 4, "Bittim"},
    {"okey b9 trailing b5 b4 going down", "b5 b4 b9 r7 y7 g7", ALT, "b9", 4, "Bittim"},
    {"okey r5 trailing r12 r13", "r12 r13 r5 b7 y7 g7", ALT, "r5", 4, "Bittim"},
    {"okey b5 after b3 b4 S, S is b5 itself", "b3 b4 S b5 r7 y7 g7", "g10 g11 g12 y1 y2 y3 y4 *b8", "b5", 4,
     "Bittim"},
    {"r1..r13 and the second r5: r1 r2 r3, then r4..r13 and the okey as the 1",
     "r1 r2 r3 r4 r5 r6 r7 r8 r9 r10 r11 r12 r13 r5", "*b8", "r5", 4, "Bittim"},
    // reading the rack
    {"empty slots between a run and a set mean nothing", "b3 b4 b5 . . r7 y7 g7", ALT, "r5", 4, "Bittim"},
    {"run goes on over empty slots", "b3 b4 . . b5 r7 y7 g7", ALT, "r5", 4, "Bittim"},
    {"run goes on from the top row into the bottom row", "b3 b4 b5 . . . . . . . . g10 g11 g12",
     "g13 y1 y2 y3 y4 r7 y7 g7 *b8", "r5", 4, "Bittim"},
    {"run y6 y7 y8 right before set r6 b6 g6", "y6 y7 y8 r6 b6 g6", ALT, "r5", 4, "Bittim"},
    {"groups out of slot order do not count", "b3 b5 r7 y7 g7 b4", ALT, "r5", 0, ""},
    // seven pairs
    {"seven pairs, okey pairs with anything", "b2 S g9 y4 r11 b13 g1 . . . . . . *y8",
     "b2 S r5 y4 r11 b13 g1", "r5", 8, " Çift Bittim !"},
    {"seven pairs, the other okey laid down", "b2 S g9 y4 r11 b13 g1 . . . . . . *r5",
     "b2 S r5 y4 r11 b13 g1", "r5", 16, " Çift Bittim !"},
    {"tile laid down from a pair column stops the pairs, groups fail",
     "b2 S *g9 y4 r11 b13 g1 . . . . . . y8", "b2 S r5 y4 r11 b13 g1", "r5", 0, ""},
    {"tile laid down from a pair column stops the pairs, groups pass", "g1 g2 g3 y7 r7 b7 *g7 r5",
     "g1 g2 g3 y7 r7 b7 g7", "r5", 4, "Bittim"},
    {"empty column among the first seven stops the pairs", "b2 S g9 . r11 b13 g1 y4 . . . . . *y8",
     "b2 S r5 . r11 b13 g1 y4", "r5", 0, ""},
    // amounts
    {"groups with the okey laid down", "b3 b4 b5 . . r7 y7 g7", "g10 g11 g12 g13 y1 y2 y3 y4 *r5", "r5", 8,
     "Okey Attım"},
};

// The amounts in the table follow from two doublings: groups give 4, laying down the okey makes
// that 8, seven pairs give 8, and seven pairs with the okey laid down give 16.
TEST(InsanBitis, FinishCases) {
  for (const auto& b : BITISLER) {
    SCOPED_TRACE(b.ad);
    int dusen = -1;
    // For the row "b3 b4 b5 . . r7 y7 g7" the top tiles land in slots 0 to 2 and 5 to 7, the
    // bottom row starts at 14, and the marked b8, its ninth entry, sets `dusen` to 22.
    const Raf raf = rafYap(b.ust, b.alt, dusen);
    // This checks the table, not the game. A row with a tile too many or too few would be refused
    // for its count, and a case expecting 0 would then pass for the wrong reason.
    ASSERT_EQ(tasSayisi(raf), 15);
    ASSERT_GE(dusen, 0);
    // Pairs are read by column, slot s over slot s + 14 for s from 0 to 6. In the first row g9 in
    // slot 2 lies over r5 in slot 16 and the okey completes the pair, while y8 in slot 13 lies
    // outside those columns and can be laid down.
    const InsanBitis r = insanbitis(raf, dusen, b.okey);
    EXPECT_EQ(r.bitti, b.miktar > 0);
    EXPECT_EQ(r.miktar, b.miktar);
    EXPECT_EQ(r.baslik, b.baslik);
  }
}

// A drop that lays no tile down must not be judged on fifteen tiles, nor one on too few.
TEST(InsanBitis, RefusesARackWithoutOneTileLaidDownAndFourteenOthers) {
  struct Ret {
    const char* ad;
    const char* ust;
    const char* alt;
    // Used only when the rack has no marked tile. In the rows with a mark the -1 is a filler, but
    // in "slot before the rack" it is itself the slot under test.
    int dusen;
  };
  // The racks are built so that a weaker check would let them through. The first has seven full
  // pairs although the slot laid down is empty, the third has just the fourteen tiles a finish
  // leaves, and the last two are sound groups with b8 over and only the slot number out of range.
  const Ret retler[] = {
      {"empty slot laid down, seven pairs and a tile over", "b2 S g9 y4 r11 b13 g1 . . . . . . y8",
       "b2 S r5 y4 r11 b13 g1", 12},
      {"empty slot laid down, fifteen tiles in groups", "b3 b4 b5 r7 y7 g7 . . . . . . . .",
       "g10 g11 g12 y1 y2 y3 b9 b10 b11", 27},
      {"empty slot laid down beside fourteen tiles in groups", "b3 b4 b5 r7 y7 g7",
       "g10 g11 g12 g13 y1 y2 y3 y4", 27},
      {"fourteen tiles in all", "b1 b2 b3 b4 r7 y7 g7", "g10 g11 g12 y1 y2 y3 *b8", -1},
      {"sixteen tiles in all, the first fourteen of them in groups", "b3 b4 b5 r7 y7 g7",
       "g10 g11 g12 g13 y1 y2 y3 y4 b9 *b8", -1},
      {"slot before the rack", "b3 b4 b5 . . r7 y7 g7", "g10 g11 g12 g13 y1 y2 y3 y4 b8", -1},
      {"slot after the rack", "b3 b4 b5 . . r7 y7 g7", "g10 g11 g12 g13 y1 y2 y3 y4 b8", RAF_YUVASI},
  };
  for (const auto& r : retler) {
    SCOPED_TRACE(r.ad);
    int isaretli = -1;
    const Raf raf = rafYap(r.ust, r.alt, isaretli);
    // A marked tile takes precedence over the row's own number. With sixteen tiles the mark on b8,
    // the tenth entry of the bottom row, gives slot 23, and the -1 in the table is not used.
    const int dusen = isaretli >= 0 ? isaretli : r.dusen;
    const InsanBitis b = insanbitis(raf, dusen, "r5");
    EXPECT_FALSE(b.bitti);
    EXPECT_EQ(b.miktar, 0);
  }
}

/// Keeps the finish and the scoring as the observer sees them, in order.
struct Izleyici : Olaylar {
  // One line of text for each event, such as "finished 4 normal 4" or "scored 4 4", so that a
  // single comparison checks content, number and order together.
  std::vector<std::string> olaylar;
  Kod birakilan;  ///< the tile the finish laid down
  void finished(const Masa&, int p, BitisTuru kind, int amount, const Kod& tas) override {
    // Kept apart from the text line, so that tests which don't care about the tile can compare
    // `olaylar` without naming it.
    birakilan = tas;
    olaylar.push_back("finished " + std::to_string(p) + " " + std::string(bitisAdi(kind)) + " " +
                      std::to_string(amount));
  }
  // Only the seat and the amount are kept; the remaining arguments play no part in these tests.
  void scored(const Masa&, int ki, int miktar, int, int, bool, int) override {
    olaylar.push_back("scored " + std::to_string(ki) + " " + std::to_string(miktar));
  }
};

// A hand in play on the human's turn, with fifteen tiles on the rack and in his hand.
struct DusTest : MasaTest {
  Izleyici izleyici;

  // The starting values are chosen so that the end of a hand shows: `oyunda` has to turn false,
  // `mnudagit` true, and `dagitan` has to move on from 3 to 4. The table points to the observer
  // inside the fixture, so both live equally long.
  DusTest() {
    m.olay = &izleyici;
    m.oyunda = true;
    m.sira = 4;
    m.dagitan = 3;
    m.mnudagit = false;
    m.okeytas = "r5";
  }

  /// Lays out the rack (rows as in rafYap), fills the hand from it and highlights the
  /// marked tile.
  void hazirla(const std::string& ust, const std::string& alt, bool vurgula = true) {
    // The hand is filled from entry 1 in the order of the slots, and the limit of 15 keeps a rack
    // with too many tiles from writing past the last entry used. Entries beyond the rack's tiles
    // keep what they held, so the rows given here should hold fifteen tiles.
    int dusen = -1;
    const Raf raf = rafYap(ust, alt, dusen);
    int i = 1;
    for (int s = 0; s < RAF_YUVASI; ++s) {
      // An empty slot is written too, as ".", so that a second call leaves nothing of the rack
      // before it.
      rafaKoy(raf[s].empty() ? "." : raf[s], s);
      if (!raf[s].empty() && i <= 15) m.eller[4][i++] = raf[s];
    }
    // The pointer highlights a tile only while a hand is in play, so `oyunda` has to be true
    // before this call.
    if (vurgula && dusen >= 0) kendiUzerinde(m, dusen);
    // Drops what the preparation itself logged; whatever is in the log afterwards comes from the
    // action under test.
    port.temizle();
  }

  /// The whole table is as it was, and the observer heard nothing.
  void degismedi(const Masa& eski) {
    EXPECT_TRUE(m == eski);
    EXPECT_TRUE(izleyici.olaylar.empty());
  }
};

// Together with the bottom row these are fifteen tiles: b8 in slot 6 to lay down, and the groups
// b3 b4 b5, r7 y7 g7, g10 to g13 and y1 to y4.
constexpr const char* BITMIS_UST = "b3 b4 b5 r7 y7 g7 *b8";
constexpr const char* BITMIS_ALT = "g10 g11 g12 g13 y1 y2 y3 y4";

TEST_F(DusTest, GuardFailuresAreSilent) {
  struct Ret {
    const char* ad;
    // Breaks one condition of a rack that would otherwise finish, so a silent refusal can only
    // come from that condition.
    void (*boz)(Masa&);
  };
  const Ret retler[] = {
      {"no hand in play", [](Masa& t) { t.oyunda = false; }},
      {"not the human's turn", [](Masa& t) { t.sira = 2; }},
      {"fourteen tiles held", [](Masa& t) { t.eller[4][15].clear(); }},
  };
  for (const auto& r : retler) {
    SCOPED_TRACE(r.ad);
    hazirla(BITMIS_UST, BITMIS_ALT);
    const Masa eski = m;
    r.boz(m);
    // Taken after the break, because the drop has to leave the table as it finds it, broken
    // condition included.
    const Masa bozuk = m;
    yertasBirak(m);
    EXPECT_TRUE(port.log.empty());
    degismedi(bozuk);
    // hazirla sets neither `oyunda` nor `sira`, so without this the next case would start with two
    // conditions broken.
    m = eski;
  }
}

TEST_F(DusTest, AFailedFinishShowsTheOneMessageAndChangesNothing) {
  // The mark is on g7 instead of b8, which leaves r7 y7 without a third tile.
  hazirla("b3 b4 b5 r7 y7 *g7 b8", BITMIS_ALT);
  const Masa eski = m;
  yertasBirak(m);
  ASSERT_EQ(mesajlar().size(), 1u);
  EXPECT_EQ(mesajlar()[0].metin, HATA);
  EXPECT_EQ(mesajlar()[0].simge, 16);
  EXPECT_EQ(mesajlar()[0].baslik, "Tovrek_Okey");
  degismedi(eski);

  // Every try starts afresh: laying down the other tile finishes.
  kendiUzerinde(m, 6);
  yertasBirak(m);
  EXPECT_FALSE(m.oyunda);
  // The finish is reported before its score, and the failed try has added no entry of its own.
  EXPECT_EQ(izleyici.olaylar, (std::vector<std::string>{"finished 4 normal 4", "scored 4 4"}));
}

struct Basari {
  // Becomes the end of the test's name, for which GoogleTest accepts only letters, digits and
  // underscores.
  const char* ad;
  const char* ust;
  const char* alt;
  const char* tur;
  int miktar;
  std::string baslik;
  bool oyunBiter;  // from 30 the other side falls to or below the amount
};

/// The case's name, so that the test names ctest discovers stay the same from build to build.
void PrintTo(const Basari& b, std::ostream* os) {
  *os << b.ad;
}

// The fixture already has GoogleTest's Test as a base, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
struct DusBasariTest : DusTest, ::testing::WithParamInterface<Basari> {};

TEST_P(DusBasariTest, ScoresTheFinishAndEndsTheHand) {
  const Basari& b = GetParam();
  hazirla(b.ust, b.alt);
  yertasBirak(m);
  EXPECT_EQ(izleyici.olaylar,
            (std::vector<std::string>{std::string("finished 4 ") + b.tur + " " + std::to_string(b.miktar),
                                      "scored 4 " + std::to_string(b.miktar)}));
  ASSERT_EQ(mesajlar().size(), 1u) << "only the score box";
  EXPECT_EQ(mesajlar()[0].baslik,
            (b.oyunBiter ? "Tovrek_Okey -> Oyun Bitti, " : "Tovrek_Okey -> ") + b.baslik);
  EXPECT_EQ(mesajlar()[0].simge, 64);
  // Seats 1 and 3 lose the amount, for example 30 - 4 = 26. When the game is won as well, the
  // scores are back at 30 by the time the drop returns, so the loss can't be read from them.
  for (int p : {1, 3}) EXPECT_EQ(m.puanlar[p][2], b.oyunBiter ? 30 : 30 - b.miktar);
  for (int p : {2, 4}) EXPECT_EQ(m.puanlar[p][2], 30);
  EXPECT_FALSE(m.oyunda);
  EXPECT_TRUE(m.mnudagit);
  EXPECT_EQ(m.dagitan, 4);
  for (const auto& k : m.kendi) EXPECT_EQ(k.yazi, "");

  port.temizle();
  // The rack is empty and `oyunda` false by now, so this drop is refused as silently as the one
  // with no hand in play.
  yertasBirak(m);
  EXPECT_TRUE(port.log.empty()) << "after the hand a drop does nothing";
}

INSTANTIATE_TEST_SUITE_P(
    Bitisler, DusBasariTest,
    ::testing::Values(Basari{"groups", BITMIS_UST, BITMIS_ALT, "normal", 4, "Bittim", false},
                      Basari{"groups_okey_laid_down", "b3 b4 b5 r7 y7 g7 *r5", BITMIS_ALT, "okey", 8,
                             "Okey Attım", false},
                      Basari{"pairs", "b2 S g9 y4 r11 b13 g1 . . . . . . *y8", "b2 S r5 y4 r11 b13 g1",
                             "pairs", 8, CIFT, false},
                      // 30 - 16 leaves 14, not above 16: the game is won too
                      Basari{"pairs_okey_laid_down", "b2 S g9 y4 r11 b13 g1 . . . . . . *r5",
                             "b2 S r5 y4 r11 b13 g1", "pairs", 16, CIFT, true}),
    [](const auto& info) { return std::string(info.param.ad); });

TEST_F(DusTest, WithNoHighlightSlotZeroIsLaidDown) {
  // Without the highlight the mark on b8 only tells the reader which tile is meant. It is laid
  // down because the drop falls back on slot 0 when seciliyuva finds nothing.
  hazirla("*b8 b3 b4 b5 r7 y7 g7", BITMIS_ALT, false);
  ASSERT_EQ(seciliyuva(m), -1);
  yertasBirak(m);
  EXPECT_FALSE(m.oyunda);
  EXPECT_EQ(izleyici.olaylar.front(), "finished 4 normal 4");
  EXPECT_EQ(izleyici.birakilan, "b8");
}

// The highlight stays on a slot whose tile was dragged away; dropping that empty slot
// lays nothing down, and seven pairs with a tile over must not finish.
TEST_F(DusTest, AnEmptySlotLaidDownIsRefusedSilently) {
  hazirla("b2 S g9 y4 r11 b13 g1 . . . . . . *y8", "b2 S r5 y4 r11 b13 g1");
  // Moves y8 from slot 13 to slot 12. The rack still holds fifteen tiles with seven pairs among
  // them, so only the empty slot 13 stands in the way of a finish.
  kendiBirak(m, 12, 13);
  ASSERT_EQ(seciliyuva(m), 13);
  const Masa eski = m;
  yertasBirak(m);
  EXPECT_TRUE(port.log.empty());
  degismedi(eski);
}

TEST_F(DusTest, AnEmptySlotZeroWithNoHighlightIsRefusedSilently) {
  // Slot 0 is empty and the fifteen tiles form five groups of three, so a check that merely
  // counted tiles or read groups would not notice that nothing was laid down.
  hazirla(". b3 b4 b5 r7 y7 g7 b1 b2 b3", "g10 g11 g12 y1 y2 y3", false);
  ASSERT_EQ(seciliyuva(m), -1);
  const Masa eski = m;
  yertasBirak(m);
  EXPECT_TRUE(port.log.empty());
  degismedi(eski);
}

TEST_F(DusTest, TheTileJustTakenFromTheLeftMayBeLaidDown) {
  hazirla("b3 b4 b5 r7 y7 g7", "g10 g11 g12 g13 y1 y2 y3 y4 . . . . . *g9");
  m.eller[4][15] = "g9";
  // This entry is what sets the case apart: g9, marked in slot 27, is recorded as the tile seat 4
  // has just taken. hazirla has already put it in entry 15 of the hand, as the last tile in slot
  // order.
  m.alinan[4] = "g9";
  yertasBirak(m);
  EXPECT_FALSE(m.oyunda);
  EXPECT_EQ(izleyici.olaylar.front(), "finished 4 normal 4");
  EXPECT_EQ(izleyici.birakilan, "g9");
}

}  // namespace
}  // namespace kelvora
