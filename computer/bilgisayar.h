#pragma once
// The computer seats: whether to take the left discard, the hand analysis, the
// arrangement with its discard choice and the recognition of a finished hand.

#include <string>

#include "table/masa.h"

namespace kelvora {

/// What an arrangement found.
enum class Bitis { Yok, Normal, Okey };

// solalkon: does computer seat yu take yert, the tile its left neighbour discarded?
bool solalkon(Masa& m, int yu, const std::string& yert);

/// The arrangement of a discard turn for seat oo (any seat 1..4): analysis, dizilis,
/// consistency check, discard choice into eller(oo, 15), bostaslar, write-back.
/// Reports the arrangement to the observer. Shows nothing but the consistency message.
Bitis duzenle(Masa& m, int oo);

// elkontrol: a computer seat's discard turn; finishes the hand when it can. Nothing for oo = 4.
void elkontrol(Masa& m, int oo);
// elgoster: show seat mm's hand on the rack
void elgoster(Masa& m, int mm);

}  // namespace kelvora
