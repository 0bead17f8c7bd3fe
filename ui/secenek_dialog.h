#pragma once
// fsecenek, "Seçenekler": the options dialog. It shows a SecenekModel (settings/secenek.h)
// and forwards the name boxes, the swatches and the buttons to it.

#include <QDialog>
#include <QWidget>
#include <array>

#include "settings/secenek.h"
#include "table/masa.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kelvora {

/// A colour swatch kendi(i) of the dialog: painted like a tile view, reports a click, and
/// takes the focus: Space or Enter is a click.
class RenkKutusu : public QWidget {
  Q_OBJECT
 public:
  RenkKutusu(int no, QWidget* sahip);
  void goster(const TasGorunum& v);
  const TasGorunum& gorunum() const { return gorunum_; }

 signals:
  void tiklandi(int no);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  int no_;
  TasGorunum gorunum_;
};

class Fsecenek : public QDialog {
  Q_OBJECT
 public:
  /// The dialog's load: names and colours come from the store.
  Fsecenek(QWidget* sahip, Masa& m);

  const SecenekModel& model() const { return model_; }
  QLineEdit* oyuncuisim(int i) const { return isim_[static_cast<size_t>(i)]; }
  RenkKutusu* kendi(int i) const { return kutu_[static_cast<size_t>(i)]; }
  QPushButton* kaydet() const { return kaydet_; }
  QPushButton* kapat() const { return kapat_; }
  QPushButton* sifirla() const { return sifirla_; }
  QGroupBox* kurallar() const { return kurallar_; }
  /// "Bildirimler": "Kutu" or "Masada".
  QRadioButton* bildirim(Bildirim b) const { return bildirim_[static_cast<size_t>(b)]; }
  QCheckBox* gruplar() const { return gruplar_; }
  /// "Zorluk": the two kinds of computer seat.
  QRadioButton* zorluk(Zorluk z) const { return zorluk_[static_cast<size_t>(z)]; }

 private:
  void kur();
  void isimleriKur();
  void renkleriKur();
  void kurallariKur();
  void dugmeleriKur();
  void bildirimleriKur();
  /// Tab visits every control in reading order.
  void sekmeSirasi();
  void gruplariKur();
  /// A block added below the dialog's own controls: the dialog grows by `yukseklik` twips,
  /// and the block's top (twips) is returned.
  int asagiEkle(int yukseklik);
  void zorlukKur();
  /// The swatches and "Kaydet" from the model (the name boxes hold their own text).
  void goster();

  Masa& m_;
  SecenekModel model_;
  std::array<QLineEdit*, 5> isim_{};
  std::array<RenkKutusu*, KUTU_SAYISI> kutu_{};
  QPushButton* kaydet_ = nullptr;
  QPushButton* kapat_ = nullptr;
  QPushButton* sifirla_ = nullptr;
  QGroupBox* kurallar_ = nullptr;
  std::array<QRadioButton*, 2> bildirim_{};
  QCheckBox* gruplar_ = nullptr;
  std::array<QRadioButton*, 2> zorluk_{};
  int yukseklik_ = 0;  ///< the dialog's height in twips, with the blocks added below
};

/// Shows the options dialog modally on `sahip`. The main window calls it from
/// secenekmenu (settings/ayar.h), which repaints the table afterwards.
void secenekDialogGoster(QWidget* sahip, Masa& m);

}  // namespace kelvora
