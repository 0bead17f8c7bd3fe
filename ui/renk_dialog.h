#pragma once
// frenk, "Renk Seçimi": the colour chooser. It shows a RenkModel (settings/renk.h) and
// forwards the bars, "Tamam", Escape and the close box to it.

#include <QDialog>
#include <array>

#include "settings/renk.h"
#include "table/masa.h"

class QLabel;
class QPushButton;
class QScrollBar;

namespace kelvora {

class Frenk : public QDialog {
  Q_OBJECT
 public:
  /// Loads the chooser from m.rgbdeger; its answer goes to m.secrenk.
  Frenk(QWidget* sahip, Masa& m);

  const RenkModel& model() const { return model_; }
  QScrollBar* bar(int k) const { return bar_[static_cast<size_t>(k)]; }
  QLabel* baslik(int k) const { return baslik_[static_cast<size_t>(k)]; }
  QLabel* onizleme() const { return onizleme_; }
  QPushButton* tamam() const { return tamam_; }

 public slots:
  /// Escape and the close box: no colour.
  void reject() override;

 private:
  void kur();
  void goster();

  RenkModel model_;
  std::array<QScrollBar*, BILESEN_SAYISI> bar_{};
  std::array<QLabel*, BILESEN_SAYISI> baslik_{};
  QLabel* onizleme_ = nullptr;
  QPushButton* tamam_ = nullptr;
};

/// Runs the chooser modally, centred on the screen.
void renkSecimiGoster(QWidget* sahip, Masa& m);

}  // namespace kelvora
