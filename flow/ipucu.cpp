// The hint: the Usta decisions asked on the human's seat, from what he sees.

#include "flow/ipucu.h"

#include "computer/usta.h"
#include "rack/raf.h"
#include "table/tas.h"

namespace kelvora {

bool ipucuVerilir(const Masa& m) {
  return m.oyunda && m.sira == INSAN;
}

IpucuTuru ipucu(Masa& m) {
  if (!ipucuVerilir(m)) return IpucuTuru::Yok;
  const UstaGorus g = ustaGorusu(m, INSAN);
  if (m.eller[INSAN][ONBESINCI].empty()) {
    const Kod sol = gosterilen(m, m.attas[INSAN]);
    return !sol.empty() && ustaAlir(g, sol) ? IpucuTuru::Al : IpucuTuru::Cek;
  }
  const UstaKarari k = ustaKarar(g);
  const Kod& tas = k.el[ONBESINCI];
  for (int s = 0; s < RAF_YUVASI; ++s) {
    if (m.kendi[s].yazi.empty() || tasOku(m, m.kendi[s]) != tas) continue;
    kendiUzerinde(m, s);
    return k.bitis == BitisTuru::Yok ? IpucuTuru::At : IpucuTuru::Bitir;
  }
  return IpucuTuru::Yok;  // the rack does not show the tile: nothing to point at
}

}  // namespace kelvora
