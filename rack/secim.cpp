// The rack: the highlight under the pointer, drags between slots and the arrow keys.
// Arranging moves only captions and fore colours; the hand eller(4) never changes here.

#include <cassert>

#include "rack/raf.h"
#include "rack/raf_ic.h"
#include "table/tas.h"

namespace kelvora {

using namespace raf;

namespace {

bool bos(const Masa& m, int s) {
  return m.kendi[s].yazi.empty();
}

/// Moves the tile of slot `kaynak` onto slot `hedef`; the source is left empty and black.
void tasi(Masa& m, int kaynak, int hedef) {
  m.kendi[hedef].yazi = m.kendi[kaynak].yazi;
  m.kendi[hedef].onrenk = m.kendi[kaynak].onrenk;
  bosalt(m.kendi[kaynak]);
}

/// The nearest empty slot from s + adim on, within s's row; -1 when the row is full that way.
int bosluk(const Masa& m, int s, int adim) {
  const int son = adim < 0 ? siraBasi(s) : siraSonu(s);
  for (int g = s + adim; g != son + adim; g += adim)
    if (bos(m, g)) return g;
  return -1;
}

/// Closes the block between the nearest gap and s up on the gap, so s ends empty.
void it(Masa& m, int s, int adim) {
  const int g = bosluk(m, s, adim);
  if (g < 0) return;
  for (int i = g - adim; i != s - adim; i -= adim) tasi(m, i, i + adim);
}

/// Target slot of an arrow key from slot s, or -1 when the key is refused there.
int hedef(int s, int haryon) {
  switch (haryon) {
    case TUS_YUKARI:
      return s < SIRA_YUVASI ? -1 : s - SIRA_YUVASI;
    case TUS_ASAGI:
      return s >= SIRA_YUVASI ? -1 : s + SIRA_YUVASI;
    case TUS_SOL:
      return s == siraBasi(s) ? -1 : s - 1;
    case TUS_SAG:
      return s == siraSonu(s) ? -1 : s + 1;
    default:
      return -1;
  }
}

}  // namespace

// kendiUzerinde: the pointer over a slot selects it; only a tile in play takes the highlight
void kendiUzerinde(Masa& m, int s) {
  assert(s >= 0 && s < RAF_YUVASI);
  m.secili = s;
  if (bos(m, s) || !m.oyunda) return;
  for (auto& v : m.kendi) v.arkarenk = m.renkler[5];
  m.kendi[s].arkarenk = SECIM_RENGI;
}

bool kendiyeBirakilir(const Masa& m, int s) {
  assert(s >= 0 && s < RAF_YUVASI);
  return bos(m, s);
}

// kendiBirak: a dragged tile lands only on an empty slot; tiles are never swapped by the mouse
void kendiBirak(Masa& m, int s, int kaynak) {
  assert(s >= 0 && s < RAF_YUVASI && kaynak >= 0 && kaynak < RAF_YUVASI);
  if (!kendiyeBirakilir(m, s)) return;
  tasi(m, kaynak, s);
}

// rafTusu: the arrows act only on a selected tile during a hand, whoever's turn it is
void rafTusu(Masa& m, int tuskodu) {
  if (tuskodu < TUS_SOL || tuskodu > TUS_ASAGI) return;
  if (!m.oyunda || bos(m, m.secili)) return;
  hareket(m, tuskodu);
}

void hareket(Masa& m, int haryon) {
  const int s = m.secili;
  assert(s >= 0 && s < RAF_YUVASI);
  const int t = hedef(s, haryon);
  if (t < 0) return;
  if (bos(m, t))
    tasi(m, s, t);
  else if (haryon == TUS_SOL || haryon == TUS_SAG)
    it(m, s, t - s);
  // Even with no room the selection steps onto the neighbouring tile.
  kendiUzerinde(m, t);
}

}  // namespace kelvora
