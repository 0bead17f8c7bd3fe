// The simulator's driver: the deal command for every hand, and seat 4's turns played
// by the computer rules through the human's actions.

#include "sim/simulasyon.h"

#include <string>

#include "flow/akis.h"
#include "rack/raf.h"
#include "scoring/puan.h"
#include "sim/sim.h"
#include "table/tas.h"

namespace kelvora::sim {

Simulasyon::Simulasyon(uint64_t tohum) : port(tohum) {
  port.keepLog = false;
  m.port = &port;
  zincir_.ekle(&sayac_);
  m.olay = &zincir_;
  formyukle(m);
}

void Simulasyon::izEkle(IzYazici& iz) {
  iz_ = &iz;
  zincir_.ekle(&iz);
}

void Simulasyon::denetciEkle(Denetci& denetci) {
  denetci_ = &denetci;
  zincir_.ekle(&denetci);
}

void Simulasyon::gozlemciEkle(Olaylar& gozlemci) {
  zincir_.ekle(&gozlemci);
}

void Simulasyon::hata(const std::string& ne) const {
  throw SimHatasi("hand " + std::to_string(sayac_.el) + ", seat 4's turn: " + ne);
}

void Simulasyon::elOyna() {
  if (!m.mnudagit) hata("the deal command is disabled between hands");
  dagitkomutu(m);
  for (int tur = 0; m.oyunda; ++tur) {
    if (tur == EL_TUR_SINIRI) hata("the hand does not end");
    if (m.sira != INSAN) hata("the turn cycle stopped on seat " + std::to_string(m.sira));
    insanOyna();
  }
}

// A computer seat declares the indicator's twin at once; seat 4 does the same by its drop.
void Simulasyon::insanOyna() {
  if (m.gostergebende && !m.gostergeyapildi && !m.tascekildi) gostergeYap();
  if (denetci_) denetci_->denetle(m, Denetci::Adim::InsanSirasi, INSAN);
  if (m.eller[INSAN][ONBESINCI].empty()) {
    tasAl();
    if (!m.oyunda) return;  // the last pile tile ended the hand
  }
  const Bitis bitis = duzenle(m, INSAN);
  if (bitis != Bitis::Yok) {
    insanBitir(bitis);
    return;
  }
  at();
}

void Simulasyon::gostergeYap() {
  sec(m.taslar[m.gostergeno]);
  gostergeBirak(m);
  if (!m.gostergeyapildi) hata("the declaration of the indicator's twin was refused");
}

// Take the left discard when the computer rule would, else draw.
void Simulasyon::tasAl() {
  const TasGorunum& sol = m.attas[INSAN];
  const bool al = !sol.yazi.empty() && solalkon(m, INSAN, tasOku(m, sol));
  if (al) {
    attasCiftTik(m, INSAN);
  } else {
    yertasCiftTik(m);
  }
  if (m.oyunda && m.eller[INSAN][ONBESINCI].empty())
    hata(al ? "the take was refused" : "the draw was refused");
}

// The arrangement put its choice into slot 15. The discard refuses the tile just taken
// from the left, which the computer rules allow as the only candidate; then seat 4
// throws another loose tile, or failing that another tile of its hand.
void Simulasyon::at() {
  const Kod secilen = m.eller[INSAN][ONBESINCI];
  const bool reddedilmeli = !m.alinan[INSAN].empty() && secilen == m.alinan[INSAN];
  sec(secilen);
  attasBirak(m, 1);
  const bool kaldi = m.oyunda && !m.eller[INSAN][ONBESINCI].empty();
  if (kaldi != reddedilmeli)
    hata(kaldi ? "the discard of " + secilen + " was refused"
               : "the discard of the tile just taken went through");
  if (!kaldi) return;
  ++sayac_.reddedilen;
  if (iz_) iz_->yedekAtis = true;
  sec(yedekTas());
  attasBirak(m, 1);
  if (m.oyunda && !m.eller[INSAN][ONBESINCI].empty()) hata("the discard after a refusal was refused as well");
}

Kod Simulasyon::yedekTas() const {
  const Kod& alinan = m.alinan[INSAN];
  for (int k = 1; k <= ONBESINCI; ++k) {
    const Kod& b = m.bostaslar[INSAN][k];
    if (b.empty()) break;
    if (b != alinan) return b;
  }
  for (int k = 1; k <= ONBESINCI; ++k)
    if (m.eller[INSAN][k] != alinan) return m.eller[INSAN][k];
  hata("every tile of the hand is the one just taken");
}

// Seat 4 finishes as a computer seat does: its hand on the rack, the score, the end.
void Simulasyon::insanBitir(Bitis bitis) {
  bilgisayarBitir(m, INSAN, bitis);
}

// The pointer passes over the rack slot showing the code: that slot is highlighted.
void Simulasyon::sec(const Kod& kod) {
  for (int s = 0; s < RAF_YUVASI; ++s) {
    if (gosterilen(m, m.kendi[s]) != kod) continue;
    kendiUzerinde(m, s);
    if (seciliyuva(m) != s) hata("the rack does not highlight slot " + std::to_string(s));
    return;
  }
  hata("the rack does not show " + kod);
}

}  // namespace kelvora::sim
