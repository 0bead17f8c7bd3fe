#pragma once
// The rule of a group, as every part of the game reads it: a run or a set, read in the
// order its tiles stand, over tile numbers (kodNo: b1..g13 are 1..52, the false joker
// "S" is 53, anything else is no tile). The human's finish check, the computer seats'
// checks and the rack's group marks all ask it.

#include <cstdint>
#include <span>

#include "table/tas.h"

namespace kelvora {

constexpr int EN_KISA_GRUP = 3;  ///< a run or a set holds three tiles or more
/// Groups fifteen tiles can hold: five of three. A hand of five groups of three finishes nothing.
constexpr int EN_COK_GRUP = ONBESINCI / EN_KISA_GRUP;
constexpr int EN_UZUN_KOSU = SAYI_ADEDI;  ///< a run holds thirteen tiles at most
constexpr int EN_BUYUK_PER = RENK_ADEDI;  ///< a set holds each colour once: four tiles at most
constexpr int EN_UZUN_LISTE = 32;         ///< the longest list gruplaraKesilir cuts (a rack has 28 slots)

/// gercekGrup: whether the tiles, in the order they stand, are a real group with the okey
/// whose number is okeyNo (1..52):
/// - a run: 3 to 13 tiles of one colour whose numbers go up or go down by one; 1 may stand
///   below 2 or right after 13 (12 13 1, and 1 13 12 going down), never both in one run and
///   never inside (13 1 2 is no run);
/// - a set: 3 or 4 tiles of one number, every colour different.
/// A tile whose number is okeyNo is wild: it stands for whatever tile its place needs,
/// wherever it stands. The false joker is the okey's own tile (its colour and number) and
/// is never wild. A number that is no tile makes no group.
bool gercekGrup(std::span<const int8_t> taslar, int okeyNo);

/// gruplaraKesilir: whether the list can be cut into consecutive stretches that are each
/// a real group (gercekGrup). An empty list cuts into no stretches and is true; a list
/// longer than EN_UZUN_LISTE is false.
bool gruplaraKesilir(std::span<const int8_t> taslar, int okeyNo);

}  // namespace kelvora
