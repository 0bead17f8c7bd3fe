// The options menu of the main window: the palette entry of every tile view is recorded
// before the dialog, and the table is repainted from it afterwards, so a tile keeps its
// letter (tasbul reads the letter from the colour) when the palette changes.

#include <cassert>
#include <string>

#include "settings/ayar.h"
#include "table/tas.h"

namespace kelvora {

namespace {

/// A tile view in the palette: the face colour behind the colour of its entry.
void boya(const Masa& m, TasGorunum& v, int girdi) {
  assert(girdi >= 0 && girdi <= HARF_RENGI_SAYISI);
  v.arkarenk = m.renkler[ARTALAN_RENGI];
  v.onrenk = m.renkler[girdi];
}

/// Records the entry of the tile on v; a view that reads back no letter keeps its old entry.
void kaydet(Masa& m, TasGorunum& v, int& girdi) {
  if (const int g = paletGirdisi(tasbul(m, v, v.yazi)); g != 0) girdi = g;
}

}  // namespace

int paletGirdisi(std::string_view kod) {
  if (kod.empty()) return 0;
  return kod[0] == 'S' ? 1 : renkNo(kod[0]);
}

// labrenk: the face colour everywhere, also over the highlight of a selected rack slot
void labrenk(Masa& m) {
  for (int i = 1; i <= 4; ++i) boya(m, m.attas[i], m.atren[i]);
  for (int i = 0; i < RAF_YUVASI; ++i) boya(m, m.kendi[i], m.kenren[i]);
  boya(m, m.gosterge, m.gosren);
  m.yertas.arkarenk = m.renkler[ARTALAN_RENGI];
}

void secenekmenu(Masa& m, const std::function<void()>& diyalogGoster) {
  for (int i = 1; i <= 4; ++i) kaydet(m, m.attas[i], m.atren[i]);
  for (int i = 0; i < RAF_YUVASI; ++i) kaydet(m, m.kendi[i], m.kenren[i]);
  kaydet(m, m.gosterge, m.gosren);
  diyalogGoster();
  ayaryukle(m);
  labrenk(m);
  // The turn marker keeps its colour and its "*": the yellow seat is the one that has it.
  for (int p = 1; p <= ISIM_SAYISI; ++p)
    m.isim[p].yazi = m.isimler[p] + (m.isim[p].onrenk == SARI ? "*" : "");
}

}  // namespace kelvora
