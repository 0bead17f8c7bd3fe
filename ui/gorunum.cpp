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

// The icon pictures are compiled into kelvora_ui, a static library: without this reference
// the linker would leave them out of the program.
static void simgeKaynaklariniYukle() {
  Q_INIT_RESOURCE(resources);
}

namespace kelvora {

namespace {

constexpr qreal SECIM_KALINLIGI = 2.0;   ///< the highlight ring
constexpr int GOLGE_KOYULUGU = 118;      ///< how much darker the lower edge of a face is
constexpr int KENAR_KOYULUGU = 250;      ///< border: the face this much darker
constexpr qreal YAZI_ORANI = 0.56;       ///< caption height against the body height
constexpr qreal YAZI_PAYI_ORANI = 0.12;  ///< clear face beside the widest caption, per side, of the width
constexpr qreal KENAR_KALINLIGI = 1.0;   ///< the tile's border
constexpr qreal TAS_ORANI = 0.875;       ///< width against height of a tile body (28 x 32 at scale 1)
constexpr qreal DAR_TAS_FARKI = 1.0;     ///< the narrow rack slot is this much narrower, with the same font
constexpr int EN_KUCUK_YAZI = 6;         ///< pixels: the caption never gets smaller
constexpr int YAZI_ENI = QFont::SemiCondensed;  ///< tall, narrow numerals, as on real tiles
constexpr qreal YAZI_YUKARI = 0.08;             ///< the caption sits this much of the height above the middle
constexpr qreal EN_AZ_KARSITLIK = 2.2;          ///< below this contrast with the face a caption gets a rim
constexpr int KENAR_SAYDAMLIGI = 150;           ///< alpha of that rim
// The widest captions: two digits. The digits share one advance, but their ink differs.
constexpr const char* GENIS_YAZILAR[] = {"10", "11", "12", "13"};

// The face-down pile: tiles stacked down and to the right, the lower ones a little darker.
constexpr int DESTE_KATMANI = 1;      ///< tiles showing an edge below the top one
constexpr qreal DESTE_KAYMASI = 2.0;  ///< pixels each lower tile stands out
constexpr int DESTE_KOYULUGU = 112;   ///< each lower tile's face this much darker
constexpr qreal HALKA_PAYI = 0.16;    ///< the ring on the top tile, in from its edge, against its width
constexpr int HALKA_KOYULUGU = 112;   ///< the ring: the face this much darker
constexpr int NAKIS_KOYULUGU = 108;   ///< the small diamond in the ring's middle
constexpr qreal NAKIS_ORANI = 0.18;   ///< its half-width against the tile's width
constexpr qreal NAKIS_BOYU = 1.3;     ///< it stands this much taller than wide

// The rack: a wooden rail, lit from above.
constexpr QRgb RAF_UST = 0xA0703F;     ///< wood at the top edge
constexpr QRgb RAF_ALT = 0x5C3A1B;     ///< wood at the foot
constexpr QRgb RAF_KENARI = 0x2E1C0C;  ///< its outline
constexpr QRgb RAF_PARLAK = 0xC99A62;  ///< the lit top edge
constexpr qreal RAF_YARICAPI = 4.0;

// The program's icon in every packaged size.
constexpr int SIMGE_BOYLARI[] = {32, 48, 64, 128, 256};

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

// Face and border of one tile. The half-pixel inset keeps the one-pixel border on whole
// pixels; the lower edge of the face is shaded, the tile's foot.
void govdeCiz(QPainter& p, const QRectF& govde, const QColor& yuz) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF kutu = govde.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient dolgu(kutu.topLeft(), kutu.bottomLeft());
  dolgu.setColorAt(0.0, yuz);
  dolgu.setColorAt(0.78, yuz);
  dolgu.setColorAt(1.0, yuz.darker(GOLGE_KOYULUGU));
  p.setPen(QPen(yuz.darker(KENAR_KOYULUGU), 1.0));
  p.setBrush(dolgu);
  p.drawRoundedRect(kutu, KOSE_YARICAPI, KOSE_YARICAPI);
  p.restore();
}

// The caption, a little above the middle: the shaded lower edge is the tile's foot.
// A light colour on a light face (yellow on white) gets a thin dark rim to stay readable.
// The caption is centred by its ink, not its advance: a "1" stands in the middle too.
void yaziCiz(QPainter& p, const QRectF& govde, const TasGorunum& v, const QColor& yuz) {
  const QString metin = QString::fromStdString(v.yazi);
  const QFont yazi = tasYazisi(govde.size());
  const QFontMetricsF olcu(yazi);
  const qreal kayma = olcu.horizontalAdvance(metin) / 2 - olcu.tightBoundingRect(metin).center().x();
  const QRectF alan = govde.adjusted(kayma, 0, kayma, -govde.height() * YAZI_YUKARI);
  const QColor on = renk(v.onrenk);
  p.setFont(yazi);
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
  f.setStretch(YAZI_ENI);
  // All the tiles of a row get one font: the narrow slot is measured as a full one.
  const qreal genislik = qMin(govde.height() * TAS_ORANI, govde.width() + DAR_TAS_FARKI);
  const qreal sigar = genislik * (1 - 2 * YAZI_PAYI_ORANI) - 2 * KENAR_KALINLIGI;
  const auto enGenis = [&f] {
    const QFontMetricsF olcu(f);
    qreal en = 0;
    for (const char* s : GENIS_YAZILAR) en = qMax(en, olcu.tightBoundingRect(QLatin1String(s)).width());
    return en;
  };
  int boy = qMax(EN_KUCUK_YAZI, qRound(govde.height() * YAZI_ORANI));
  for (; boy > EN_KUCUK_YAZI; --boy) {
    f.setPixelSize(boy);
    if (enGenis() <= sigar) break;
  }
  f.setPixelSize(boy);
  return f;
}

void tasCiz(QPainter& p, const QRectF& govde, const TasGorunum& v) {
  const QColor yuz = renk(v.arkarenk);
  govdeCiz(p, govde, yuz);
  if (v.arkarenk == SECIM_RENGI) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal ic = 1.0 + SECIM_KALINLIGI / 2;
    p.setPen(QPen(QGuiApplication::palette().color(QPalette::Highlight), SECIM_KALINLIGI));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(govde.adjusted(ic, ic, -ic, -ic), KOSE_YARICAPI - 1, KOSE_YARICAPI - 1);
    p.restore();
  }
  if (!v.yazi.empty()) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    yaziCiz(p, govde, v, yuz);
    p.restore();
  }
}

void desteCiz(QPainter& p, const QRectF& alan, const TasGorunum& v) {
  const qreal yigin = DESTE_KATMANI * DESTE_KAYMASI;
  const QRectF ust = alan.adjusted(0, 0, -yigin, -yigin);
  const QColor yuz = renk(v.arkarenk);
  for (int k = DESTE_KATMANI; k > 0; --k)
    govdeCiz(p, ust.translated(k * DESTE_KAYMASI, k * DESTE_KAYMASI),
             yuz.darker(100 + (DESTE_KOYULUGU - 100) * k));
  tasCiz(p, ust, v);
  if (!v.yazi.empty()) return;
  // The back of the top tile: a ring pressed into it and a small diamond in its middle,
  // both only a shade darker than the face, so that nothing reads as a number.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  const qreal pay = ust.width() * HALKA_PAYI;
  p.setPen(QPen(yuz.darker(HALKA_KOYULUGU), 1.0));
  const QRectF halka = ust.adjusted(pay, pay, -pay, -pay);
  p.drawRoundedRect(halka.adjusted(0.5, 0.5, -0.5, -0.5), KOSE_YARICAPI - 1, KOSE_YARICAPI - 1);
  const qreal yari = ust.width() * NAKIS_ORANI;
  const QPointF orta = halka.center();
  const QPointF kose[4] = {orta + QPointF(0, -yari * NAKIS_BOYU), orta + QPointF(yari, 0),
                           orta + QPointF(0, yari * NAKIS_BOYU), orta + QPointF(-yari, 0)};
  p.setPen(Qt::NoPen);
  p.setBrush(yuz.darker(NAKIS_KOYULUGU));
  p.drawPolygon(kose, 4);
  p.restore();
}

void rafCiz(QPainter& p, const QRectF& alan, qreal ek) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF kutu = alan.adjusted(0.5, 0.5, -0.5, -0.5);
  QLinearGradient tahta(kutu.topLeft(), kutu.bottomLeft());
  tahta.setColorAt(0.0, QColor(RAF_UST));
  tahta.setColorAt(1.0, QColor(RAF_ALT));
  p.setPen(QPen(QColor(RAF_KENARI), 1.0));
  p.setBrush(tahta);
  p.drawRoundedRect(kutu, RAF_YARICAPI, RAF_YARICAPI);
  // The lit top edge, and the dark seam where the upper row stands on the lower one.
  p.setPen(QPen(QColor(RAF_PARLAK), 1.0));
  p.drawLine(QPointF(kutu.left() + RAF_YARICAPI, kutu.top() + 1),
             QPointF(kutu.right() - RAF_YARICAPI, kutu.top() + 1));
  p.setPen(QPen(QColor(RAF_KENARI), 1.0));
  p.drawLine(QPointF(kutu.left() + 1, ek), QPointF(kutu.right() - 1, ek));
  p.restore();
}

QIcon pencereSimgesi() {
  simgeKaynaklariniYukle();  // registers once, however often it is called
  QIcon simge;
  for (const int boy : SIMGE_BOYLARI)
    simge.addFile(QStringLiteral(":/icons/kelvora-%1.png").arg(boy), QSize(boy, boy));
  return simge;
}

QString tasAdi(const Masa& m, const TasGorunum& v, const QString& bos) {
  if (v.yazi.empty()) return bos;
  const std::string kod = tasOku(m, v);
  if (kod == "S") return QStringLiteral("sahte okey");
  const int harf = renkNo(kod[0]);
  if (harf == 0 || kod.size() < 2) return QString::fromStdString(kod);
  return QString::fromUtf8(RENK_ADLARI[harf]) + u' ' + QString::fromStdString(kod.substr(1));
}

}  // namespace kelvora
