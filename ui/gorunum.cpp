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
#include "ui/yardimci.h"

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
constexpr qreal KENAR_ORANI = 0.055;   ///< that rim's width outside the ink, against the caption size
constexpr qreal EN_INCE_KENAR = 1.0;   ///< device pixels: the rim is never thinner
constexpr qreal KENAR_KARISIMI = 0.8;  ///< the rim: the caption's colour this far towards black or white
/// The luminance at which black and white contrast equally with a face.
constexpr qreal ORTA_PARLAKLIK = 0.179;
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
// An empty slot is a shallow recess in the wood: shaded most under its upper lip, which
// also evens out the wood's own light, and lit along its lower edge.
constexpr qreal YUVA_PAYI = 1.5;      ///< the recess, in from the slot's tile body
constexpr int YUVA_UST_GOLGESI = 70;  ///< alpha of black at its top
constexpr int YUVA_ALT_GOLGESI = 10;  ///< and at its foot
constexpr int YUVA_KENARI = 100;      ///< alpha of its dark outline
constexpr int YUVA_ISIGI = 170;       ///< alpha of the lit lower edge
// An empty place on the table (a discard spot, the indicator): a mark in the felt.
constexpr int YER_GOLGESI = 45;  ///< alpha of black inside it
constexpr int YER_CIZGISI = 70;  ///< alpha of white along its edge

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

/// a mixed with b, `oran` of the way towards b.
QColor karisim(const QColor& a, const QColor& b, qreal oran) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * oran),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * oran),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * oran));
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
// The caption is centred by its ink, not its advance: a "1" stands in the middle too.
// A colour close to the face (yellow or green on white) is outlined with a rim of its
// own colour taken towards black on a light face, towards white on a dark one. The rim is stroked on the
// glyphs' outline and grows with the caption, never below a device pixel, so it reads the
// same at every scale and pixel ratio.
void yaziCiz(QPainter& p, const QRectF& govde, const TasGorunum& v, const QColor& yuz) {
  const QString metin = QString::fromStdString(v.yazi);
  const QFont yazi = tasYazisi(govde.size());
  const QFontMetricsF olcu(yazi);
  const qreal kayma = olcu.horizontalAdvance(metin) / 2 - olcu.tightBoundingRect(metin).center().x();
  const QRectF alan = govde.adjusted(kayma, 0, kayma, -govde.height() * YAZI_YUKARI);
  const QColor on = renk(v.onrenk);
  if (karsitlik(on, yuz) >= EN_AZ_KARSITLIK) {
    p.setFont(yazi);
    p.setPen(on);
    p.drawText(alan, Qt::AlignCenter, metin);
    return;
  }
  // The same place drawText(alan, AlignCenter) gives: the line box centred on the area.
  const QPointF taban(alan.center().x() - olcu.horizontalAdvance(metin) / 2,
                      alan.center().y() + (olcu.ascent() - olcu.descent()) / 2);
  QPainterPath yol;
  yol.addText(taban, yazi, metin);
  const qreal oran = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  const qreal kenar = qMax(EN_INCE_KENAR / oran, yazi.pixelSize() * KENAR_ORANI);
  const QColor uc = parlaklik(yuz) > ORTA_PARLAKLIK ? QColor(Qt::black) : QColor(Qt::white);
  const QColor kenarRengi = karisim(on, uc, KENAR_KARISIMI);
  // Stroked on the outline, half of the pen lies outside the ink: the fill covers the rest.
  p.strokePath(yol, QPen(kenarRengi, 2 * kenar, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.fillPath(yol, on);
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
    if (enGenis() + 2 * boy * KENAR_ORANI <= sigar) break;  // room for a rim, drawn or not
  }
  f.setPixelSize(boy);
  return f;
}

void yuvaCiz(QPainter& p, const QRectF& govde) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF kutu = govde.adjusted(YUVA_PAYI, YUVA_PAYI, -YUVA_PAYI, -YUVA_PAYI);
  QLinearGradient golge(kutu.topLeft(), kutu.bottomLeft());
  golge.setColorAt(0.0, QColor(0, 0, 0, YUVA_UST_GOLGESI));
  golge.setColorAt(1.0, QColor(0, 0, 0, YUVA_ALT_GOLGESI));
  p.setPen(QPen(QColor(0, 0, 0, YUVA_KENARI), 1.0));
  p.setBrush(golge);
  p.drawRoundedRect(kutu.adjusted(0.5, 0.5, -0.5, -0.5), KOSE_YARICAPI, KOSE_YARICAPI);
  QColor isik(RAF_PARLAK);
  isik.setAlpha(YUVA_ISIGI);
  p.setPen(QPen(isik, 1.0));
  p.drawLine(QPointF(kutu.left() + KOSE_YARICAPI, kutu.bottom() - 0.5),
             QPointF(kutu.right() - KOSE_YARICAPI, kutu.bottom() - 0.5));
  p.restore();
}

void yerCiz(QPainter& p, const QRectF& govde) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 255, 255, YER_CIZGISI), 1.0));
  p.setBrush(QColor(0, 0, 0, YER_GOLGESI));
  p.drawRoundedRect(govde.adjusted(0.5, 0.5, -0.5, -0.5), KOSE_YARICAPI, KOSE_YARICAPI);
  p.restore();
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
  return yazi(RENK_ADLARI[harf]) + u' ' + QString::fromStdString(kod.substr(1));
}

}  // namespace kelvora
