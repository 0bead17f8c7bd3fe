#pragma once
// The Usta seats: a stronger computer player the human may choose instead of the table's
// own rules. Its decisions are pure functions of what a player at that seat sees: its own
// tiles, the okey, and the tiles shown on the table (the discards and the indicator). A
// hand's value is the most tiles it groups (an exact search), then what its loose tiles wait
// for; the seat finishes whenever the fourteen tiles it keeps finish, takes the left discard
// when that groups more of its tiles, and discards the tile whose loss keeps the most.

#include <array>
#include <cstdint>

#include "computer/bilgisayar.h"
#include "table/masa.h"
#include "table/tas.h"

namespace kelvora {

/// What an Usta seat sees at its turn, and nothing else.
struct UstaGorus {
  std::array<Kod, 16> el{};  ///< its hand, slots 1..15 (15 empty before the take or draw)
  Kod okeytas;               ///< the okey of the hand
  Kod alinan;                ///< the tile it took from the left this turn, "" otherwise
  /// Copies of each code (numbers 1..53) seen outside its hand: discards on show, the indicator.
  std::array<int8_t, KOD_ADEDI + 1> gorulen{};
};

/// ustaGorusu: the part of the table the seat p sees. The pile, the other hands and the
/// shuffled set are never read.
UstaGorus ustaGorusu(const Masa& m, int p);
/// eliGorusu: the seat's hand, the okey and the tile it took: all the take reads (ustaAlir),
/// without counting the tiles seen.
UstaGorus eliGorusu(const Masa& m, int p);

/// The value of a hand, compared as a whole: first the most tiles in groups (the okeys count
/// as grouped, being wild), then, of the tiles a split with that many groups leaves loose,
/// the live tiles that would make a group of two of them, paired at best (a tile whose both
/// copies are shown or held counts for nothing).
struct Deger {
  int gruplu = 0;  ///< tiles in groups, okeys included
  int yakin = 0;   ///< live tiles that complete pairs of the loose tiles
  int cift = 0;    ///< pairs of equal tiles (okeys pair with anything), towards seven pairs
  /// The hand finishes: fourteen tiles, all grouped or in seven pairs.
  bool bitmis(int tasSayisi) const { return gruplu == tasSayisi || 2 * cift == tasSayisi; }
  int puan() const;  ///< one number that orders values
  bool operator==(const Deger&) const = default;
};

/// ustaDegeri: the value of `tiles` (codes; "" entries skipped) for the seat that sees `g`.
Deger ustaDegeri(const UstaGorus& g, const Kod* tiles, int n);

/// An Usta seat's discard turn: the tile to lay down (slot 15 of `el`) and, at a finish,
/// its kind; `el` is the hand in its new order: at a finish the fourteen kept tiles stand
/// group after group (or pair after pair) in slots 1..14.
struct UstaKarari {
  BitisTuru bitis = BitisTuru::Yok;
  bool cift = false;  ///< the finish is seven pairs
  std::array<Kod, 16> el{};
  Deger deger;  ///< the value of the fourteen kept
};

/// ustaKarar: the discard turn of a seat that holds fifteen tiles.
UstaKarari ustaKarar(const UstaGorus& g);

/// ustaAlir: whether the seat takes `yert`, its left neighbour's discard (14 tiles held).
bool ustaAlir(const UstaGorus& g, const Kod& yert);

/// ustaKarari: an Usta seat's decision at its discard (a KararVerici): ustaKarar on what
/// seat oo sees, written into eller(oo, 1..15), the tile to lay down in 15. It draws no
/// number and writes no list.
Karar ustaKarari(Masa& m, int oo, RandomSource& kura);

/// koltukKarari: the decision seat p plays by: the Usta's, or the table's own.
KararVerici koltukKarari(const Masa& m, int p);

namespace usta_ic {
/// For the tests: hands drawn from `tohum`, each followed through `adim` tiles taken in and
/// laid down as a seat does; the number of steps at which the parts that follow from the
/// hand before differ from the parts split afresh.
int parcaFarklari(uint32_t tohum, int el, int adim);
/// For the tests: the pairing of loose tiles numbers its searches; its memory forgotten and
/// the last number set to n.
void eslemeNesli(uint32_t n);
}  // namespace usta_ic

}  // namespace kelvora
