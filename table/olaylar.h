#pragma once
// An optional observer of what happens at the table. The game never needs it; the
// simulator hangs its trace and its invariant checks on it. Every hook defaults to nothing.

#include <array>

#include "table/bitis.h"
#include "table/kod.h"

namespace kelvora {

struct Masa;

class Olaylar {
 public:
  virtual ~Olaylar() = default;
  /// The hands are dealt (before any declaration at the deal).
  virtual void dealt(const Masa&) {}
  /// A seat declared the indicator (a computer seat at the deal, or the human's drop).
  virtual void declared(const Masa&, int /*player*/) {}
  /// A seat took the left discard; the tile is already in eller(player, 15).
  virtual void took(const Masa&, int /*player*/, const Kod& /*tile*/) {}
  /// A seat drew from the pile; the tile is already in eller(player, 15).
  virtual void drew(const Masa&, int /*player*/, const Kod& /*tile*/) {}
  /// A computer arrangement ran for `player`; `before` is eller(player, 0..15) before it.
  virtual void arranged(const Masa&, int /*player*/, const std::array<Kod, 16>& /*before*/) {}
  /// A discard was recorded and shown.
  virtual void discarded(const Masa&, int /*player*/, const Kod& /*tile*/) {}
  /// A seat finished the hand (before puandus is called), laying down `tile`: for a
  /// computer seat eller(player, 15), for the human the tile dropped on the pile.
  virtual void finished(const Masa&, int /*player*/, BitisTuru /*kind*/, int /*amount*/,
                        const Kod& /*tile*/) {}
  /// The 48th pile tile was drawn (before the message and bitir).
  virtual void pileOut(const Masa&) {}
  /// puandus ran; a and b are the scores of players 1 and 2 after the deduction, before any reset.
  /// winner: 0 while the game goes on, 1 for players 1 and 3, 2 for players 2 and 4.
  virtual void scored(const Masa&, int /*ki*/, int /*miktar*/, int /*a*/, int /*b*/, bool /*over*/,
                      int /*winner*/) {}
};

}  // namespace kelvora
