#pragma once
// The human's rack: selection, drags between slots, the arrow keys, and the human's
// finish by a drop on the pile.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "table/bitis.h"
#include "table/masa.h"

namespace kelvora {

/// The pointer moves over rack slot s.
void kendiUzerinde(Masa& m, int s);
/// Whether a drag may end on rack slot s now: only an empty slot takes a tile.
bool kendiyeBirakilir(const Masa& m, int s);
/// A drag from rack slot kaynak ends on rack slot s.
void kendiBirak(Masa& m, int s, int kaynak);
/// An arrow key reached the main window (gate of hareket).
void rafTusu(Masa& m, int tuskodu);
/// hareket: move the selected tile by an arrow key
void hareket(Masa& m, int haryon);

/// The outcome of a finish check.
struct InsanBitis {
  bool bitti = false;
  int miktar = 0;      ///< 4, 8 or 16
  std::string baslik;  ///< the title word
  BitisTuru tur = BitisTuru::Yok;
};

/// The human's finish check on rack codes (slot order), with slot `dusen` as the dropped tile.
/// Pure: reads nothing else. Used by the drop and by benchmarks and the fuzzer.
InsanBitis insanbitis(const std::array<Kod, RAF_YUVASI>& raf, int dusen, const Kod& okeytas);

/// Whether a drop on the pile would try a finish now: the human's turn with fifteen tiles,
/// and a tile on the slot the drop lays down.
bool yertasaBirakilir(const Masa& m);

/// A rack from a line of text, slot 0 first: tile codes ("b3", "r13", "S") and "." for an
/// empty slot, separated by blanks; the slots after the last entry stay empty. nullopt for
/// more than 28 entries or an entry that is no tile code.
std::optional<std::array<Kod, RAF_YUVASI>> rafOku(std::string_view metin);

/// The drop on the pile yertas judged as the human's finish: nothing when the drop does not
/// try one (yertasaBirakilir), the message box of a refused rack, or the finish for the
/// flow to act on. Changes nothing on the table.
std::optional<Bitirme> yertasDenemesi(Masa& m);

}  // namespace kelvora
