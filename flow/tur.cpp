// The turn cycle: the discard, passing the turn, drawing from the pile, taking the
// left discard, and the human's three table actions. A computer seat's turn runs
// nested inside the call that passed the turn to it, until the turn reaches the human.

#include <cassert>
#include <string>
#include <utility>

#include "computer/bilgisayar.h"
#include "computer/usta.h"
#include "flow/akis.h"
#include "flow/akis_ic.h"
#include "rack/raf.h"
#include "table/metin.h"
#include "table/tas.h"

namespace kelvora {

using namespace akis;

namespace {

constexpr std::string_view SOLDAN_ALDI = " sol tarafından ";
constexpr std::string_view ALDI_SONU = " aldı ! ";
constexpr std::string_view ALINANI_ATMA = "Bu Taşı Şimdi Çektin Adamım, Olsa Tükkan Senin";
constexpr std::string_view YER_BITTI = "Oyun Bitti, Kimse Bitemedi, Dök Taşları";
constexpr std::string_view OYUN_BASLIGI = "Tovrek_Oyun";

bool onbesTasi(const Masa& m, int p) {
  for (int s = ONBESINCI; s >= 1; --s)
    if (m.eller[p][s].empty()) return false;
  return true;
}

/// The message of a computer seat's take from its left: the name, the number text the tile
/// shows ("S" for the false joker) and the words around it.
std::string aldiYazisi(const std::string& isim, const Kod& kod) {
  const std::string_view sayi = kod.size() == 1 ? std::string_view("S") : kod.view().substr(1);
  return birlestir({isim, SOLDAN_ALDI, sayi, ALDI_SONU});
}

/// A drawn or taken tile goes to the highest-numbered empty rack slot.
void rafaAl(Masa& m, const Kod& kod) {
  for (int s = RAF_YUVASI - 1; s >= 0; --s) {
    if (!m.kendi[s].yazi.empty()) continue;
    taskoy(m, m.kendi[s], kod);
    return;
  }
  assert(false && "a rack of 28 slots always has room for 15 tiles");
}

// The history holds 50 discards a player; a longer hand forgets the oldest so the
// latest entries, which a take blanks and the spot shows again, stay in place.
void gecmiseYaz(Masa& m, int no, const Kod& t) {
  auto& a = m.atilan[no];
  if (m.atsayi[no] == ATILAN_KAPASITE) {
    for (int k = 1; k < ATILAN_KAPASITE; ++k) a[k] = a[k + 1];
  } else {
    ++m.atsayi[no];
  }
  a[m.atsayi[no]] = t;
}

// The human's discard: the highlighted rack tile (slot 0 when none). An empty slot or a
// code he does not hold discards nothing, so no tile is lost or made up. Returns false
// when nothing is to be discarded.
bool insanAtisi(Masa& m, Kod& t) {
  TasGorunum& yuva = m.kendi[birakilanyuva(m)];
  if (yuva.yazi.empty()) return false;
  t = tasbul(m, yuva, yuva.yazi);
  if (!m.alinan[INSAN].empty() && t == m.alinan[INSAN]) {
    m.port->messageBox(std::string(ALINANI_ATMA), SIMGE_UYARI, std::string(OKEY_BASLIGI));
    return false;
  }
  for (int s = 1; s <= ONBESINCI; ++s) {
    if (m.eller[INSAN][s] != t) continue;
    yuva.yazi.clear();
    std::swap(m.eller[INSAN][s], m.eller[INSAN][ONBESINCI]);
    return true;
  }
  return false;
}

}  // namespace

// tasat: the discard of player no onto the spot at his right
void tasat(Masa& m, int no) {
  if (!onbesTasi(m, no)) return;
  m.port->reseed();
  if (const auto bitis = elkontrol(m, no, koltukKarari(m, no))) {  // the seat finished: nothing is discarded
    bilgisayarBitti(m, no, *bitis);
    return;
  }
  const int q = sonraki(no);
  Kod t;
  if (no == INSAN) {
    if (!insanAtisi(m, t)) return;
  } else {
    t = m.eller[no][ONBESINCI];
  }
  gecmiseYaz(m, no, t);
  taskoy(m, m.attas[q], t);
  m.eller[no][ONBESINCI].clear();
  if (m.olay) m.olay->discarded(m, no, t);
  sonrakini(m, no);
}

// sonrakini: pass the turn; a computer seat takes from its left or draws
void sonrakini(Masa& m, int no) {
  m.sira = sonraki(no);
  yeniparti(m);
  if (m.sira == INSAN) return;
  TasGorunum& sol = m.attas[m.sira];
  const Kod yert = tasbul(m, sol, sol.yazi);
  if (solalkon(m, m.sira, yert)) {
    m.port->notice(aldiYazisi(m.isimler[m.sira], yert), yert.view());
    soldanal(m, m.sira);
  } else {
    yerdencek(m, m.sira);
  }
}

// soldanal: take the tile on the left spot; the spot shows the giver's earlier discard again
void soldanal(Masa& m, int no) {
  TasGorunum& sol = m.attas[no];
  const Kod t = tasbul(m, sol, sol.yazi);
  m.eller[no][ONBESINCI] = t;
  m.alinan[no] = t;
  if (no == INSAN) rafaAl(m, t);
  const int k = onceki(no);
  assert(m.atsayi[k] >= 1);
  m.atilan[k][m.atsayi[k]].clear();
  bosalt(sol);
  for (int i = ATILAN_KAPASITE; i >= 1; --i) {
    if (m.atilan[k][i].empty()) continue;
    taskoy(m, sol, m.atilan[k][i]);
    break;
  }
  if (m.olay) m.olay->took(m, no, t);
  if (no != INSAN) tasat(m, no);
}

// yerdencek: draw the next pile tile; the 48th ends the hand before it can be played
void yerdencek(Masa& m, int no) {
  assert(m.cekilen < YER_SAYISI);
  m.alinan[no].clear();
  ++m.cekilen;
  m.eller[no][ONBESINCI] = m.yerdeki[m.cekilen];
  m.yerdeki[m.cekilen] = "YOK";
  if (m.cekilen == YER_SAYISI) {
    if (m.olay) m.olay->pileOut(m);
    m.port->messageBox(std::string(YER_BITTI), SIMGE_HATA, std::string(OYUN_BASLIGI));
    bitir(m);
    return;
  }
  balyaayarla(m);
  if (no == INSAN) rafaAl(m, m.eller[INSAN][ONBESINCI]);
  if (m.olay) m.olay->drew(m, no, m.eller[no][ONBESINCI]);
  if (no != INSAN) tasat(m, no);
}

void yertasCiftTik(Masa& m) {
  if (!m.oyunda || m.sira != INSAN || !m.eller[INSAN][ONBESINCI].empty()) return;
  yerdencek(m, INSAN);
  if (m.oyunda) m.tascekildi = true;
}

void attasCiftTik(Masa& m, int index) {
  if (index != INSAN || !m.oyunda || m.sira != INSAN) return;
  if (m.attas[INSAN].yazi.empty() || !m.eller[INSAN][ONBESINCI].empty()) return;
  soldanal(m, INSAN);
}

bool attasaBirakilir(const Masa& m, int index) {
  if (index != 1 || !m.oyunda || m.sira != INSAN || !onbesTasi(m, INSAN)) return false;
  const TasGorunum& yuva = m.kendi[birakilanyuva(m)];
  if (yuva.yazi.empty()) return false;
  const Kod t = tasOku(m, yuva);
  for (int s = 1; s <= ONBESINCI; ++s)
    if (m.eller[INSAN][s] == t) return true;
  return false;
}

void attasBirak(Masa& m, int index) {
  if (!attasaBirakilir(m, index)) return;
  tasat(m, INSAN);
}

}  // namespace kelvora
