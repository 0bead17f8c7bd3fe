#include "ui/istatistik_dialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/yardimci.h"

namespace kelvora {

namespace {

constexpr const char* BITIS_BASLIKLARI[] = {"Normal", "Okey", "Çift", "Toplam", "Gösterge"};
constexpr int GRAFIK_GENISLIK = 300, GRAFIK_YUKSEKLIK = 130;
constexpr int YAZI_BOYU = 14;  ///< the room of a count above a bar and of a name below it
constexpr QRgb CUBUK_RENGI = 0x2E7D32;
constexpr QRgb INSAN_RENGI = 0xE8A317;  ///< the human's bar stands out

QString adi(const Masa& m, int p) {
  return QString::fromStdString(m.isimler[static_cast<size_t>(p)]);
}

QTableWidgetItem* hucre(const QString& metin) {
  auto* h = new QTableWidgetItem(metin);
  h->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return h;
}

QTableWidgetItem* sayiHucresi(int n) {
  QTableWidgetItem* h = hucre(QString::number(n));
  h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return h;
}

/// A table only read, moved through with the keyboard, as tall as its rows.
QTableWidget* tabloKur(int satir, int sutun, const QString& ad, QWidget* sahip) {
  auto* t = new QTableWidget(satir, sutun, sahip);
  t->setAccessibleName(ad);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setTabKeyNavigation(false);  // Tab leaves the table for the buttons
  t->setFocusPolicy(Qt::StrongFocus);
  t->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  t->horizontalHeader()->setStretchLastSection(true);
  t->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  t->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  return t;
}

bool sifirlamayiSor(QWidget* sahip) {
  QMessageBox kutu(QMessageBox::Question, yazi("İstatistik"), yazi("Bütün sayılar sıfırlansın mı?"),
                   QMessageBox::Yes | QMessageBox::No, sahip);
  kutu.button(QMessageBox::Yes)->setText(yazi("Evet"));
  kutu.button(QMessageBox::No)->setText(yazi("Hayır"));
  kutu.setDefaultButton(QMessageBox::No);
  return kutu.exec() == QMessageBox::Yes;
}

}  // namespace

BitisGrafigi::BitisGrafigi(const Masa& m, QWidget* sahip) : QWidget(sahip), m_(m) {
  setObjectName(QStringLiteral("grafik"));
  setAccessibleName(yazi("Oyunculara göre biten eller"));
  setMinimumSize(GRAFIK_GENISLIK, GRAFIK_YUKSEKLIK);
}

void BitisGrafigi::goster(const Istatistik& s) {
  s_ = s;
  QStringList parcalar;
  for (int p = 1; p <= OYUNCU; ++p) parcalar << adi(m_, p) + u' ' + QString::number(s_.bitenler(p));
  setAccessibleDescription(parcalar.join(QStringLiteral(", ")));
  update();
}

QSize BitisGrafigi::sizeHint() const {
  return {GRAFIK_GENISLIK, GRAFIK_YUKSEKLIK};
}

QRectF BitisGrafigi::cubuk(int p) const {
  int enCok = 1;
  for (int q = 1; q <= OYUNCU; ++q) enCok = std::max(enCok, s_.bitenler(q));
  const qreal dilim = width() / static_cast<qreal>(OYUNCU);
  const qreal taban = height() - YAZI_BOYU, tavan = YAZI_BOYU;
  const qreal boy = (taban - tavan) * s_.bitenler(p) / enCok;
  return QRectF(dilim * (p - 1) + dilim * 0.25, taban - boy, dilim * 0.5, boy);
}

void BitisGrafigi::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal dilim = width() / static_cast<qreal>(OYUNCU);
  const qreal taban = height() - YAZI_BOYU;
  p.setPen(palette().color(QPalette::WindowText));
  p.drawLine(QPointF(0, taban + 0.5), QPointF(width(), taban + 0.5));
  for (int k = 1; k <= OYUNCU; ++k) {
    const QRectF c = cubuk(k);
    p.fillRect(c, QColor(k == INSAN ? INSAN_RENGI : CUBUK_RENGI));
    const QRectF sutun(dilim * (k - 1), 0, dilim, height());
    p.drawText(QRectF(sutun.left(), c.top() - YAZI_BOYU, dilim, YAZI_BOYU), Qt::AlignCenter,
               QString::number(s_.bitenler(k)));
    p.drawText(QRectF(sutun.left(), taban, dilim, YAZI_BOYU), Qt::AlignCenter,
               fontMetrics().elidedText(adi(m_, k), Qt::ElideRight, static_cast<int>(dilim)));
  }
}

IstatistikDialog::IstatistikDialog(QWidget* sahip, const Masa& m, IstatistikKaydi& kayit,
                                   std::function<bool(QWidget*)> sor)
    : QDialog(sahip), m_(m), kayit_(kayit), sor_(sor ? std::move(sor) : sifirlamayiSor) {
  setObjectName(QStringLiteral("istatistik"));
  setWindowTitle(yazi("İstatistik"));
  auto* dikey = new QVBoxLayout(this);

  auto* baslik = new QLabel(yazi("Oyunculara göre biten eller"), this);
  dikey->addWidget(baslik);
  tablo_ = tabloKur(OYUNCU, 5, yazi("Oyunculara göre biten eller ve göstergeler"), this);
  tablo_->setObjectName(QStringLiteral("tablo"));
  for (int k = 0; k < 5; ++k) tablo_->setHorizontalHeaderItem(k, hucre(yazi(BITIS_BASLIKLARI[k])));
  baslik->setBuddy(tablo_);
  dikey->addWidget(tablo_);

  genel_ = tabloKur(6, 1, yazi("Eller ve oyunlar"), this);
  genel_->setObjectName(QStringLiteral("genel"));
  genel_->horizontalHeader()->hide();
  dikey->addWidget(genel_);

  grafik_ = new BitisGrafigi(m_, this);
  dikey->addWidget(grafik_);

  auto* dugmeler = new QHBoxLayout;
  sifirla_ = new QPushButton(yazi("Sıfırla"), this);
  sifirla_->setObjectName(QStringLiteral("sifirla"));
  sifirla_->setAutoDefault(false);
  kapat_ = new QPushButton(QStringLiteral("Kapat"), this);
  kapat_->setObjectName(QStringLiteral("kapat"));
  kapat_->setDefault(true);
  dugmeler->addWidget(sifirla_);
  dugmeler->addStretch();
  dugmeler->addWidget(kapat_);
  dikey->addLayout(dugmeler);

  connect(kapat_, &QPushButton::clicked, this, &QDialog::accept);
  connect(sifirla_, &QPushButton::clicked, this, [this] {
    if (!sor_(this)) return;
    kayit_.sifirla();
    goster();
  });
  setTabOrder(tablo_, genel_);
  setTabOrder(genel_, sifirla_);
  setTabOrder(sifirla_, kapat_);
  goster();
  kapat_->setFocus();
}

void IstatistikDialog::goster() {
  const Istatistik& s = kayit_.sayilar();
  for (int p = 1; p <= OYUNCU; ++p) {
    const int r = p - 1;
    tablo_->setVerticalHeaderItem(r, hucre(adi(m_, p)));
    for (int t = 0; t < BITIS_TURU; ++t) tablo_->setItem(r, t, sayiHucresi(s.bitis[p][t]));
    tablo_->setItem(r, 3, sayiHucresi(s.bitenler(p)));
    tablo_->setItem(r, 4, sayiHucresi(s.gosterge[p]));
  }
  const QString taraf1 = adi(m_, 1) + u'-' + adi(m_, 3), taraf2 = adi(m_, 2) + u'-' + adi(m_, 4);
  const std::pair<QString, int> satirlar[] = {
      {yazi("Oynanan el"), s.oynanan},
      {yazi("Yerdeki taşlar bitince biten el"), s.yerBitti},
      {yazi("Kazanılan oyun: ") + taraf1, s.kazanilan[1]},
      {yazi("Kazanılan oyun: ") + taraf2, s.kazanilan[2]},
      {yazi("En uzun kazanma seriniz"), s.enUzunSeri},
      {yazi("Şimdiki kazanma seriniz"), s.seri},
  };
  for (int r = 0; r < 6; ++r) {
    genel_->setVerticalHeaderItem(r, hucre(satirlar[r].first));
    genel_->setItem(r, 0, sayiHucresi(satirlar[r].second));
  }
  grafik_->goster(s);
  adjustSize();
}

void istatistikDialogGoster(QWidget* sahip, const Masa& m, IstatistikKaydi& kayit) {
  IstatistikDialog d(sahip, m, kayit);
  d.exec();
}

}  // namespace kelvora
