#pragma once
// "İstatistik": the record of the games in a table, with a small chart of the finishes by
// seat, "Sıfırla" (asks first) and "Kapat".

#include <QDialog>
#include <functional>

#include "settings/istatistik.h"
#include "table/masa.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kelvora {

/// The chart: one bar for each seat's finishes, its count above and the name below.
class BitisGrafigi : public QWidget {
  Q_OBJECT
 public:
  BitisGrafigi(const Masa& m, QWidget* sahip);
  void goster(const Istatistik& s);
  QSize sizeHint() const override;
  /// The top of seat p's bar, in this widget (its foot is the same for all).
  QRectF cubuk(int p) const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const Masa& m_;
  Istatistik s_;
};

class IstatistikDialog : public QDialog {
  Q_OBJECT
 public:
  /// `sor` asks whether to reset; the default asks with a message box.
  IstatistikDialog(QWidget* sahip, const Masa& m, IstatistikKaydi& kayit,
                   std::function<bool(QWidget*)> sor = {});

  QTableWidget* tablo() const { return tablo_; }
  QTableWidget* genel() const { return genel_; }
  BitisGrafigi* grafik() const { return grafik_; }
  QPushButton* sifirla() const { return sifirla_; }
  QPushButton* kapat() const { return kapat_; }

 private:
  void goster();

  const Masa& m_;
  IstatistikKaydi& kayit_;
  std::function<bool(QWidget*)> sor_;
  QTableWidget* tablo_ = nullptr;
  QTableWidget* genel_ = nullptr;
  BitisGrafigi* grafik_ = nullptr;
  QPushButton* sifirla_ = nullptr;
  QPushButton* kapat_ = nullptr;
};

/// Shows the record modally on `sahip`.
void istatistikDialogGoster(QWidget* sahip, const Masa& m, IstatistikKaydi& kayit);

}  // namespace kelvora
