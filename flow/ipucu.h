#pragma once
// İpucu: the hint for the human. On his turn it asks what an Usta seat in his place would
// do: before he draws, whether the left discard is worth taking; holding fifteen tiles, which
// tile it would discard (or lay down to finish), which the rack then highlights. It never
// plays for him.

#include "table/masa.h"

namespace kelvora {

/// What the hint found.
enum class IpucuTuru {
  Yok,    ///< no hint now: outside a hand, or not the human's turn
  Al,     ///< take the left discard
  Cek,    ///< draw from the pile
  At,     ///< discard the highlighted tile
  Bitir,  ///< lay the highlighted tile on the pile: the rest finish
};

/// Whether the hint can be asked for now: a hand in play and the human's turn (never in
/// the middle of the computer seats' turns, which run with the turn at a computer seat).
bool ipucuVerilir(const Masa& m);

/// ipucu: the hint. For At and Bitir the rack highlights the tile's slot, as the pointer
/// passing over it would; nothing else changes.
IpucuTuru ipucu(Masa& m);

}  // namespace kelvora
