#pragma once
// Realistic inputs for the benchmarks, collected from seeded simulated play: the
// computer seats' decisions as they met them, and the human's racks at his discard.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "table/masa.h"

namespace kelvora::bench {

/// A computer seat's turn just before it decides: what solalkon and elkontrol read.
struct Karar {
  int oyuncu = 0;
  Kod yert;  ///< the tile on its left spot
  Kod okeytas;
  Kod alinan;                      ///< the tile it took, "" after a draw
  std::array<Kod, 16> el{};        ///< eller(oyuncu, 0..15) before the arrangement
  std::array<Kod, 36> beklenen{};  ///< its lists as the decision saw them
  std::array<Kod, 16> bostaslar{};
};

/// A rack at the human's discard, with the slot of the tile he would drop.
struct Raf {
  std::array<Kod, RAF_YUVASI> yuvalar{};
  int dusen = 0;
  Kod okeytas;
};

constexpr uint64_t ORNEK_TOHUMU = 2024;  ///< seed of the play the samples come from
/// Samples of each kind: varied, yet few enough to stay in the cache as the live table does
/// (thousands of 2 KB samples would time memory fetches instead of the game).
constexpr int ORNEK_SAYISI = 128;

/// Computer decisions in the order play met them.
std::vector<Karar> kararlar(int adet = ORNEK_SAYISI);
/// Racks of seat 4 at its discard: half as they stood, half laid out in the arranged order.
std::vector<Raf> raflar(int adet = ORNEK_SAYISI);

/// Puts a decision on the table: the seat's hand and lists, its turn, a hand in play.
void kur(Masa& m, const Karar& k);

}  // namespace kelvora::bench
