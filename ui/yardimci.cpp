#include "ui/yardimci.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

#include "ui/gorunum.h"

namespace kelvora {

bool qtTurkcesiniKur(const QString& klasor) {
  const QString ad = QStringLiteral("qtbase_tr");
  // One translator, a child of the application, found again by its name on a second call.
  auto* ceviri = QCoreApplication::instance()->findChild<QTranslator*>(ad, Qt::FindDirectChildrenOnly);
  if (!ceviri) {
    ceviri = new QTranslator(QCoreApplication::instance());
    ceviri->setObjectName(ad);
  }
  QCoreApplication::removeTranslator(ceviri);
  return ceviri->load(ad, klasor) && QCoreApplication::installTranslator(ceviri);
}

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
  // Without this a plain child widget would not paint its Window colour.
  w->setAutoFillBackground(true);
  renkVer(w, QPalette::Window, deger);
}

const QScreen* sahibinEkrani(const QWidget* sahip) {
  return sahip ? sahip->screen() : QGuiApplication::primaryScreen();
}

void ortala(QWidget& d, const QWidget* sahip) {
  const QScreen* ekran = sahibinEkrani(sahip);
  if (!ekran) return;
  const QRect alan = ekran->availableGeometry();
  // Needs `d` at its final size: 900 high in a 700-high area from 0 gives 349 - 449 = -100, raised
  // to 0 below.
  const QPoint yer = alan.center() - d.rect().center();
  d.move(qMax(yer.x(), alan.left()), qMax(yer.y(), alan.top()));  // a title bar stays reachable
}

}  // namespace kelvora
