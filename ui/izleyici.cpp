#include "ui/izleyici.h"

#include <QApplication>
#include <QKeyEvent>

#include "flow/akis.h"
#include "ui/foyun.h"

namespace kelvora {

Izleyici::Izleyici(Foyun& w, Masa& m, int bekleMs) : w_(w), m_(m), otomatik_(m) {
  // The player's seat plays the way the stored choice makes the computer seats play.
  m_.usta[INSAN] = m_.usta[1];
  zamanlayici_.setSingleShot(true);  // restarted after each step: a step never runs inside another
  zamanlayici_.setInterval(bekleMs);
  connect(&zamanlayici_, &QTimer::timeout, this, &Izleyici::adim);
}

Izleyici::~Izleyici() {
  qApp->removeEventFilter(this);
}

void Izleyici::basla() {
  qApp->installEventFilter(this);  // installed after the window's own filter, so asked first
  zamanlayici_.start();
}

bool Izleyici::suruyor() const {
  return !durdu_ && w_.isVisible();
}

void Izleyici::adim() {
  if (!suruyor()) return;
  adimda_ = true;
  if (!m_.oyunda) {
    w_.tusaBasildi(TUS_F2);
  } else {
    QString neden;
    w_.oynat([&] {
      try {
        otomatik_.adim();
      } catch (const OtomatikHatasi& e) {
        neden = QString::fromStdString(e.what());
      }
    });
    if (!neden.isEmpty()) {
      durdu_ = true;
      emit hataVerdi(neden);
    }
  }
  adimda_ = false;
  if (bitsin_) w_.close();
  if (suruyor()) zamanlayici_.start();
}

// Escape, wherever it is pressed, ends the watch: at once between steps, else when the step
// is done. A message box keeps its input, Escape included, which answers it.
bool Izleyici::eventFilter(QObject* nesne, QEvent* olay) {
  if (!olay->isInputEvent()) return false;
  if (olay->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(olay)->key() == Qt::Key_Escape) {
    bitsin_ = true;
    if (!adimda_) w_.close();
  }
  return w_.buPencereye(nesne);
}

}  // namespace kelvora
