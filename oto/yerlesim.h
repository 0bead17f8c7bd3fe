#pragma once
// How seat 4 lays a finished hand out on its rack, so that the human's own finish check
// (insanbitis) reads it as the finish the computer rules declared.

#include <array>
#include <optional>
#include <utility>

#include "computer/bilgisayar.h"
#include "table/masa.h"

namespace kelvora {

/// The rack slots of a laid-out finish: the fourteen tiles in the top row, the dropped
/// tile below the first of them, where it stops the seven-pairs test at once.
constexpr int DUSEN_YUVA = 14;

/// A rack of a finished hand: fourteen tiles in slots 0..13 and the dropped one in DUSEN_YUVA.
using Yerlesim = std::array<Kod, RAF_YUVASI>;

/// The layout of hand el (slots 1..15, okey okeytas) finished as `bitis`: the computer
/// analysis's groups one after another in the arrangement's order, and in DUSEN_YUVA the
/// tile laid down: the loose tile, or with nothing loose bosuzBitisTasi's tile for a normal
/// finish (4 points) and an okey for an okey finish (8 points; a second okey stands where
/// the groups take it). nullopt when the hand is no such finish or the human's check
/// refuses the layout.
std::optional<Yerlesim> bitisYerlesimi(const std::array<Kod, 16>& el, const Kod& okeytas, BitisTuru bitis);

/// The slot of the dropped tile when seven pairs fill the first seven columns.
constexpr int CIFT_DUSEN_YUVA = 7;

/// The rack of an Usta seat's finish from its hand el as its decision left it (slots 1..14
/// group after group or pair after pair, 15 the tile laid down): the groups in the top row
/// and the tile in DUSEN_YUVA; or the pairs one above the other in the first seven columns
/// and the tile in CIFT_DUSEN_YUVA. With the slot of the dropped tile; nullopt when
/// insanbitis accepts neither.
std::optional<std::pair<Yerlesim, int>> ustaYerlesimi(const std::array<Kod, 16>& el, const Kod& okeytas);

}  // namespace kelvora
