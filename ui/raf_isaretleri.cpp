#include "ui/raf_isaretleri.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "table/tas.h"
#include "ui/tas_widget.h"

namespace kelvora {

namespace {

constexpr int CUBUK_KALINLIGI = 4;       ///< pixels at least, outline included
constexpr qreal CUBUK_ORANI = 4.0 / 34;  ///< against the slot's height: 4 pixels on a table at scale 1
constexpr qreal CUBUK_PAYI = 3.0 / 34;   ///< the bar starts and ends this far inside its stretch
constexpr qreal YILDIZ_ORANI = 0.30;     ///< the star's width against the tile's
constexpr qreal YILDIZ_PAYI = 0.06;      ///< in from the tile's top right corner, against its width
constexpr QRgb KOYU_KENAR = 0x2E1C0C;

/// A five-pointed star inside `kutu`.
QPainterPath yildizYolu(const QRectF& kutu) {
  QPainterPath yol;
  const QPointF orta = kutu.center();
  const qreal dis = kutu.width() / 2, ic = dis * 0.45;
  for (int i = 0; i < 10; ++i) {
    const qreal aci = -M_PI / 2 + i * M_PI / 5;
    const qreal r = i % 2 ? ic : dis;
    const QPointF p = orta + QPointF(r * std::cos(aci), r * std::sin(aci));
    i ? yol.lineTo(p) : yol.moveTo(p);
  }
  yol.closeSubpath();
  return yol;
}

}  // namespace

RafIsaretleri::RafIsaretleri(const Masa& m, const std::array<TasWidget*, RAF_YUVASI>& yuvalar, QWidget* sahip)
    : QWidget(sahip), m_(m), yuvalar_(yuvalar) {
  setObjectName(QStringLiteral("rafisaretleri"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

bool RafIsaretleri::acik() const {
  return m_.oyunda && m_.gruplariGoster;
}

std::array<Kod, RAF_YUVASI> RafIsaretleri::kodlar() const {
  std::array<Kod, RAF_YUVASI> k{};
  for (int s = 0; s < RAF_YUVASI; ++s)
    k[static_cast<size_t>(s)] = gosterilen(m_, m_.kendi[static_cast<size_t>(s)]);
  return k;
}

std::vector<RafGrubu> RafIsaretleri::gruplar() const {
  if (!acik()) return {};
  return rafGruplari(kodlar(), m_.okeytas);
}

std::vector<int> RafIsaretleri::okeyler() const {
  std::vector<int> v;
  if (!acik() || m_.okeytas.empty()) return v;
  const auto k = kodlar();
  for (int s = 0; s < RAF_YUVASI; ++s)
    if (k[static_cast<size_t>(s)] == m_.okeytas && !yuvalar_[static_cast<size_t>(s)]->kalkik())
      v.push_back(s);
  return v;
}

// The upper row stands on the lower one: its bar lies in the seam between them. The lower
// row's bar lies in the lip of wood below it. The bar grows with the tiles; its outline
// runs along pixel centres.
QRectF RafIsaretleri::cubuk(const RafGrubu& g) const {
  const QRect ilk = yuvalar_[static_cast<size_t>(g.bas)]->geometry();
  const QRect son = yuvalar_[static_cast<size_t>(g.bas + g.boy - 1)]->geometry();
  const int kalinlik = std::max(CUBUK_KALINLIGI, qRound(ilk.height() * CUBUK_ORANI));
  const qreal pay = ilk.height() * CUBUK_PAYI;
  const bool ust = g.bas < RAF_YUVASI / 2;
  const int alt = yuvalar_[static_cast<size_t>(g.bas + (ust ? RAF_YUVASI / 2 : 0))]->geometry().top();
  const qreal y = (ust ? alt - kalinlik / 2 : ilk.bottom() + 1) + 0.5;
  return QRectF(qRound(ilk.left() + pay) + 0.5, y, qRound(son.right() + 1 - ilk.left() - 2 * pay), kalinlik);
}

QRectF RafIsaretleri::yildiz(int s) const {
  const QRectF govde =
      yuvalar_[static_cast<size_t>(s)]->govde().translated(yuvalar_[static_cast<size_t>(s)]->pos());
  const qreal boy = govde.width() * YILDIZ_ORANI, pay = govde.width() * YILDIZ_PAYI;
  return QRectF(govde.right() - pay - boy, govde.top() + pay, boy, boy);
}

void RafIsaretleri::paintEvent(QPaintEvent*) {
  if (!acik()) return;
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(KOYU_KENAR), 1.0));
  p.setBrush(QColor(GRUP_RENGI));
  for (const RafGrubu& g : gruplar()) p.drawRoundedRect(cubuk(g), 1.5, 1.5);
  p.setBrush(QColor(YILDIZ_RENGI));
  p.setPen(QPen(QColor(KOYU_KENAR), 0.8));
  for (const int s : okeyler()) p.drawPath(yildizYolu(yildiz(s)));
}

}  // namespace kelvora
