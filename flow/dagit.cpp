// dagit: the deal. Shuffles the 106 tiles, throws the dice for the indicator, cuts
// the pile, deals 15 + 14 + 14 + 14, lets a computer seat holding the indicator's twin
// declare it, and starts the turn cycle when a computer seat plays first.

#include <cassert>
#include <string>

#include "flow/akis.h"
#include "flow/akis_ic.h"
#include "scoring/puan.h"
#include "table/tas.h"

namespace kelvora {

using namespace akis;

namespace {

constexpr std::string_view SAHTE_GOSTERGE = "Kahvede Olsan Gülerler";
constexpr std::string_view GOSTERGE_YAPTI = " Gösterge Yaptı !";

void masayiTemizle(Masa& m) {
  rafiBosalt(m);
  for (int p = 1; p <= OYUNCU; ++p) {
    m.attas[p].yazi.clear();
    for (auto& a : m.atilan[p]) a.clear();
    for (auto& e : m.eller[p]) e.clear();
    m.alinan[p].clear();
  }
  for (auto& y : m.yerdeki) y.clear();
}

/// The tiles in their fixed order: b1..b13, r1..r13, y1..y13, g1..g13, the same again, S, S.
std::array<Kod, TAS_SAYISI + 1> siraliTaslar() {
  std::array<Kod, TAS_SAYISI + 1> t{};
  for (int no = 1; no <= TAS_CESIDI; ++no) t[no] = t[no + TAS_CESIDI] = tasKodu(no);
  t[TAS_SAYISI - 1] = t[TAS_SAYISI] = tasKodu(SAHTE_NO);
  return t;
}

// Every draw takes each remaining tile with equal chance: a hit on a taken position is thrown again.
// The ordered list is built once; a flag per position marks the tiles already dealt out.
// `cek` gives the position 1..106 of the next draw.
template <typename Cek>
void karistirIle(Masa& m, Cek cek) {
  static const std::array<Kod, TAS_SAYISI + 1> SIRALI = siraliTaslar();
  std::array<bool, TAS_SAYISI + 1> alindi{};
  // A draw of a taken position is thrown again: it writes position u too, and the next
  // draw that hits a free tile writes it again.
  for (unsigned u = 1; u <= TAS_SAYISI;) {
    const auto r = static_cast<unsigned>(cek());
    m.taslar[u] = SIRALI[r];
    u += alindi[r] ? 0 : 1;
    alindi[r] = true;
  }
}

// karistir: the shuffle. Its ~560 draws come straight from the port's generator when the
// port has one to give, else one port call each.
void karistir(Masa& m) {
  if (Rastgele* g = m.port->uretec()) {
    // Drawn from a copy, put back after the shuffle: the same numbers in the same order.
    Rastgele yerel = *g;
    karistirIle(m, [&yerel] { return ciktidanAraliga(yerel.sonraki(), TAS_SAYISI); });
    *g = yerel;
  } else {
    karistirIle(m, [&m] { return rastgele(m, TAS_SAYISI); });
  }
}

// The dice choose the indicator; a false joker under them is laughed at and the dice go again.
void gostergeSec(Masa& m) {
  for (;;) {
    const int d1 = rastgele(m, ZAR_YUZU);
    const int d2 = rastgele(m, ZAR_YUZU);
    m.gostergeno = ZAR_CARPANI * (d1 - 1) + d2;
    if (m.taslar[m.gostergeno] != "S") return;
    m.port->messageBox(std::string(SAHTE_GOSTERGE), SIMGE_BILGI, std::string(OKEY_BASLIGI));
  }
}

void yeriKes(Masa& m) {
  int j = 0;
  for (int i = m.gostergeno + YER_BASI; i <= TAS_SAYISI; ++i) m.yerdeki[++j] = m.taslar[i];
  for (int i = 1; i < m.gostergeno; ++i) m.yerdeki[++j] = m.taslar[i];
  assert(j == YER_SAYISI);
  m.cekilen = 0;
}

// The okey: the indicator's colour and the next number, 1 after 13.
Kod okeyBul(const Kod& gosterge) {
  int col = 0, n = 0;
  if (!kodCoz(gosterge, col, n)) {
    assert(false && "the indicator is an ordinary tile");
    return {};
  }
  return tasKodu(tasNo(col, n == SAYI_ADEDI ? 1 : n + 1));
}

// The first player gets the 15 tiles after the indicator, the others 14 each in seat order.
void elleriDagit(Masa& m) {
  const int g = m.gostergeno;
  for (int s = 1; s <= ONBESINCI; ++s) m.eller[m.sira][s] = m.taslar[g + s];
  int digeri = 0;
  for (int p = 1; p <= OYUNCU; ++p) {
    m.atsayi[p] = 0;
    if (p == m.sira) continue;
    for (int s = 1; s <= EL_TASI; ++s) m.eller[p][s] = m.taslar[g + ONBESINCI + EL_TASI * digeri + s];
    ++digeri;
  }
  assert(digeri == OYUNCU - 1);
}

void insanElini(Masa& m) {
  for (int v = 0; v < ONBESINCI; ++v) {
    m.kendi[v].yazi.clear();
    taskoy(m, m.kendi[v], m.eller[INSAN][v + 1]);
  }
}

// The indicator's twin: a computer seat declares it at once, the human may later.
void gostergeDeklare(Masa& m) {
  if (puan(m, 1) <= DEKLARE_ESIGI || puan(m, 2) <= DEKLARE_ESIGI) return;
  const Kod& gosterge = m.taslar[m.gostergeno];
  for (int p = 1; p <= OYUNCU; ++p) {
    for (int s = 1; s <= ONBESINCI; ++s) {
      if (m.eller[p][s] != gosterge) continue;
      if (p == INSAN) {
        m.gostergebende = true;
      } else {
        if (m.olay) m.olay->declared(m, p);
        puandus(m, p, GOSTERGE_PUANI, m.isimler[p] + std::string(GOSTERGE_YAPTI));
      }
      break;
    }
  }
}

}  // namespace

void dagit(Masa& m) {
  masayiTemizle(m);
  karistir(m);
  gostergeSec(m);
  yeriKes(m);
  taskoy(m, m.gosterge, m.taslar[m.gostergeno]);
  m.okeytas = okeyBul(m.taslar[m.gostergeno]);
  m.sira = sonraki(m.sira);
  yeniparti(m);
  elleriDagit(m);
  insanElini(m);
  m.oyunda = true;
  if (m.olay) m.olay->dealt(m);
  gostergeDeklare(m);
  balyaayarla(m);
  if (m.sira != INSAN) tasat(m, m.sira);
}

}  // namespace kelvora
