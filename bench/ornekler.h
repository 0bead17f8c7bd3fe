#pragma once
// Inputs for the benchmarks: computer decisions and human racks collected once from seeded
// simulated play and committed as bench/ornekler.txt, so that every run times the same
// ten thousand distinct hands instead of a few that stay in the caches.

#include <array>
#include <cstdint>
#include <istream>
#include <ostream>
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

/// A human rack of fifteen tiles, with the slot of the tile dropped on the pile.
struct Raf {
  std::array<Kod, RAF_YUVASI> yuvalar{};
  int dusen = 0;
  Kod okeytas;
};

struct Ornekler {
  std::vector<Karar> kararlar;  ///< first the early turns, then the hands near a finish
  std::vector<Raf> raflar;
};

constexpr uint64_t ORNEK_TOHUMU = 2024;  ///< seed of the play the inputs come from
constexpr int KARAR_SAYISI = 10000;      ///< decisions in the file, half of each kind
constexpr int RAF_SAYISI = 10000;        ///< racks in the file
constexpr int ERKEN_TUR = 3;             ///< an early decision: before the seat's third discard
constexpr int YAKIN_BOSTA = 3;           ///< near a finish: at most this many tiles in no group

/// Plays seeded hands and keeps the first decisions of each kind until both halves are
/// full, and seat 4's racks at fifteen tiles: as they stood at its arrangement, laid out in
/// the arranged order, and as its finishes laid them out.
Ornekler topla(int kararSayisi = KARAR_SAYISI, int rafSayisi = RAF_SAYISI);

/// The text form: one line per input, each code in two characters. Throws
/// std::runtime_error on a line that does not parse.
void yaz(std::ostream& o, const Ornekler& x);
Ornekler oku(std::istream& i);

/// The committed file, read once (KELVORA_BENCH_ORNEKLER in the environment names another).
const Ornekler& dosyadakiler();

/// Puts a decision on the table: the seat's hand and lists, its turn, a hand in play.
void kur(Masa& m, const Karar& k);

}  // namespace kelvora::bench
