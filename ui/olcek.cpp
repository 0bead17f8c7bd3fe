#include "ui/olcek.h"

#include "ui/geometri.h"
#include "ui/komut_satiri.h"

namespace kelvora {

namespace {

constexpr int MENU_PAYI = 24;  ///< the menu bar at scale 1, about: its font decides

bool sigar(QSize taban, QSize cerceve, QSizeF alan, double s) {
  return taban.width() * s + cerceve.width() <= alan.width() &&
         taban.height() * s + cerceve.height() <= alan.height();
}

/// The largest step from 1 up to `ust` at which the window fits `alan`; 1 when none does.
double enBuyukAdim(QSize taban, QSize cerceve, QSizeF alan, double ust) {
  double en = EN_KUCUK_OLCEK;
  for (double s = EN_KUCUK_OLCEK; s <= ust; s += OLCEK_ADIMI)
    if (sigar(taban, cerceve, alan, s)) en = s;
  return en;
}

}  // namespace

QSize pencereTabani() {
  return {twip(MASA_GENISLIK), twip(MASA_YUKSEKLIK) + MENU_PAYI};
}

Olcek olcekSec(QSize taban, QSize cerceve, QSize alan, std::optional<double> istenen) {
  if (!istenen) return {enBuyukAdim(taban, cerceve, QSizeF(alan) * EKRAN_PAYI, EN_BUYUK_OLCEK), false};
  if (sigar(taban, cerceve, QSizeF(alan), *istenen)) return {*istenen, false};
  const double s = enBuyukAdim(taban, cerceve, QSizeF(alan), *istenen);
  return {s, s < *istenen};
}

}  // namespace kelvora
