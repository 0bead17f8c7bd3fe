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

constexpr const char* UYGULAMA_BASLIGI = "Kelvora";  ///< the application's own title
constexpr qreal KOSE_YARICAPI = 3.0;                 ///< rounded corners of a tile, in pixels

/// A model colour (red in the low byte) as a QColor; SECIM_RENGI is the palette's button colour.
QColor renk(int32_t deger);

/// The font of tile captions: bold sans, sized so that "13" fits a tile body of this size.
QFont tasYazisi(const QSizeF& govde);

/// Paints one tile view into `govde`: face in the back colour, a thin border, the caption
/// centred in the fore colour. The highlighted slot also gets a ring in the highlight colour.
void tasCiz(QPainter& p, const QRectF& govde, const TasGorunum& v);

/// The program's icon: a red thirteen on a tile.
QIcon pencereSimgesi();

/// The spoken name of a tile view: "kırmızı 5", "sahte okey", or `bos` for an empty view.
/// Reads the view as the game does, without touching it.
QString tasAdi(Masa& m, const TasGorunum& v, const QString& bos);

}  // namespace kelvora
