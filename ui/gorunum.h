#pragma once
// What the window needs to show the model: its colours as QColor, the look of a tile,
// and the accessible name of a tile view.

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRectF>
#include <QString>
#include <cstdint>

#include "table/masa.h"

class QPainter;

namespace kelvora {

constexpr qreal KOSE_YARICAPI = 3.0;  ///< rounded corners of a tile, in pixels

/// The application's own title, UYGULAMA_ADI.
inline QString uygulamaAdi() {
  return QString::fromUtf8(UYGULAMA_ADI.data(), static_cast<qsizetype>(UYGULAMA_ADI.size()));
}

/// A model colour (red in the low byte) as a QColor; SECIM_RENGI is the palette's button colour.
QColor renk(int32_t deger);

/// The font of tile captions: bold sans, sized for a tile body of this size so that the
/// widest caption ("10".."13"), with the rim a pale colour gets, keeps a clear strip of face
/// on either side.
QFont tasYazisi(const QSizeF& govde);

/// Paints one tile view into `govde`: face in the back colour, a thin border, the caption
/// centred in the fore colour. The highlighted slot also gets a ring in the highlight colour.
void tasCiz(QPainter& p, const QRectF& govde, const TasGorunum& v);

/// Paints an empty rack slot into `govde`: a place in the wood, no tile. It has no face and
/// so no highlight: the ring belongs to a tile.
void yuvaCiz(QPainter& p, const QRectF& govde);

/// Paints an empty place on the table (a discard spot, the indicator) into `govde`: a faint
/// mark in the felt where a tile will lie.
void yerCiz(QPainter& p, const QRectF& govde);

/// Paints the face-down pile into `alan`: a stack of tiles in the view's face colour, the
/// top one with a ring pressed into its back. A caption, which play never gives it, would
/// be written as on any tile.
void desteCiz(QPainter& p, const QRectF& alan, const TasGorunum& v);

/// Paints the wooden rack the two rows of slots stand on; `ek` is the seam between the rows.
void rafCiz(QPainter& p, const QRectF& alan, qreal ek);

/// The program's icon: the packaged picture, every size of it.
QIcon pencereSimgesi();

/// The spoken name of a tile view: "kırmızı 5", "sahte okey", or `bos` for an empty view.
/// Reads the view as the game does, without touching it.
QString tasAdi(const Masa& m, const TasGorunum& v, const QString& bos);

}  // namespace kelvora
