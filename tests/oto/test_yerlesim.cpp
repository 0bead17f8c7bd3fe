// Seat 4's finish on the rack: the computer analysis's groups laid out so that the human's
// own check reads them as the finish the computer rules declared, with the same tile laid down.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "oto/yerlesim.h"
#include "rack/raf.h"
#include "scoring/puan.h"
#include "table/recording_platform.h"

namespace kelvora {
namespace {

std::vector<Kod> kodlar(const std::string& metin) {
  std::istringstream in(metin);
  std::vector<Kod> v;
  for (std::string k; in >> k;) v.emplace_back(k);
  return v;
}

struct Durum {
  const char* ad;
  const char* el;  ///< fifteen codes
  const char* okey;
  BitisTuru bitis;
  bool dizilir;  ///< a layout passes the human's check
};

// The groups come from the computer analysis, laid one after another.
const Durum DURUMLAR[] = {
    {"runs of one colour and a set led by it kept apart, the loose tile dropped",
     "b1 b2 b3 b7 b8 b9 b5 r5 y5 y9 y10 y11 y12 y13 g9", "g13", BitisTuru::Normal, true},
    {"nothing loose: an end of a run of four is dropped", "b1 b2 b3 b4 r1 r2 r3 r4 y1 y2 y3 y4 g1 g2 g3",
     "g13", BitisTuru::Normal, true},
    {"nothing loose: a run's end or a tile of a set of four is dropped",
     "b1 b2 b3 b4 r4 r5 r6 y7 y8 y9 y10 b13 r13 y13 g13", "g12", BitisTuru::Normal, true},
    {"one okey, dropped", "r5 b1 b2 b3 y6 y7 y8 g9 g10 g11 g12 b13 r13 y13 g13", "r5", BitisTuru::Okey, true},
    {"two okeys: one dropped, one wild in a group", "r5 r5 b1 b2 b3 y6 y7 y8 g9 g10 g11 g12 b13 r13 y13",
     "r5", BitisTuru::Okey, true},
    {"a false joker at a run's low end saved by the second okey trailing it",
     "r7 r7 r8 r9 r10 S b1 b2 b3 y4 y5 y6 g9 g10 g11", "r7", BitisTuru::Okey, true},
    {"a false joker at a run's high end: the run is read upwards to let the okey trail",
     "r11 r11 r8 r9 r10 S b1 b2 b3 y4 y5 y6 g9 g10 g11", "r11", BitisTuru::Okey, true},
    {"a false joker inside a run", "r3 r4 S r6 b7 b8 b9 y10 y11 y12 g1 g2 g3 b13 y13", "r5",
     BitisTuru::Normal, true},
    {"a false joker at a run's end is the okey's own tile", "r8 r9 r10 S b1 b2 b3 y4 y5 y6 g7 g8 g9 g10 b12",
     "r7", BitisTuru::Normal, true},
    {"two runs of one colour side by side", "b1 b2 b3 b7 b8 b9 r4 r5 r6 r7 y10 y11 y12 y13 g9", "g13",
     BitisTuru::Normal, true},
    {"a normal finish declared with an okey in hand is none",
     "r5 b1 b2 b3 y6 y7 y8 g9 g10 g11 g12 b13 r13 y13 g13", "r5", BitisTuru::Normal, false},
    {"an okey finish declared without an okey is none", "b1 b2 b3 b4 r1 r2 r3 r4 y1 y2 y3 y4 g1 g2 g3", "g13",
     BitisTuru::Okey, false},
};

TEST(Yerlesim, LaysFinishesOutAsTheHumansCheckReadsThem) {
  for (const auto& d : DURUMLAR) {
    SCOPED_TRACE(d.ad);
    const auto v = kodlar(d.el);
    ASSERT_EQ(v.size(), 15u);
    std::array<Kod, 16> el{};
    std::copy(v.begin(), v.end(), el.begin() + 1);
    const auto y = bitisYerlesimi(el, d.okey, d.bitis);
    if (!d.dizilir) {
      EXPECT_FALSE(y.has_value());
      continue;
    }
    ASSERT_TRUE(y.has_value());
    std::vector<Kod> raftakiler, eldekiler(v);
    for (int s = 0; s < RAF_YUVASI; ++s) {
      EXPECT_EQ((*y)[s].empty(), s > DUSEN_YUVA) << "slot " << s;
      if (!(*y)[s].empty()) raftakiler.push_back((*y)[s]);
    }
    std::sort(raftakiler.begin(), raftakiler.end());
    std::sort(eldekiler.begin(), eldekiler.end());
    EXPECT_EQ(raftakiler, eldekiler) << "the rack holds the hand's tiles";
    const InsanBitis b = insanbitis(*y, DUSEN_YUVA, d.okey);
    EXPECT_TRUE(b.bitti);
    EXPECT_EQ(b.miktar, d.bitis == BitisTuru::Okey ? OKEY_BITIS_PUANI : BITIS_PUANI);
    // The tile laid down is the one the computer rules leave in slot 15, or for an okey
    // finish an okey.
    RecordingPlatform port;
    Masa m;
    m.port = &port;
    m.okeytas = d.okey;
    m.eller[1] = el;
    ASSERT_EQ(duzenle(m, 1), d.bitis);
    EXPECT_EQ((*y)[DUSEN_YUVA], d.bitis == BitisTuru::Okey ? Kod(d.okey) : m.eller[1][ONBESINCI]);
  }
}

}  // namespace
}  // namespace kelvora
