#pragma once
// The human's rack: selection, drags between slots, the arrow keys, and the human's
// finish by a drop on the pile.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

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

/// seriDizilis: the tiles laid out so that as many as possible stand in real groups (an
/// exact search; the same tiles always give the same layout). Groups stand one after
/// another from slot 0, a slot apart where the row has room, never across the row break;
/// the loose tiles follow, sorted. Fifteen tiles of a finished hand stand so that laying
/// down the last one finishes.
std::array<Kod, RAF_YUVASI> seriDizilis(std::span<const Kod> taslar, const Kod& okeytas);
/// ciftDizilis: pairs one above the other from column 0 (an okey completing a single while
/// fewer than seven stand), the rest after them, sorted.
std::array<Kod, RAF_YUVASI> ciftDizilis(std::span<const Kod> taslar, const Kod& okeytas);

/// A stretch of rack slots: its first slot and its length.
struct RafGrubu {
  int bas = 0;
  int boy = 0;
  bool operator==(const RafGrubu&) const = default;
};
/// rafGruplari: the stretches of the rack that are real groups. Tiles side by side in a
/// row form a block; each block is cut into as many tiles in groups as it can hold.
std::vector<RafGrubu> rafGruplari(const std::array<Kod, RAF_YUVASI>& raf, const Kod& okeytas);

/// Whether Seri Diz and Çift Diz act now: while a hand is in play.
bool dizilebilir(const Masa& m);
/// seriDiz: "Seri Diz(F3)", the human's tiles laid out by groups
void seriDiz(Masa& m);
/// ciftDiz: "Çift Diz(F4)", the human's tiles laid out by pairs
void ciftDiz(Masa& m);

}  // namespace kelvora
