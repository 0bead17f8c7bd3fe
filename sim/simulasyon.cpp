// The simulator's driver: the deal command for every hand, and seat 4's turns played
// by the computer rules through the human's actions.

#include "sim/simulasyon.h"

#include <string>
#include <string_view>
#include <utility>

#include "flow/akis.h"
#include "rack/raf.h"
#include "scoring/puan.h"
#include "sim/sim.h"
#include "sim/yerlesim.h"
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

// Seat 4 finishes as the human does: the arranged hand laid out on the rack by drags, the
// finishing tile dropped on the pile, where the human's check judges it. When no layout
// passes that check, seat 4 finishes as a computer seat does and the summary counts it.
void Simulasyon::insanBitir(Bitis bitis) {
  const auto yerlesim = bitisYerlesimi(m.eller[INSAN], m.okeytas, bitis);
  if (!yerlesim) {
    ++sayac_.rafReddi;
    bilgisayarBitir(m, INSAN, bitis);
    return;
  }
  rafiDiz(*yerlesim);
  kendiUzerinde(m, DUSEN_YUVA);
  if (seciliyuva(m) != DUSEN_YUVA) hata("the rack does not highlight the finishing tile");
  yertasBirak(m);
  if (m.oyunda) hata("the finish on the pile was refused");
}

// Drags each tile onto its slot of the layout: a tile goes straight onto an empty slot that
// wants it; when every wanted slot is taken, a misplaced tile is parked on a free one.
void Simulasyon::rafiDiz(const std::array<Kod, RAF_YUVASI>& hedef) {
  std::array<Kod, RAF_YUVASI> raf;
  for (int s = 0; s < RAF_YUVASI; ++s) raf[s] = gosterilen(m, m.kendi[s]);
  auto yanlis = [&](int s) { return !raf[s].empty() && raf[s] != hedef[s]; };
  auto surukle = [&](int kaynak, int s) {
    kendiBirak(m, s, kaynak);
    raf[s] = gosterilen(m, m.kendi[s]);
    raf[kaynak] = gosterilen(m, m.kendi[kaynak]);
    if (raf[s].empty() || !raf[kaynak].empty()) hata("the rack refused a drag onto an empty slot");
  };
  // A misplaced tile that an empty wanted slot asks for, as {from, to}; {-1, -1} if none.
  auto dogrudan = [&]() -> std::pair<int, int> {
    for (int s = 0; s < RAF_YUVASI; ++s) {
      if (hedef[s].empty() || !raf[s].empty()) continue;
      for (int k = 0; k < RAF_YUVASI; ++k)
        if (yanlis(k) && raf[k] == hedef[s]) return {k, s};
    }
    return {-1, -1};
  };
  for (int adim = 0; adim <= 2 * RAF_YUVASI; ++adim) {
    if (const auto [kaynak, s] = dogrudan(); kaynak >= 0) {
      surukle(kaynak, s);
      continue;
    }
    int kaynak = 0;
    while (kaynak < RAF_YUVASI && !yanlis(kaynak)) ++kaynak;
    if (kaynak == RAF_YUVASI) break;
    int bos = 0;
    while (bos < RAF_YUVASI && (!hedef[bos].empty() || !raf[bos].empty())) ++bos;
    if (bos == RAF_YUVASI) hata("no free rack slot to park a tile on");
    surukle(kaynak, bos);
  }
  if (raf != hedef) hata("the rack does not hold the hand that finished");
}

// The pointer passes over the rack slot showing the code: that slot is highlighted.
void Simulasyon::sec(const Kod& kod) {
  // A slot shows the code only if its caption is the code's number text (or, read without
  // a colour, the code itself): the cheap test first, the reading only on a match.
  const std::string_view sayi = kod.size() <= 1 ? kod.view() : kod.view().substr(1);
  auto ayni = [](std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return false;
    return true;
  };
  for (int s = 0; s < RAF_YUVASI; ++s) {
    const std::string& yazi = m.kendi[s].yazi;
    if (!ayni(yazi, sayi) && !ayni(yazi, kod.view())) continue;
    if (gosterilen(m, m.kendi[s]) != kod) continue;
    kendiUzerinde(m, s);
    if (seciliyuva(m) != s) hata("the rack does not highlight slot " + std::to_string(s));
    return;
  }
  hata("the rack does not show " + kod);
}

}  // namespace kelvora::sim
