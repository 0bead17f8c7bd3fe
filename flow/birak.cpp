// The drops of a rack tile on the table, and the question each of them asks first, in one
// place: the window's drag feedback asks it while the tile hovers, the drop when it lands.

#include <string>

#include "flow/akis.h"
#include "rack/raf.h"
#include "scoring/puan.h"

namespace kelvora {

namespace {

/// One place: its question and its drop, with the slot or spot `no` and the dragged slot.
struct BirakmaYeri {
  bool (*alir)(const Masa& m, int no);
  void (*birakir)(Masa& m, int no, int kaynak);
};

/// By Hedef, in its order.
constexpr BirakmaYeri BIRAKMA_YERLERI[] = {
    {kendiyeBirakilir, [](Masa& m, int no, int kaynak) { kendiBirak(m, no, kaynak); }},
    {attasaBirakilir, [](Masa& m, int no, int) { attasBirak(m, no); }},
    {[](const Masa& m, int) { return yertasaBirakilir(m); }, [](Masa& m, int, int) { yertasBirak(m); }},
    {[](const Masa& m, int) { return gostergeyeBirakilir(m); }, [](Masa& m, int, int) { gostergeBirak(m); }},
};

const BirakmaYeri& birakmaYeri(Hedef hedef) {
  return BIRAKMA_YERLERI[static_cast<int>(hedef)];
}

}  // namespace

// yertasBirak: the human's finish, judged by the rack's check, ends the hand here
void yertasBirak(Masa& m) {
  if (const auto b = yertasDenemesi(m)) bitisiIsle(m, INSAN, *b);
}

// gostergeBirak: the human shows the indicator's twin, once a hand and before any draw
void gostergeBirak(Masa& m) {
  if (!gostergeyeBirakilir(m)) return;
  if (m.olay) m.olay->declared(m, INSAN);
  puandus(m, INSAN, GOSTERGE_PUANI, std::string(GOSTERGE_YAPTIM));
  m.gostergeyapildi = true;
}

bool birakilabilir(const Masa& m, Hedef hedef, int no) {
  return birakmaYeri(hedef).alir(m, no);
}

void birak(Masa& m, Hedef hedef, int no, int kaynak) {
  birakmaYeri(hedef).birakir(m, no, kaynak);
}

}  // namespace kelvora
