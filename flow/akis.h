#pragma once
// The life of a hand: the main window's load, F2 and the deal command, the deal,
// the turn cycle, the end of a hand, the hand clock and the pile bars.

#include "table/bitis.h"
#include "table/masa.h"

namespace kelvora {

/// Load of the main window: clock, settings, palette, pile bars, first dealer, scores.
void formyukle(Masa& m);
/// Key-down in the main window (key preview): F2 deals, the arrows go to the rack.
void tusbasildi(Masa& m, int tuskodu);
/// The deal command (menu "Dağıt(F2)").
void dagitkomutu(Masa& m);
/// One tick of Timer1: the hand clock in the window caption.
void saattik(Masa& m);
/// yardimac: menu "&Yardım", the help page in the desktop's viewer
void yardimac(Masa& m);

/// saatiSifirla: the hand clock back to 0:00:00.
void saatiSifirla(Masa& m);
/// yeniparti: write the seat names and the turn marker.
void yeniparti(Masa& m);
/// bitir: end the hand and reset the table.
void bitir(Masa& m);
/// A finish the rules declared for `oyuncu` ends the hand: the observer hears it, puandus
/// deducts the points and shows the scores, bitir clears the table.
void bitisiIsle(Masa& m, int oyuncu, const Bitirme& b);
/// A computer seat's finish (or seat 4's as a computer seat's): its hand is shown on the
/// rack, then the finish ends the hand as bitisiIsle does.
void bilgisayarBitti(Masa& m, int oyuncu, const Bitirme& b);

/// dagit: the deal
void dagit(Masa& m);

/// oyunbasbalyaayarla: the pile bars' start layout and banner
void oyunbasbalyaayarla(Masa& m);
/// balyaayarla: redraw the pile bars from the tiles drawn
void balyaayarla(Masa& m);
/// Left edge (twips, inside the pile frame) of bar i.
int balyaSol(int i);
/// Width (twips) of bar i.
int balyaGenislik(int i);

/// tasat: player `no` discards (the computer seats' turns follow inside it)
void tasat(Masa& m, int no);
/// sonrakini: the turn passes from player `no` to the next
void sonrakini(Masa& m, int no);
/// yerdencek: player `no` draws from the pile
void yerdencek(Masa& m, int no);
/// soldanal: player `no` takes the discard on his left spot
void soldanal(Masa& m, int no);

/// The human's table actions.
void yertasCiftTik(Masa& m);            ///< double-click on the pile: draw
void attasCiftTik(Masa& m, int index);  ///< double-click on a discard spot: take (index 4 only)
void attasBirak(Masa& m, int index);    ///< drop on a discard spot: discard (index 1 only)
/// Whether a drop on discard spot `index` would discard now: spot 1, the human's turn with
/// fifteen tiles, and the highlighted slot showing one of them. (The tile just taken from
/// the left counts: the drop answers it with its warning.)
bool attasaBirakilir(const Masa& m, int index);

/// yertasBirak: the drop on the pile, the human's try at a finish.
void yertasBirak(Masa& m);
/// gostergeBirak: the drop on the indicator, the human's declaration of its twin.
void gostergeBirak(Masa& m);

/// The places of the table a rack tile can be dropped on.
enum class Hedef { Raf, Atilan, Yer, Gosterge };
/// Whether a drop on place `hedef` (rack slot or discard spot `no`) would act now. The drop
/// asks the same question, so a place the feedback marks is a place that takes the tile.
bool birakilabilir(const Masa& m, Hedef hedef, int no);
/// A rack tile from slot `kaynak` is dropped on place `hedef` (rack slot or spot `no`).
void birak(Masa& m, Hedef hedef, int no, int kaynak);

}  // namespace kelvora
