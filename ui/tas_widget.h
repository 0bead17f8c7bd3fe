#pragma once
// TasWidget: one tile view of the table (a rack slot, a discard spot, the indicator,
// the pile, or the floating copy that follows a drag). It only paints its TasGorunum
// and reports the mouse; the main window decides what an action means.

#include <QWidget>

#include "table/masa.h"

namespace kelvora {

/// A place that would take the dragged tile glows in this warm yellow: clear on the green
/// table, on the wooden rack and on a white face alike.
constexpr QRgb KABUL_RENGI = 0xFFE45C;

class TasWidget : public QWidget {
  Q_OBJECT
 public:
  /// Which control of the table the view is.
  enum class Rol { Raf, Atilan, Gosterge, Yer, Yuzen };

  /// The floating copy is this much larger than a tile: room for its shadow.
  static constexpr int GOLGE_PAYI = 4;

  TasWidget(Rol rol, int no, QWidget* sahip);

  /// Shows a view and sets the spoken name; repaints only when something changed.
  void goster(const TasGorunum& v, const QString& ad);
  const TasGorunum& gorunum() const { return gorunum_; }
  /// A rack slot whose tile is being dragged shows only the place it was lifted from.
  void kaldir(bool kalkik);
  bool kalkik() const { return kalkik_; }
  /// While a dragged tile hovers over it, a place that would take the tile says so.
  void kabulGoster(bool kabul);
  bool kabul() const { return kabul_; }
  Rol rol() const { return rol_; }
  int no() const { return no_; }  ///< slot 0..27 or spot 1..4

  /// Where the tile itself is painted: the widget less a one-pixel margin, so that rack
  /// slots, which overlap by two pixels, stand side by side without covering each other.
  /// The floating copy keeps its shadow margin free as well.
  QRectF govde() const;

 signals:
  void uzerinde(int no);                                        ///< the pointer moved over it, no button held
  void basildi(TasWidget* kaynak, QPoint yerel, QPoint genel);  ///< left button pressed
  void suruklendi(QPoint genel);                                ///< moved with the left button held
  void birakildi(QPoint genel);                                 ///< left button released
  void ciftTiklandi(TasWidget* hedef);                          ///< left double-click

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  Rol rol_;
  int no_;
  TasGorunum gorunum_;
  bool kalkik_ = false;
  bool kabul_ = false;
};

}  // namespace kelvora
