// The shared random source: splitmix64 as published, a [0, 1) conversion that never
// reaches 1, reseeds that repeat with the seed, and the recording platform serving it.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "table/rastgele.h"
#include "table/recording_platform.h"

namespace kelvora {
namespace {

// First outputs of the reference splitmix64 (Vigna) for two seeds.
TEST(Rastgele, OutputsAreTheReferenceSplitmix64) {
  struct Satir {
    uint64_t tohum;
    std::vector<uint64_t> beklenen;
  };
  const Satir tablo[] = {
      {1234567, {6457827717110365317ull, 3203168211198807973ull, 9817491932198370423ull}},
      {1, {10451216379200822465ull, 13757245211066428519ull, 17911839290282890590ull}},
  };
  for (const auto& s : tablo) {
    Rastgele r(s.tohum);
    for (uint64_t b : s.beklenen) EXPECT_EQ(r.sonraki(), b) << "seed " << s.tohum;
  }
}

TEST(Rastgele, NumbersAreTheTop53BitsAndStayBelowOne) {
  Rastgele r(1), ham(1);
  for (int i = 0; i < 1000; ++i) {
    const double x = r.sayi();
    EXPECT_EQ(x, static_cast<double>(ham.sonraki() >> 11) / 9007199254740992.0);  // 2^53
    EXPECT_GE(x, 0.0);
    EXPECT_LT(x, 1.0);
  }
  // The largest output still maps below 1, and a tile index never reaches n + 1.
  const double enBuyuk = static_cast<double>(UINT64_MAX >> 11) * 0x1.0p-53;
  EXPECT_LT(enBuyuk, 1.0);
  EXPECT_EQ(static_cast<int>(enBuyuk * 106), 105);
}

// The n-th reseed starts at seed + n * ADIM: a seeded run repeats, and each reseed differs.
TEST(Rastgele, ReseedsDeriveFromTheSeed) {
  Rastgele a(1), b(1);
  a.sayi();
  a.yenile();
  b.yenile(1);
  EXPECT_EQ(a.sonraki(), 6951516134914417455ull);  // splitmix64 from 1 + 0xD1B54A32D192ED03
  EXPECT_EQ(b.sonraki(), 6951516134914417455ull);
  a.yenile();
  b.yenile();
  const uint64_t ikinci = a.sonraki();
  EXPECT_EQ(ikinci, b.sonraki());
  EXPECT_NE(ikinci, 6951516134914417455ull);
  Rastgele c(2);
  c.yenile();
  EXPECT_NE(c.sonraki(), 6951516134914417455ull);
}

// The tests' and the simulator's platform serve the shared stream once its script is used up.
TEST(Rastgele, RecordingPlatformServesTheSharedStream) {
  RecordingPlatform port(77);
  Rastgele r(77);
  port.rastgeleler = {0.25};
  EXPECT_EQ(port.random(), 0.25);
  for (int tur = 0; tur < 3; ++tur) {
    for (int i = 0; i < 50; ++i) EXPECT_EQ(port.random(), r.sayi());
    port.reseed();
    r.yenile();
  }
}

}  // namespace
}  // namespace kelvora
