// The pile bars under the face-down pile.

#include <cassert>

#include "flow/akis.h"
#include "flow/akis_ic.h"

namespace kelvora {

using namespace akis;

namespace {

void balyaBoyu(Balya& b, int yukseklik) {
  b.yukseklik = yukseklik;
  b.ust = BALYA_TABANI - yukseklik;
}

}  // namespace

int balyaSol(int i) {
  assert(i >= 0 && i < 10);
  return BALYA_SOLU[i];
}

int balyaGenislik(int i) {
  assert(i >= 0 && i < 10);
  return i == DAR_BALYA ? DAR_BALYA_ENI : BALYA_ENI;
}

// oyunbasbalyaayarla: the start layout with the banner; visibility is left alone
void oyunbasbalyaayarla(Masa& m) {
  for (int i = 0; i < 10; ++i) {
    m.balya[i].yazi = std::string(1, BALYA_YAZISI[i]);
    balyaBoyu(m.balya[i], TAM_BALYA);
  }
  balyaBoyu(m.balya[0], ILK_BALYA);
  balyaBoyu(m.balya[9], SON_BALYA);
}

// balyaayarla: the bars after cekilen draws. The partial bar shows one unit more than
// its tiles (bar 0 two more) so no visible bar is ever empty; bar 0 is only redrawn
// once the full bars are gone.
void balyaayarla(Masa& m) {
  assert(m.cekilen >= 0 && m.cekilen <= YER_SAYISI);
  const int kalan = YER_SAYISI - m.cekilen;
  const int tam = kalan / BALYA_TASI;
  int artan = kalan - BALYA_TASI * tam + 1;
  if (tam == 0) ++artan;
  static_assert(YER_SAYISI / BALYA_TASI < 10, "the partial bar is always one of the ten");
  // Straight passes: the bar under the draw moves only every fifth tile, so these trip
  // counts predict well where a test per bar and field did not.
  for (int i = 0; i < 10; ++i) m.balya[i].gorunur = i <= tam;
  for (int i = 1; i < tam; ++i) balyaBoyu(m.balya[i], TAM_BALYA);
  balyaBoyu(m.balya[tam], TAS_BOYU * artan);
}

}  // namespace kelvora
