// The simulator's run: the deal command for every hand, and seat 4's turns played by the
// computer rules through the human's actions, with the counters and the trace told.

#include "sim/simulasyon.h"

#include <string>

#include "flow/akis.h"
#include "sim/sim.h"

namespace kelvora::sim {

Simulasyon::Simulasyon(uint64_t tohum) : port(tohum) {
  m.port = &port;
  zincir_.ekle(&sayac_);
  // The counters alone are told directly, without the chain's loop and second call on
  // every event; the first observer added brings the chain in.
  m.olay = &sayac_;
  formyukle(m);
}

void Simulasyon::zincireEkle(Olaylar& o) {
  zincir_.ekle(&o);
  m.olay = &zincir_;
}

void Simulasyon::izEkle(IzYazici& iz) {
  iz_ = &iz;
  zincireEkle(iz);
}

void Simulasyon::denetciEkle(Denetci& denetci) {
  denetci_ = &denetci;
  zincireEkle(denetci);
}

void Simulasyon::gozlemciEkle(Olaylar& gozlemci) {
  zincireEkle(gozlemci);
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

void Simulasyon::insanOyna() {
  try {
    otomatik_.oyna();
  } catch (const OtomatikHatasi& e) {
    hata(e.what());
  }
}

void Simulasyon::insanSirasi(const Masa& masa) {
  if (denetci_) denetci_->denetle(masa, Denetci::Adim::InsanSirasi, INSAN);
}

void Simulasyon::yedekAtis() {
  ++sayac_.reddedilen;
  if (iz_) iz_->yedekAtis = true;
}

}  // namespace kelvora::sim
