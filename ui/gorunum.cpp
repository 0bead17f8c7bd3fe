#include "ui/gorunum.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>
#include <cmath>

#include "table/tas.h"

namespace kelvora {

namespace {

constexpr qreal SECIM_KALINLIGI = 2.0;    ///< the highlight ring
constexpr int GOLGE_KOYULUGU = 118;       ///< how much darker the lower edge of a face is
constexpr int KENAR_KOYULUGU = 250;       ///< border: the face this much darker
constexpr qreal YAZI_ORANI = 0.56;        ///< caption height against the body height
constexpr qreal YAZI_PAYI = 5.0;          ///< free pixels beside the widest caption
constexpr qreal YAZI_YUKARI = 0.08;       ///< the caption sits this much of the height above the middle
constexpr qreal EN_AZ_KARSITLIK = 2.2;    ///< below this contrast with the face a caption gets a rim
constexpr int KENAR_SAYDAMLIGI = 150;     ///< alpha of that rim
constexpr int SIMGE_BOYU = 64;            ///< the program's icon, in pixels
constexpr int32_t SIMGE_KIRMIZISI = 192;  ///< the default red of the "r" tiles

// Turkish colour names of the letters b, r, y, g.
constexpr const char* RENK_ADLARI[5] = {"", "siyah", "kırmızı", "sarı", "yeşil"};

/// Relative luminance, 0 (black) to 1 (white).
qreal parlaklik(const QColor& c) {
  const auto kanal = [](qreal k) { return k <= 0.03928 ? k / 12.92 : std::pow((k + 0.055) / 1.055, 2.4); };
  return 0.2126 * kanal(c.redF()) + 0.7152 * kanal(c.greenF()) + 0.0722 * kanal(c.blueF());
}

qreal karsitlik(const QColor& a, const QColor& b) {
  const qreal x = parlaklik(a), y = parlaklik(b);
  return (qMax(x, y) + 0.05) / (qMin(x, y) + 0.05);
}

// The caption, a little above the middle: the shaded lower edge is the tile's foot.
// A light colour on a light face (yellow on white) gets a thin dark rim to stay readable.
void yaziCiz(QPainter& p, const QRectF& govde, const TasGorunum& v, const QColor& yuz) {
  const QRectF alan = govde.adjusted(0, 0, 0, -govde.height() * YAZI_YUKARI);
  const QString metin = QString::fromStdString(v.yazi);
  const QColor on = renk(v.onrenk);
  p.setFont(tasYazisi(govde.size()));
  if (karsitlik(on, yuz) < EN_AZ_KARSITLIK) {
    QColor kenar = parlaklik(yuz) > 0.5 ? on.darker(KENAR_KOYULUGU) : on.lighter(KENAR_KOYULUGU);
    kenar.setAlpha(KENAR_SAYDAMLIGI);
    p.setPen(kenar);
    for (const QPointF kay : {QPointF(-0.6, 0), QPointF(0.6, 0), QPointF(0, -0.6), QPointF(0, 0.6)})
      p.drawText(alan.translated(kay), Qt::AlignCenter, metin);
  }
  p.setPen(on);
  p.drawText(alan, Qt::AlignCenter, metin);
}

}  // namespace

QColor renk(int32_t deger) {
  if (deger == SECIM_RENGI) return QGuiApplication::palette().color(QPalette::Button);
  const auto d = static_cast<uint32_t>(deger);
  return QColor(static_cast<int>(d & 0xFF), static_cast<int>((d >> 8) & 0xFF),
                static_cast<int>((d >> 16) & 0xFF));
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
  if (!v.yazi.empty()) yaziCiz(p, govde, v, yuz);
  p.restore();
}

QIcon pencereSimgesi() {
  QPixmap resim(SIMGE_BOYU, SIMGE_BOYU);
  resim.fill(Qt::transparent);
  QPainter p(&resim);
  tasCiz(p, QRectF(SIMGE_BOYU / 8, 1, SIMGE_BOYU * 3 / 4, SIMGE_BOYU - 2),
         TasGorunum{"13", SIMGE_KIRMIZISI, BEYAZ});
  return QIcon(resim);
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
