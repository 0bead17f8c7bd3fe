// The life of the main window: program start, F2 and the deal command, the hand clock
// and the help page.

#include <cassert>
#include <string>

#include "flow/akis.h"
#include "flow/akis_ic.h"
#include "rack/raf.h"
#include "scoring/puan.h"
#include "settings/ayar.h"
#include "table/tas.h"

namespace kelvora {

using namespace akis;

namespace {

std::string ikiHane(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

// formyukle: the load of the main window, in the order the table needs it
void formyukle(Masa& m) {
  saatiSifirla(m);
  ayaryukle(m);
  labrenk(m);
  oyunbasbalyaayarla(m);
  m.port->reseed();
  m.tascekildi = false;
  m.gostergeyapildi = false;
  m.sira = rastgele(m, OYUNCU);
  m.dagitan = m.sira;
  m.oyunda = false;
  yeniparti(m);
  for (int p = 1; p <= OYUNCU; ++p) {
    m.atsayi[p] = 0;
    puan(m, p) = BASLANGIC_PUANI;
  }
  m.pencereBasligi = std::string(UYGULAMA_ADI);
  m.timer1 = false;
  m.mnudagit = true;
}

void tusbasildi(Masa& m, int tuskodu) {
  if (tuskodu == TUS_F2) {
    if (!m.mnudagit) return;
    m.timer1 = true;
    dagitkomutu(m);
    oyunbasbalyaayarla(m);
  } else if (tuskodu >= TUS_SOL && tuskodu <= TUS_ASAGI) {
    rafTusu(m, tuskodu);
  }
}

void dagitkomutu(Masa& m) {
  if (!m.mnudagit) return;  // a disabled command cannot be chosen
  m.mnudagit = false;
  dagit(m);
}

// saattik: one second of the hand clock; hours have no upper limit
void saattik(Masa& m) {
  if (m.saniye + 1 == 60) {
    m.saniye = 0;
    if (m.dakika + 1 == 60) {
      ++m.saat;
      m.dakika = 0;
    } else {
      ++m.dakika;
    }
  } else {
    ++m.saniye;
  }
  m.pencereBasligi = std::string(UYGULAMA_ADI) + std::string(SAAT_BASLIGI_EKI) + ikiHane(m.saat) + ":" +
                     ikiHane(m.dakika) + ":" + ikiHane(m.saniye);
}

void yardimac(Masa& m) {
  m.port->openDocument(std::string(YARDIM_BELGESI));
}

}  // namespace kelvora
