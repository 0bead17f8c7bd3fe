// The pile bars: start layout, banner and the bars for the tiles left.

#include "flow/akis_test.h"

namespace kelvora {
namespace {

using test::MasaTest;

using BalyaTest = MasaTest;

// Heights follow from 60 twips a tile: bar 0 stands for the last four tiles plus 120 twips extra,
// bars 1 to 8 for five tiles each, bar 9 for the first four drawn. With 40 left, 4 + 7 * 5 leaves
// one tile over, so bar 8 shows 60.
TEST_F(BalyaTest, BarsFollowTheTilesLeft) {
  struct Satir {
    int kalan;
    std::array<int, 10> boy;  // 0 for a hidden bar
  };
  const Satir satirlar[] = {
      {48, {360, 300, 300, 300, 300, 300, 300, 300, 300, 240}},
      {46, {360, 300, 300, 300, 300, 300, 300, 300, 300, 120}},
      {45, {360, 300, 300, 300, 300, 300, 300, 300, 300, 60}},
      {44, {360, 300, 300, 300, 300, 300, 300, 300, 300, 0}},
      {40, {360, 300, 300, 300, 300, 300, 300, 300, 60, 0}},
      {5, {360, 60, 0, 0, 0, 0, 0, 0, 0, 0}},
      {4, {360, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {1, {180, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& s : satirlar) {
    // Each row needs this reset, as balyaayarla does not raise bar 0 again once it has shrunk.
    oyunbasbalyaayarla(m);
    m.cekilen = 48 - s.kalan;
    balyaayarla(m);
    for (int i = 0; i < 10; ++i) {
      const Balya& b = m.balya[i];
      EXPECT_EQ(b.gorunur, s.boy[i] != 0) << s.kalan << " left, bar " << i;
      if (s.boy[i] == 0) continue;
      EXPECT_EQ(b.yukseklik, s.boy[i]) << s.kalan << " left, bar " << i;
      EXPECT_EQ(b.ust, 1950 - s.boy[i]) << s.kalan << " left, bar " << i;
    }
  }
}

TEST_F(BalyaTest, OnlyTheStartLayoutRestoresBarZero) {
  oyunbasbalyaayarla(m);
  m.cekilen = 47;
  balyaayarla(m);
  m.cekilen = 0;
  balyaayarla(m);
  EXPECT_EQ(m.balya[0].yukseklik, 180) << "a new pile leaves bar 0 short";
  EXPECT_TRUE(m.balya[9].gorunur);

  m.cekilen = 47;
  balyaayarla(m);
  oyunbasbalyaayarla(m);
  EXPECT_EQ(m.balya[0].yukseklik, 360);
  EXPECT_EQ(m.balya[0].ust, 1590);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(m.balya[i].ust, 1650) << i;
  // The start layout puts this top at 1770; balyaayarla with 48 left moves it to 1950 - 240 =
  // 1710, so a full pile needs both calls, this layout first.
  EXPECT_EQ(m.balya[9].ust, 1770);
  EXPECT_FALSE(m.balya[5].gorunur) << "the start layout leaves visibility alone";
}

TEST_F(BalyaTest, BannerOneCharacterABarForTheWholeRun) {
  oyunbasbalyaayarla(m);
  std::string afis;
  for (const auto& b : m.balya) {
    ASSERT_EQ(b.yazi.size(), 1u);
    afis += b.yazi;
  }
  EXPECT_EQ(afis.size(), 10u);
  // At 47 drawn, bars 1 to 9 are hidden, yet they must still keep their characters.
  for (int cekilen : {0, 20, 47}) {
    m.cekilen = cekilen;
    balyaayarla(m);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(m.balya[i].yazi, afis.substr(i, 1));
  }
}

TEST(BalyaYeri, BarsStandSideBySideWithoutOverlap) {
  EXPECT_EQ(balyaSol(0), 420);
  EXPECT_EQ(balyaSol(9), 2640);
  // The strict comparison demands a gap between neighbours; bars that merely touch fail.
  for (int i = 0; i < 9; ++i) EXPECT_LT(balyaSol(i) + balyaGenislik(i), balyaSol(i + 1)) << i;
}

}  // namespace
}  // namespace kelvora
