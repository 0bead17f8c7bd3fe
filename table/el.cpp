// The turn marker, the hand clock's reset and the end of a hand.

#include "table/el.h"

#include <cassert>
#include <string>

#include "table/tas.h"

namespace kelvora {

void saatiSifirla(Masa& m) {
  m.saat = m.dakika = m.saniye = 0;
}

// yeniparti: the seat names, with the turn marker on sira
void yeniparti(Masa& m) {
  assert(m.sira >= 1 && m.sira <= OYUNCU);
  for (int p = 1; p <= OYUNCU; ++p) {
    m.isim[p].yazi = m.isimler[p];  // assigned in place: the label keeps its buffer
    m.isim[p].onrenk = SIYAH;
  }
  m.isim[m.sira].onrenk = SARI;
  m.isim[m.sira].yazi += "*";
}

// bitir: end the hand; the marker and the pile bars stay as they are
void bitir(Masa& m) {
  m.pencereBasligi = std::string(UYGULAMA_ADI) + std::string(ARA_BASLIGI_EKI);
  m.timer1 = false;
  saatiSifirla(m);
  m.dagitan = sonraki(m.dagitan);
  m.sira = m.dagitan;
  m.oyunda = false;
  rafiBosalt(m);
  m.gosterge.yazi.clear();
  m.yertas.yazi.clear();
  for (int p = 1; p <= OYUNCU; ++p) m.attas[p].yazi.clear();
  m.mnudagit = true;
  for (int p = 1; p <= OYUNCU; ++p)
    for (int s = 1; s <= ONBESINCI; ++s) m.eller[p][s].clear();
  m.tascekildi = false;
  m.gostergebende = false;
  m.gostergeyapildi = false;
}

}  // namespace kelvora
