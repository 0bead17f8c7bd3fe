// A computer seat's turn as the table sees it: the decisions, which draw numbers and write
// the seat's lists but show nothing, then what the seat shows: the okey announced, the
// report of an arrangement that lost tiles, the arrangement told to the observer, the
// hand shown on the rack at a finish.

#include <array>
#include <cassert>
#include <optional>
#include <string>

#include "computer/bilgisayar.h"
#include "table/tas.h"

namespace kelvora {

namespace {

// The report of an arrangement that does not hold fifteen tiles, t of them placed. The
// hand kept its order, so its analysis gives the sets the report lists. The seat's hand is
// shown on the rack while the box is open; the human's own rack comes back after it.
void eksikDizimBildir(Masa& m, int oo, int t) {
  const Cozumleme c = elcozumle(m.eller[oo], m.okeytas);
  const auto raf = m.kendi;
  elgoster(m, oo);
  std::string metin = m.isimler[oo] + " " + std::to_string(t) + "! adet : ";
  for (int k = 1; k <= EL_ADEDI; ++k) metin += std::to_string(k) + "-" + m.dizilis[k] + "<>";
  metin += "..";
  for (int n = 1; n <= SAYI_ADEDI; ++n)
    if (c.perler[n].n >= EN_KISA_GRUP) metin += std::to_string(n) + std::string(c.perler[n].yazi()) + " ";
  m.port->messageBox(metin, SIMGE_YOK, "");
  m.kendi = raf;
  m.acilanEl = 0;
  if (m.oyunda) m.port->repaintNow();
}

}  // namespace

// solalkon: the take-from-left decision; the okey offered is announced first
bool solalkon(Masa& m, int yu, const Kod& yert) {
  if (!yert.empty() && yert == m.okeytas)
    m.port->messageBox(std::string(OKEY_ATILDI), SIMGE_UYARI, std::string(OKEY_BASLIGI));
  return soldanAlir(m, yu, yert);
}

// duzenle: the seat's decision with the port's numbers, then its report and the observer
BitisTuru duzenle(Masa& m, int oo, KararVerici karar) {
  if (!m.olay) {
    const Karar k = karar(m, oo, *m.port);
    if (k.dizilen != EL_ADEDI) eksikDizimBildir(m, oo, k.dizilen);
    return k.bitis;
  }
  const std::array<Kod, 16> once = m.eller[oo];
  const Karar k = karar(m, oo, *m.port);
  if (k.dizilen != EL_ADEDI) eksikDizimBildir(m, oo, k.dizilen);
  m.olay->arranged(m, oo, once);
  return k.bitis;
}

// elkontrol: a computer seat's discard turn; a finished hand is declared, not acted on
std::optional<Bitirme> elkontrol(Masa& m, int oo, KararVerici karar) {
  if (oo == INSAN) return std::nullopt;
  const BitisTuru b = duzenle(m, oo, karar);
  if (b == BitisTuru::Yok) return std::nullopt;
  return bilgisayarBitisi(m, oo, b);
}

// elgoster: show a seat's hand on the rack (the human's tiles give way to it)
void elgoster(Masa& m, int mm) {
  rafiBosalt(m);
  m.acilanEl = mm;
  for (int v = 0; v < EL_ADEDI; ++v) {
    m.kendi[v].yazi.clear();
    if (!m.eller[mm][v + 1].empty()) taskoy(m, m.kendi[v], m.eller[mm][v + 1]);
  }
}

}  // namespace kelvora
