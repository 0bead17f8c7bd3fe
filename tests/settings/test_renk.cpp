// The colour chooser: bars, captions, preview and the answer in secrenk.

#include "settings/renk.h"
#include "support/masa_test.h"

namespace kelvora {
namespace {

// Checks the colour chooser's model, which takes its starting colour from m.rgbdeger and leaves
// its answer in m.secrenk. Three bars from 0 to 255, in the order red, green, blue, determine the
// captions and the preview, with red in the lowest byte of the colour. tamam stores the preview
// colour and vazgec stores 0, so a confirmed black cannot be told from no answer.
struct RenkTest : test::MasaTest {
  RenkModel ac(int32_t renk) {
    // The parts must be in place before the model is built, since it opens on them: 0x123456 gives
    // 86, 52 and 18.
    for (int k = 0; k < 3; ++k) m.rgbdeger[k] = bileseni(renk, k);
    return RenkModel(m);
  }
  static std::array<std::string, 3> basliklar(const RenkModel& r) {
    return {r.baslik(0), r.baslik(1), r.baslik(2)};
  }
};

TEST_F(RenkTest, OpensOnTheGivenColour) {
  struct Satir {
    int32_t renk;
    std::array<int, 3> barlar;
    std::array<std::string, 3> basliklar;
  };
  const Satir satirlar[] = {
      {0x00FFFF, {255, 255, 0}, {"Kırmızı : 255", "Yeşil : 255", "Mavi : 0"}},
      {0x0000C0, {192, 0, 0}, {"Kırmızı : 192", "Yeşil : 0", "Mavi : 0"}},
      {0x000000, {0, 0, 0}, {"Kırmızı : 0", "Yeşil : 0", "Mavi : 0"}},
      {0x123456, {0x56, 0x34, 0x12}, {"Kırmızı : 86", "Yeşil : 52", "Mavi : 18"}},
  };
  for (const auto& s : satirlar) {
    const auto r = ac(s.renk);
    EXPECT_EQ((std::array<int, 3>{r.bar(0), r.bar(1), r.bar(2)}), s.barlar) << s.renk;
    EXPECT_EQ(basliklar(r), s.basliklar) << s.renk;
    EXPECT_EQ(r.onizleme(), s.renk);
  }
}

TEST_F(RenkTest, EveryChangeRewritesThePreviewAndAllCaptions) {
  auto r = ac(0);
  r.barDegisti(2, 128);
  EXPECT_EQ(r.onizleme(), 0x800000);
  EXPECT_EQ(basliklar(r), (std::array<std::string, 3>{"Kırmızı : 0", "Yeşil : 0", "Mavi : 128"}));
  r.barDegisti(0, 300);  // a bar cannot go past its range
  EXPECT_EQ(r.bar(0), 255);
  EXPECT_EQ(r.onizleme(), 0x8000FF);
  r.tamam();
  EXPECT_EQ(m.secrenk, 0x8000FF);
}

TEST_F(RenkTest, TheAnswer) {
  {
    auto r = ac(0);
    r.barDegisti(2, 128);
    r.tamam();
    EXPECT_EQ(m.secrenk, 8388608) << "blue 128 confirmed";
  }
  {
    auto r = ac(0x00FFFF);
    for (int k = 0; k < 3; ++k) r.barDegisti(k, 0);
    r.tamam();
    EXPECT_EQ(m.secrenk, 0) << "confirmed black reads as no colour";
  }
  {
    auto r = ac(0x00FFFF);
    // The bars now stand at 255, 10 and 0, so a secrenk of 0 can only come from giving up.
    r.barDegisti(1, 10);
    r.vazgec();
    EXPECT_EQ(m.secrenk, 0) << "Escape or the close box after moving the bars";
  }
}

}  // namespace
}  // namespace kelvora
