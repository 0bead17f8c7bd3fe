/*
 * Builds the about box from fixed twip rectangles and runs it modally. hakkindaGoster creates the
 * dialog on the stack, has it placed and blocks in exec until it closes, so no instance outlives
 * the call. The icon label takes the application's window icon and falls back to a tile painted by
 * tasCiz.
 */
#include "ui/hakkinda_dialog.h"

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "table/masa.h"
#include "ui/geometri.h"
#include "ui/gorunum.h"
#include "ui/yardimci.h"

namespace kelvora {

namespace {

constexpr int FRMHAK_GENISLIK = 3135, FRMHAK_YUKSEKLIK = 1410;
constexpr TwipKutu PICICON{210, 195, 540, 540};
constexpr TwipKutu LBLTITLE{900, 60, 1905, 750};
constexpr TwipKutu CMDOK{210, 990, 2595, 345};
constexpr int SIMGE_BOYU = 32;
constexpr qreal BASLIK_PUNTOSU = 13.5;
// Red sits in the low byte of these colours: 0xE8F4FF below is red 255, green 244, blue 232.
constexpr int32_t BASLIK_YAZISI = 0x0000FF;  ///< red
constexpr int32_t BASLIK_ZEMINI = 0x800000;  ///< dark blue
constexpr int32_t SIMGE_YUZU = 0xE8F4FF;     ///< the drawn icon: a cream tile face
constexpr int32_t SIMGE_RAKAMI = 0x0000C0;   ///< with a red number

}  // namespace

// QIcon does not enlarge its pictures, so the pixmap from a window icon may be smaller than asked.
// The drawn tile leaves an eighth of the width clear on either side: at 32 pixels it is 24 wide
// and 31 high.
QPixmap programSimgesi(int boy) {
  if (const QIcon simge = QApplication::windowIcon(); !simge.isNull()) return simge.pixmap(boy, boy);
  QPixmap resim(boy, boy);
  resim.fill(Qt::transparent);
  QPainter p(&resim);
  const qreal pay = boy / 8.0;
  TasGorunum tas{"1", SIMGE_RAKAMI, SIMGE_YUZU};
  tasCiz(p, QRectF(pay, 0.5, boy - 2 * pay, boy - 1.0), tas);
  return resim;
}

// No close box: "Kapat" is both the default and the cancel button, so Enter and Escape close.
Frmhak::Frmhak(QWidget* sahip) : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("frmhak"));
  setWindowTitle(QStringLiteral("Tovrek_Okey Hakkında"));
  // 209 by 94 pixels. The children have fixed places too, so moving one may need this size
  // changed.
  setFixedSize(twip(FRMHAK_GENISLIK), twip(FRMHAK_YUKSEKLIK));

  picIcon_ = new QLabel(this);
  picIcon_->setObjectName(QStringLiteral("picIcon"));
  picIcon_->setGeometry(piksel(PICICON));
  picIcon_->setPixmap(programSimgesi(SIMGE_BOYU));

  lblTitle_ = new QLabel(QStringLiteral("Aralık 2000  Versiyon : 1.0"), this);
  lblTitle_->setObjectName(QStringLiteral("lblTitle"));
  lblTitle_->setTextFormat(Qt::PlainText);
  lblTitle_->setAlignment(Qt::AlignCenter);
  lblTitle_->setWordWrap(true);
  lblTitle_->setGeometry(piksel(LBLTITLE));
  zeminVer(lblTitle_, BASLIK_ZEMINI);
  renkVer(lblTitle_, QPalette::WindowText, BASLIK_YAZISI);
  QFont yazi = lblTitle_->font();
  yazi.setPointSizeF(BASLIK_PUNTOSU);
  lblTitle_->setFont(yazi);

  cmdOK_ = new QPushButton(QStringLiteral("Kapat"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setGeometry(piksel(CMDOK));
  cmdOK_->setDefault(true);
  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
}

void hakkindaGoster(QWidget* sahip) {
  Frmhak d(sahip);
  ortala(d, sahip);
  d.exec();
}

}  // namespace kelvora
