#include "ui/gorunum.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include "table/tas.h"

namespace kelvora {

namespace {

constexpr qreal KOSE_YARICAPI = 3.0;     ///< rounded corners of a tile, in pixels
constexpr qreal SECIM_KALINLIGI = 2.0;   ///< the highlight ring
constexpr int GOLGE_KOYULUGU = 118;      ///< how much darker the lower edge of a face is
constexpr int KENAR_KOYULUGU = 250;      ///< border: the face this much darker
constexpr qreal YAZI_ORANI = 0.56;       ///< caption height against the body height
constexpr qreal YAZI_PAYI = 5.0;         ///< free pixels beside the widest caption

// Turkish colour names of the letters b, r, y, g.
constexpr const char* RENK_ADLARI[5] = {"", "siyah", "kırmızı", "sarı", "yeşil"};

}  // namespace

QColor renk(int32_t deger) {
  if (deger == SECIM_RENGI) return QGuiApplication::palette().color(QPalette::Button);
  const auto d = static_cast<uint32_t>(deger);
  return QColor(static_cast<int>(d & 0xFF), static_cast<int>((d >> 8) & 0xFF), static_cast<int>((d >> 16) & 0xFF));
}

QFont tasYazisi(const QSizeF& govde) {
  QFont f;
  f.setFamilies({"DejaVu Sans", "Liberation Sans", "Arial"});
  f.setStyleHint(QFont::SansSerif);
  f.setBold(true);
  int boy = qMax(6, qRound(govde.height() * YAZI_ORANI));
  for (; boy > 6; --boy) {
    f.setPixelSize(boy);
    if (QFontMetricsF(f).horizontalAdvance(QStringLiteral("13")) <= govde.width() - YAZI_PAYI) break;
  }
  f.setPixelSize(boy);
  return f;
}

void tasCiz(QPainter& p, const QRectF& govde, const TasGorunum& v) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const bool secili = v.arkarenk == SECIM_RENGI;
  const QColor yuz = renk(v.arkarenk);
  // Half-pixel inset keeps the one-pixel border on whole pixels.
  const QRectF kutu = govde.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient dolgu(kutu.topLeft(), kutu.bottomLeft());
  dolgu.setColorAt(0.0, yuz);
  dolgu.setColorAt(0.78, yuz);
  dolgu.setColorAt(1.0, yuz.darker(GOLGE_KOYULUGU));
  p.setPen(QPen(yuz.darker(KENAR_KOYULUGU), 1.0));
  p.setBrush(dolgu);
  p.drawRoundedRect(kutu, KOSE_YARICAPI, KOSE_YARICAPI);
  if (secili) {
    const qreal ic = 0.5 + SECIM_KALINLIGI / 2;
    p.setPen(QPen(QGuiApplication::palette().color(QPalette::Highlight), SECIM_KALINLIGI));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(kutu.adjusted(ic, ic, -ic, -ic), KOSE_YARICAPI - 1, KOSE_YARICAPI - 1);
  }
  if (!v.yazi.empty()) {
    p.setFont(tasYazisi(govde.size()));
    p.setPen(renk(v.onrenk));
    // A little above the middle: the shaded lower edge is the tile's foot.
    p.drawText(govde.adjusted(0, 0, 0, -govde.height() * 0.08), Qt::AlignCenter, QString::fromStdString(v.yazi));
  }
  p.restore();
}

QString tasAdi(Masa& m, const TasGorunum& v, const QString& bos) {
  if (v.yazi.empty()) return bos;
  TasGorunum kopya = v;  // tasbul repaints a false joker's view; keep the real one as it is
  const std::string kod = tasbul(m, kopya, kopya.yazi);
  if (kod == "S") return QStringLiteral("sahte okey");
  const int harf = renkNo(kod[0]);
  if (harf == 0 || kod.size() < 2) return QString::fromStdString(kod);
  return QString::fromUtf8(RENK_ADLARI[harf]) + u' ' + QString::fromStdString(kod.substr(1));
}

}  // namespace kelvora
