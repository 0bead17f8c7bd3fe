#pragma once
// RafIsaretleri: the marks over the rack while a hand is in play: a thin bar in the wood
// under each stretch of tiles that is a real group, and a small star on every okey. It only
// paints what the model and the rack's tile views show; it lets every mouse event through.

#include <QWidget>
#include <array>
#include <vector>

#include "rack/raf.h"
#include "table/masa.h"

namespace kelvora {

class TasWidget;

/// The bar's colour: a light inlay in the wood, clear on its lit and its dark parts.
constexpr QRgb GRUP_RENGI = 0xF4D27A;
constexpr QRgb YILDIZ_RENGI = 0xE8A317;  ///< the okey's star: deep gold, outlined in dark brown

class RafIsaretleri : public QWidget {
  Q_OBJECT
 public:
  RafIsaretleri(const Masa& m, const std::array<TasWidget*, RAF_YUVASI>& yuvalar, QWidget* sahip);

  /// The groups the bars stand under and the slots whose tiles carry a star, as painted now;
  /// empty when the marks are off or no hand is in play.
  std::vector<RafGrubu> gruplar() const;
  std::vector<int> okeyler() const;
  /// Where the bar of a group stands, and the star of a slot, in this widget.
  QRectF cubuk(const RafGrubu& g) const;
  QRectF yildiz(int s) const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool acik() const;
  std::array<Kod, RAF_YUVASI> kodlar() const;

  const Masa& m_;
  const std::array<TasWidget*, RAF_YUVASI>& yuvalar_;
};

}  // namespace kelvora
