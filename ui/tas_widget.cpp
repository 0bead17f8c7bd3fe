#include "ui/tas_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/gorunum.h"

namespace kelvora {

namespace {
constexpr qreal GOVDE_PAYI = 1.0;  ///< free pixel around the painted tile
constexpr int GOLGE_SAYDAMLIGI = 90;
constexpr qreal GOLGE_KAYMASI = 3.0;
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
  const bool bos = gorunum_.yazi.empty();
  if (rol_ == Rol::Yer)
    desteCiz(p, QRectF(rect()), gorunum_);  // the stack takes the margin too: its top tile is a full one
  else if (bos && rol_ == Rol::Raf)
    yuvaCiz(p, govde());
  else if (bos && rol_ != Rol::Yuzen)
    yerCiz(p, govde());
  else
    tasCiz(p, govde(), gorunum_);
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
