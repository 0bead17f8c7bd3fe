#include "ui/yardimci.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/gorunum.h"

namespace kelvora {

void renkVer(QWidget* w, QPalette::ColorRole rol, int32_t deger) {
  QPalette p = w->palette();
  p.setColor(rol, renk(deger));
  w->setPalette(p);
}

void renkVer(QWidget* w, QPalette::ColorGroup grup, QPalette::ColorRole rol, int32_t deger) {
  QPalette p = w->palette();
  p.setColor(grup, rol, renk(deger));
  w->setPalette(p);
}

void zeminVer(QWidget* w, int32_t deger) {
  w->setAutoFillBackground(true);
  renkVer(w, QPalette::Window, deger);
}

const QScreen* sahibinEkrani(const QWidget* sahip) {
  return sahip ? sahip->screen() : QGuiApplication::primaryScreen();
}

void ortala(QWidget& d, const QWidget* sahip) {
  if (const QScreen* ekran = sahibinEkrani(sahip))
    d.move(ekran->availableGeometry().center() - d.rect().center());
}

}  // namespace kelvora
