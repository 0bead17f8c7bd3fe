#pragma once
// Rastgele: the game's one random source. The Qt platform, the recording platform of the
// tests and the simulator all draw from it, so one seed deals the same hands and the
// same discard draws in the window and in kelvora-sim.

#include <cstdint>

namespace kelvora {

/// splitmix64 with a fixed conversion to [0, 1): small, fast, and trivially seeded.
class Rastgele {
 public:
  explicit constexpr Rastgele(uint64_t tohum) : taban_(tohum), durum_(tohum) {}

  /// A uniform number in [0, 1): the top 53 bits of the next output, so never 1.
  constexpr double sayi() { return static_cast<double>(sonraki() >> 11) * 0x1.0p-53; }

  /// Reseed: the n-th reseed starts the stream at taban + n × ADIM. With the seed as
  /// taban a seeded run repeats exactly; the window passes the clock when unseeded.
  /// Cheap on purpose: the game reseeds before every discard.
  constexpr void yenile(uint64_t taban) { durum_ = taban + ADIM * ++yenileme_; }
  /// Reseed from the seed given at construction.
  constexpr void yenile() { yenile(taban_); }

  /// The next 64-bit output.
  constexpr uint64_t sonraki() {
    uint64_t z = (durum_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  static constexpr uint64_t ADIM = 0xD1B54A32D192ED03ull;  ///< spreads successive reseeds apart

 private:
  uint64_t taban_;
  uint64_t durum_;
  uint64_t yenileme_ = 0;
};

/// A seed from the clock, for runs without --seed.
uint64_t saatTohumu();

}  // namespace kelvora
