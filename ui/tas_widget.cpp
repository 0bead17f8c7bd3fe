#include "ui/tas_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/gorunum.h"

namespace kelvora {

namespace {
constexpr qreal GOVDE_PAYI = 1.0;  ///< free pixel around the painted tile
constexpr int GOLGE_SAYDAMLIGI = 90;
constexpr qreal GOLGE_KAYMASI = 3.0;
constexpr int YUVA_SAYDAMLIGI = 70;  ///< the hollow a lifted tile leaves
constexpr qreal KABUL_KALINLIGI = 3.0;
constexpr int KABUL_DOLGUSU = 70;  ///< alpha of the wash over the place
}  // namespace

TasWidget::TasWidget(Rol rol, int no, QWidget* sahip) : QWidget(sahip), rol_(rol), no_(no) {
  setMouseTracking(rol == Rol::Raf);
  setFocusPolicy(Qt::NoFocus);
}

void TasWidget::goster(const TasGorunum& v, const QString& ad) {
  if (ad != accessibleName()) setAccessibleName(ad);
  if (v.yazi == gorunum_.yazi && v.onrenk == gorunum_.onrenk && v.arkarenk == gorunum_.arkarenk) return;
  gorunum_ = v;
  update();
}

void TasWidget::kaldir(bool kalkik) {
  if (kalkik == kalkik_) return;
  kalkik_ = kalkik;
  update();
}

void TasWidget::kabulGoster(bool kabul) {
  if (kabul == kabul_) return;
  kabul_ = kabul;
  update();
}

QRectF TasWidget::govde() const {
  const qreal golge = rol_ == Rol::Yuzen ? GOLGE_PAYI : 0;
  return QRectF(rect()).adjusted(GOVDE_PAYI, GOVDE_PAYI, -GOVDE_PAYI - golge, -GOVDE_PAYI - golge);
}

void TasWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (rol_ == Rol::Yuzen) {
    // The dragged tile is lifted off the table: a soft shadow below it.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, GOLGE_SAYDAMLIGI));
    p.drawRoundedRect(govde().translated(GOLGE_KAYMASI, GOLGE_KAYMASI), KOSE_YARICAPI, KOSE_YARICAPI);
  }
  if (kalkik_) {
    // The tile is in the player's hand, drawn under the pointer: its slot shows an empty place.
    yuvaCiz(p, govde());
    return;
  }
  const bool bos = gorunum_.yazi.empty();
  const QRectF alan = rol_ == Rol::Yer ? QRectF(rect()) : govde();
  if (rol_ == Rol::Yer)
    desteCiz(p, alan, gorunum_);  // the stack takes the margin too: its top tile is a full one
  else if (bos && rol_ == Rol::Raf)
    yuvaCiz(p, govde());
  else if (bos && rol_ != Rol::Yuzen)
    yerCiz(p, govde());
  else
    tasCiz(p, alan, gorunum_);
  if (kabul_) {
    p.setRenderHint(QPainter::Antialiasing);
    QColor dolgu(KABUL_RENGI);
    dolgu.setAlpha(KABUL_DOLGUSU);
    p.setBrush(dolgu);
    p.setPen(QPen(QColor(KABUL_RENGI), KABUL_KALINLIGI));
    const qreal ic = KABUL_KALINLIGI / 2;
    p.drawRoundedRect(alan.adjusted(ic, ic, -ic, -ic), KOSE_YARICAPI, KOSE_YARICAPI);
  }
}

void TasWidget::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() & Qt::LeftButton)
    emit suruklendi(e->globalPosition().toPoint());
  else if (e->buttons() == Qt::NoButton)
    emit uzerinde(no_);
}

void TasWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton)
    emit basildi(this, e->position().toPoint(), e->globalPosition().toPoint());
}

void TasWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit birakildi(e->globalPosition().toPoint());
}

void TasWidget::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit ciftTiklandi(this);
}

}  // namespace kelvora
