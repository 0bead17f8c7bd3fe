#include "ui/renk_dialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>

#include "ui/geometri.h"
#include "ui/gorunum.h"
#include "ui/yardimci.h"

namespace kelvora {

namespace {

constexpr int FRENK_GENISLIK = 3945, FRENK_YUKSEKLIK = 3885;
constexpr std::array<int, BILESEN_SAYISI> BASLIK_SOLU = {225, 1740, 3180};
constexpr int BASLIK_UST = 75;
constexpr std::array<int, BILESEN_SAYISI> BAR_SOLU = {300, 1755, 3210};
constexpr int BAR_UST = 390, BAR_GENISLIK = 300, BAR_YUKSEKLIK = 2100;
constexpr TwipKutu LABEL2{105, 2655, 3765, 510};
constexpr TwipKutu COMMAND1{135, 3330, 3675, 435};
constexpr std::array<int32_t, BILESEN_SAYISI> BASLIK_RENGI = {0x0000FF, 0x00C000, 0xC00000};
constexpr int BAR_ADIMI = 16;  ///< page step of a bar
constexpr int KENAR_PAYI = 3;  ///< pixels a caption keeps from the dialog's right edge
/// Pixels of its colour a caption keeps beside its text: at a fractional scale the letters are
/// drawn a little wider than the metrics that sized the caption say.
constexpr int YAZI_PAYI = 2;
constexpr qreal ODAK_KALINLIGI = 2.0;  ///< the frame round the bar that has the focus

/// A component bar that the keyboard reaches: Tab stops on it, and the arrows, Page Up/Down,
/// Home and End move it as a slider. The style draws no focus on a scroll bar, so it marks
/// the focus itself.
class RenkCubugu : public QScrollBar {
 public:
  explicit RenkCubugu(QWidget* sahip) : QScrollBar(Qt::Vertical, sahip) { setFocusPolicy(Qt::StrongFocus); }

 protected:
  void paintEvent(QPaintEvent* e) override {
    QScrollBar::paintEvent(e);
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Highlight), ODAK_KALINLIGI));
    p.setBrush(Qt::NoBrush);
    const qreal ic = ODAK_KALINLIGI / 2;
    p.drawRect(QRectF(rect()).adjusted(ic, ic, -ic, -ic));
  }
};

}  // namespace

Frenk::Frenk(QWidget* sahip, Masa& m)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(m) {
  setObjectName(QStringLiteral("frenk"));
  setWindowTitle(QStringLiteral("Renk Seçimi"));
  setFixedSize(twip(FRENK_GENISLIK), twip(FRENK_YUKSEKLIK));
  kur();
  goster();
}

void Frenk::kur() {
  for (int k = 0; k < BILESEN_SAYISI; ++k) {
    auto* b = new QLabel(this);
    b->setObjectName(QStringLiteral("Label1_%1").arg(k));
    b->setTextFormat(Qt::PlainText);
    b->setAlignment(Qt::AlignCenter);
    b->setContentsMargins(YAZI_PAYI, 0, YAZI_PAYI, 0);
    zeminVer(b, BASLIK_RENGI[k]);
    renkVer(b, QPalette::WindowText, BEYAZ);
    baslik_[k] = b;

    auto* s = new RenkCubugu(this);
    s->setObjectName(QStringLiteral("bar_%1").arg(k));
    s->setRange(0, EN_BUYUK_BILESEN);
    s->setPageStep(BAR_ADIMI);
    s->setGeometry(twip(BAR_SOLU[k]), twip(BAR_UST), twip(BAR_GENISLIK), twip(BAR_YUKSEKLIK));
    s->setValue(model_.bar(k));
    connect(s, &QScrollBar::valueChanged, this, [this, k](int deger) {
      model_.barDegisti(k, deger);
      goster();
    });
    bar_[k] = s;
  }
  onizleme_ = new QLabel(this);
  onizleme_->setObjectName(QStringLiteral("Label2"));
  onizleme_->setAutoFillBackground(true);
  onizleme_->setGeometry(piksel(LABEL2));

  tamam_ = new QPushButton(QString::fromLatin1(TAMAM), this);
  tamam_->setObjectName(QStringLiteral("Command1"));
  tamam_->setDefault(true);
  tamam_->setGeometry(piksel(COMMAND1));
  connect(tamam_, &QPushButton::clicked, this, [this] {
    model_.tamam();
    accept();
  });
}

// Captions size themselves to their text, like the labels they stand for; one that
// would run past the right edge moves left to stay whole.
void Frenk::goster() {
  for (int k = 0; k < BILESEN_SAYISI; ++k) {
    QLabel* b = baslik_[k];
    b->setText(QString::fromStdString(model_.baslik(k)));
    b->adjustSize();
    b->move(qMin(twip(BASLIK_SOLU[k]), width() - KENAR_PAYI - b->width()), twip(BASLIK_UST));
  }
  renkVer(onizleme_, QPalette::Window, model_.onizleme());
}

void Frenk::reject() {
  model_.vazgec();
  QDialog::reject();
}

void renkSecimiGoster(QWidget* sahip, Masa& m) {
  Frenk d(sahip, m);
  ortala(d, sahip);
  d.exec();
}

}  // namespace kelvora
