#pragma once
// frmhak, "Tovrek_Okey Hakkında": the about box.

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace kelvora {

class Frmhak : public QDialog {
  Q_OBJECT
 public:
  explicit Frmhak(QWidget* sahip = nullptr);

  QLabel* picIcon() const { return picIcon_; }
  QLabel* lblTitle() const { return lblTitle_; }
  QPushButton* cmdOK() const { return cmdOK_; }

 private:
  QLabel* picIcon_ = nullptr;
  QLabel* lblTitle_ = nullptr;
  QPushButton* cmdOK_ = nullptr;
};

/// The program's icon at `boy` pixels: the application's window icon, or a drawn tile.
QPixmap programSimgesi(int boy);

/// Shows the about box modally, centred on the screen.
void hakkindaGoster(QWidget* sahip);

}  // namespace kelvora
