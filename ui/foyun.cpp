#include "ui/foyun.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <optional>

#include "flow/akis.h"
#include "flow/ipucu.h"
#include "rack/raf.h"
#include "scoring/puan.h"
#include "settings/ayar.h"
#include "settings/istatistik.h"
#include "ui/geometri.h"
#include "ui/gorunum.h"
#include "ui/hakkinda_dialog.h"
#include "ui/istatistik_dialog.h"
#include "ui/raf_isaretleri.h"
#include "ui/secenek_dialog.h"
#include "ui/yardimci.h"

namespace kelvora {

namespace {

constexpr const char* MENU_YAZILARI[KOMUT_SAYISI] = {"Dağıt(F2)",   "&Diz",         "&Puan",
                                                     "İs&tatistik", "&Seçenekler",  "&Yardım",
                                                     "&Hakkında",   "Seri Diz(F3)", "Çift Diz(F4)"};
constexpr const char* MENU_ADLARI[KOMUT_SAYISI] = {"mnudagit",      "mnudiz",     "mnupuan",
                                                   "mnuistatistik", "mnusecenek", "mnuhelp",
                                                   "mnuhak",        "mnuseri",    "mnucift"};
/// The menu bar's items a little closer than the style sets them, the bar as tall: seven
/// commands fit one line of the table's width at the smallest scale.
constexpr const char* MENU_STILI = "QMenuBar { spacing: 0px; } QMenuBar::item { padding: 2px 4px 3px 4px; }";
/// The score line: in the band of felt above the top seat's name, clear of the discard spots.
constexpr TwipKutu SKOR_SATIRI{1020, 15, 3420, 225};
constexpr int SKOR_PIKSEL = 10;
constexpr int32_t SKOR_RENGI = 0xE0F5E8;  ///< a pale green-white: read at once, quieter than the names
// The hint's command, and its answers on the felt.
constexpr const char* IPUCU_KOMUTU = "İpucu";
constexpr const char* IPUCU_AL = "İpucu: soldaki taşı al";
constexpr const char* IPUCU_CEK = "İpucu: yerden çek";
constexpr const char* IPUCU_BITIR = "İpucu: seçili taşı yere bırak, el biter";
constexpr const char* YERTAS_IPUCU = "Sıra sizde olunca taş çekmek için çift tıklayın";
constexpr const char* ATTAS2_IPUCU = "Taş Çekmek İçin Çift Tıklayın";
constexpr int ISIM_PUNTO = 12;
constexpr int BALYA_PIKSEL = 9;         ///< banner characters on the pile bars
constexpr int GOSTERGE_PIKSEL = 10;     ///< caption of Frame1
constexpr int BOYUT_KAYDI_MS = 500;     ///< a resized window's size is stored once it has rested this long
constexpr qreal YAZI_ORANI = 0.62;      ///< the felt line's letters against its height
constexpr qreal KUCUK_TAS_ORANI = 0.8;  ///< the small tile beside a notice, width against height
constexpr const char* ACILAN_EL = "Açılan el: ";

/// The wooden rack under the slots; it only paints.
class RafZemini : public QWidget {
 public:
  explicit RafZemini(QWidget* sahip) : QWidget(sahip) { setAttribute(Qt::WA_TransparentForMouseEvents); }
  /// The seam: where the lower row's tiles begin, below their slots' one-pixel margin.
  void ekKoy(qreal ek) { ek_ = ek; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    rafCiz(p, QRectF(rect()), ek_);
  }

 private:
  qreal ek_ = 0;
};

/// Frame1, drawn as at scale 1 and then scaled: the style keeps some of a frame's margins at
/// a fixed size, which would move its line off the indicator on a table drawn smaller or larger.
class GostergeCercevesi : public QGroupBox {
 public:
  GostergeCercevesi(const QString& baslik, QWidget* sahip) : QGroupBox(baslik, sahip) {
    QFont f = font();
    f.setPixelSize(GOSTERGE_PIKSEL);
    setFont(f);
  }
  void olcekKoy(double olcek) {
    olcek_ = olcek;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.scale(olcek_, olcek_);
    QStyleOptionGroupBox secenek;
    initStyleOption(&secenek);
    secenek.rect = QRect(0, 0, qRound(width() / olcek_), qRound(height() / olcek_));
    style()->drawComplexControl(QStyle::CC_GroupBox, &secenek, &p, this);
  }

 private:
  double olcek_ = 1;
};

/// The line on the felt above the rack: a notice with its tile drawn small before it, or
/// whose hand the rack shows. Centred, in the names' yellow, cut with an ellipsis when long.
class MasaYazisi : public QWidget {
 public:
  explicit MasaYazisi(QWidget* sahip) : QWidget(sahip) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
  }
  void goster(const QString& metin, const std::optional<TasGorunum>& tas) {
    if (metin == metin_ && tas == tas_ && isVisible()) return;
    metin_ = metin;
    tas_ = tas;
    setAccessibleName(metin);
    show();
    update();
  }
  const QString& metin() const { return metin_; }
  const std::optional<TasGorunum>& tas() const { return tas_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(qMax(1, qRound(height() * YAZI_ORANI)));
    p.setFont(f);
    const QFontMetrics fm(f);
    const qreal tasBoyu = height() - 2;
    const qreal tasEni = tas_ ? tasBoyu * KUCUK_TAS_ORANI : 0;
    const qreal ara = tas_ ? height() / 4.0 : 0;
    const QString yazi = fm.elidedText(metin_, Qt::ElideRight, qMax(0, qRound(width() - tasEni - ara)));
    const qreal toplam = tasEni + ara + fm.horizontalAdvance(yazi);
    const qreal sol = (width() - toplam) / 2;
    if (tas_) tasCiz(p, QRectF(sol, 1, tasEni, tasBoyu), *tas_);
    p.setPen(renk(SARI));
    p.drawText(QRectF(sol + tasEni + ara, 0, width(), height()), Qt::AlignLeft | Qt::AlignVCenter, yazi);
  }

 private:
  QString metin_;
  std::optional<TasGorunum> tas_;
};

/// The glow around a place that would take the dragged tile. It stands outside the place's
/// edge, so the dragged tile held over the place does not hide it.
class KabulHalesi : public QWidget {
 public:
  static constexpr int PAY = 4;  ///< how far the glow reaches beyond the place

  explicit KabulHalesi(QWidget* sahip) : QWidget(sahip) { setAttribute(Qt::WA_TransparentForMouseEvents); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < PAY; ++k) {
      QColor c(KABUL_RENGI);
      c.setAlpha(255 - k * 255 / PAY);  // bright at the place's edge, fading outwards
      p.setPen(QPen(c, 1.0));
      const qreal ic = PAY - k - 0.5;
      p.drawRoundedRect(QRectF(rect()).adjusted(ic, ic, -ic, -ic), KOSE_YARICAPI + k, KOSE_YARICAPI + k);
    }
  }
};

/// A seat caption cut with an ellipsis to `genislik` pixels; the turn marker "*" stays.
QString sigdir(const QFontMetrics& fm, const QString& metin, int genislik) {
  if (fm.horizontalAdvance(metin) <= genislik) return metin;
  const QString im = metin.endsWith(u'*') ? QStringLiteral("*") : QString();
  return fm.elidedText(metin.chopped(im.size()), Qt::ElideRight, genislik - fm.horizontalAdvance(im)) + im;
}

/// The place of the table a tile view is, for the drops; none for the floating copy.
std::optional<Hedef> hedefi(TasWidget::Rol rol) {
  switch (rol) {
    case TasWidget::Rol::Raf:
      return Hedef::Raf;
    case TasWidget::Rol::Atilan:
      return Hedef::Atilan;
    case TasWidget::Rol::Yer:
      return Hedef::Yer;
    case TasWidget::Rol::Gosterge:
      return Hedef::Gosterge;
    case TasWidget::Rol::Yuzen:
      break;
  }
  return std::nullopt;
}

/// The game's key code of a Qt key, 0 for keys the game ignores.
int oyunTusu(int qtTusu) {
  switch (qtTusu) {
    case Qt::Key_F2:
      return TUS_F2;
    case Qt::Key_F3:
      return TUS_F3;
    case Qt::Key_F4:
      return TUS_F4;
    case Qt::Key_Left:
      return TUS_SOL;
    case Qt::Key_Up:
      return TUS_YUKARI;
    case Qt::Key_Right:
      return TUS_SAG;
    case Qt::Key_Down:
      return TUS_ASAGI;
    default:
      return 0;
  }
}

}  // namespace

Foyun::Foyun(Masa& m, QWidget* sahip) : QMainWindow(sahip), m_(m) {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowIcon(pencereSimgesi());
  masayiKur();
  menuyuKur();
  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(SAAT_ARALIGI_MS);
  connect(timer1_, &QTimer::timeout, this, [this] {
    saattik(m_);
    senkronla();
  });
  boyutKaydi_ = new QTimer(this);
  boyutKaydi_->setSingleShot(true);
  boyutKaydi_->setInterval(BOYUT_KAYDI_MS);
  connect(boyutKaydi_, &QTimer::timeout, this, &Foyun::boyutuKaydet);
  yerlestir();
  setMinimumSize(pencereBoyutu(enKucukOlcek_));
  resize(pencereBoyutu(1));
  qApp->installEventFilter(this);
  senkronla();
}

Foyun::~Foyun() {
  qApp->removeEventFilter(this);
}

TasWidget* Foyun::tasKur(TasWidget::Rol rol, int no, QWidget* sahip) {
  return new TasWidget(rol, no, sahip);
}

QSize Foyun::pencereBoyutu(double olcek) const {
  const int genislik = twip(MASA_GENISLIK, olcek);
  return {genislik, twip(MASA_YUKSEKLIK, olcek) + menuBar()->heightForWidth(genislik)};
}

void Foyun::enKucukOlcegiKoy(double olcek) {
  enKucukOlcek_ = olcek;
  setMinimumSize(pencereBoyutu(olcek));
  olcekle();
}

void Foyun::olcekle() {
  const QSize alan = zemin_->size();
  const double s = std::max(enKucukOlcek_, std::min(alan.width() / double(twip(MASA_GENISLIK)),
                                                    alan.height() / double(twip(MASA_YUKSEKLIK))));
  if (s != olcek_) {
    olcek_ = s;
    yerlestir();
  }
  masa_->move(std::max(0, (alan.width() - masa_->width()) / 2),
              std::max(0, (alan.height() - masa_->height()) / 2));
  if (isVisible() && size() != kayitliBoyut_) boyutKaydi_->start();
}

// Fonts grow with the table, so every size is drawn afresh, never a picture stretched.
void Foyun::yerlestir() {
  masa_->setFixedSize(px(MASA_GENISLIK), px(MASA_YUKSEKLIK));
  ceryertas_->setGeometry(yer(CERYERTAS));
  frame1_->setGeometry(yer(FRAME1));
  static_cast<GostergeCercevesi*>(frame1_)->olcekKoy(olcek_);
  gosterge_->setGeometry(yer(GOSTERGE));
  yertas_->setGeometry(yer(YERTAS));
  for (int i = 1; i <= 4; ++i) attas(i)->setGeometry(yer(ATTAS[static_cast<size_t>(i)]));
  raf_->setGeometry(yer(RAF_ZEMINI));
  static_cast<RafZemini*>(raf_)->ekKoy(px(RAF_SATIRLARI[1]) - px(RAF_ZEMINI.ust) + 1);
  for (int s = 0; s < RAF_YUVASI; ++s) kendi(s)->setGeometry(yer(rafYuvasi(s)));
  yazi_->setGeometry(yer(MASA_YAZISI));
  skor_->setGeometry(yer(SKOR_SATIRI));
  QFont sf = skor_->font();
  sf.setPixelSize(qMax(1, qRound(SKOR_PIKSEL * olcek_)));
  skor_->setFont(sf);
  isaretler_->setGeometry(masa_->rect());
  for (QLabel* b : balya_) {
    QFont bf = b->font();
    bf.setPixelSize(qMax(1, qRound(BALYA_PIKSEL * olcek_)));
    b->setFont(bf);
  }
  senkronlaBalyalar();
  for (int p = 1; p <= 4; ++p) {
    QFont lf = isim(p)->font();
    lf.setPointSizeF(ISIM_PUNTO * olcek_);
    isim(p)->setFont(lf);
    isimYerlestir(p);
  }
}

void Foyun::masayiKur() {
  masaAlaniniKur();
  yerAlaniniKur();
  gostergeyiKur();
  balyalariKur();
  yertasiKur();
  atilanlariKur();
  isimleriKur();
  rafiKur();
  yaziyiKur();
  isaretleriKur();
  suruklemeyiKur();
}

void Foyun::masaAlaniniKur() {
  zemin_ = new QWidget(this);
  zemin_->setObjectName(QStringLiteral("zemin"));
  zeminVer(zemin_, MASA_YESILI);
  setCentralWidget(zemin_);
  masa_ = new QWidget(zemin_);
  masa_->setObjectName(QStringLiteral("masa"));
  masa_->setAccessibleName(QStringLiteral("Masa"));
  zeminVer(masa_, MASA_YESILI);
}

void Foyun::yerAlaniniKur() {
  ceryertas_ = new QWidget(masa_);
  ceryertas_->setObjectName(QStringLiteral("ceryertas"));
  ceryertas_->setAccessibleName(QStringLiteral("Yer"));
  zeminVer(ceryertas_, MASA_YESILI);
}

void Foyun::gostergeyiKur() {
  frame1_ = new GostergeCercevesi(yazi("Gösterge"), ceryertas_);
  frame1_->setObjectName(QStringLiteral("Frame1"));
  frame1_->setAccessibleName(yazi("Gösterge"));
  renkVer(frame1_, QPalette::WindowText, SARI);
  renkVer(frame1_, QPalette::Text, SARI);
  renkVer(frame1_, QPalette::ButtonText, SARI);

  gosterge_ = tasKur(TasWidget::Rol::Gosterge, 0, frame1_);
  gosterge_->setObjectName(QStringLiteral("gosterge"));
  gosterge_->setAccessibleDescription(yazi("Gösterge"));
}

void Foyun::balyalariKur() {
  for (int i = 0; i < static_cast<int>(balya_.size()); ++i) {
    auto* b = new QLabel(ceryertas_);
    b->setObjectName(QStringLiteral("balya_%1").arg(i));
    b->setAccessibleName(yazi("Taş destesi %1").arg(i + 1));
    b->setTextFormat(Qt::PlainText);
    b->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont bf = b->font();
    bf.setBold(true);
    b->setFont(bf);
    zeminVer(b, SARI);
    renkVer(b, QPalette::WindowText, SIYAH);
    balya_[static_cast<size_t>(i)] = b;
  }
}

void Foyun::yertasiKur() {
  yertas_ = tasKur(TasWidget::Rol::Yer, 0, ceryertas_);
  yertas_->setObjectName(QStringLiteral("yertas"));
  yertas_->setToolTip(yazi(YERTAS_IPUCU));
  yertas_->setAccessibleName(yazi("Yerdeki taşlar"));
  yertas_->setAccessibleDescription(yazi(YERTAS_IPUCU));
  connect(yertas_, &TasWidget::ciftTiklandi, this, &Foyun::ciftTiklandi);
}

void Foyun::atilanlariKur() {
  for (int i = 1; i <= 4; ++i) {
    auto* t = tasKur(TasWidget::Rol::Atilan, i, masa_);
    t->setObjectName(QStringLiteral("attas_%1").arg(i));
    t->setAccessibleDescription(yazi("Atılan taş %1").arg(i));
    connect(t, &TasWidget::ciftTiklandi, this, &Foyun::ciftTiklandi);
    attas_[static_cast<size_t>(i)] = t;
  }
  attas_[2]->setToolTip(yazi(ATTAS2_IPUCU));
  attas_[4]->setToolTip(yazi(YERTAS_IPUCU));
}

void Foyun::isimleriKur() {
  for (int p = 1; p <= 4; ++p) {
    auto* l = new QLabel(masa_);
    l->setObjectName(QStringLiteral("isim_%1").arg(p));
    l->setTextFormat(Qt::PlainText);
    QFont lf = l->font();
    lf.setBold(true);
    l->setFont(lf);
    // Drawn straight on the felt, whose empty parts it may reach into.
    // Clicks and drops meant for the table pass through a name.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    isim_[static_cast<size_t>(p)] = l;
  }
}

void Foyun::rafiKur() {
  // Made before the slots, so that it stays behind them.
  raf_ = new RafZemini(masa_);
  raf_->setObjectName(QStringLiteral("raf"));

  for (int s = 0; s < RAF_YUVASI; ++s) {
    auto* t = tasKur(TasWidget::Rol::Raf, s, masa_);
    t->setObjectName(QStringLiteral("kendi_%1").arg(s));
    t->setAccessibleDescription(yazi("Raf yuvası %1").arg(s + 1));
    baglaRaf(t);
    kendi_[static_cast<size_t>(s)] = t;
  }
}

void Foyun::isaretleriKur() {
  isaretler_ = new RafIsaretleri(m_, kendi_, masa_);

  skor_ = new QLabel(masa_);
  skor_->setObjectName(QStringLiteral("skor"));
  skor_->setTextFormat(Qt::PlainText);  // names come from a settings file
  skor_->setAlignment(Qt::AlignCenter);
  skor_->setAttribute(Qt::WA_TransparentForMouseEvents);
  zeminVer(skor_, MASA_YESILI);
  renkVer(skor_, QPalette::WindowText, SKOR_RENGI);
}

void Foyun::yaziyiKur() {
  yazi_ = new MasaYazisi(masa_);
  yazi_->setObjectName(QStringLiteral("masayazisi"));
}

void Foyun::suruklemeyiKur() {
  hale_ = new KabulHalesi(masa_);
  hale_->setObjectName(QStringLiteral("kabul"));
  hale_->hide();

  yuzen_ = tasKur(TasWidget::Rol::Yuzen, 0, masa_);
  yuzen_->setObjectName(QStringLiteral("suruklenen"));
  yuzen_->setAttribute(Qt::WA_TransparentForMouseEvents);
  yuzen_->hide();
}

void Foyun::baglaRaf(TasWidget* t) {
  connect(t, &TasWidget::uzerinde, this, [this](int s) {
    kendiUzerinde(m_, s);
    senkronla();
  });
  connect(t, &TasWidget::basildi, this, &Foyun::basildi);
  connect(t, &TasWidget::suruklendi, this, &Foyun::suruklendi);
  connect(t, &TasWidget::birakildi, this, &Foyun::birakildi);
}

void Foyun::menuyuKur() {
  menuBar()->setAccessibleName(yazi("Menü"));
  menuBar()->setStyleSheet(QString::fromLatin1(MENU_STILI));
  auto* diz = new QMenu(yazi(MENU_YAZILARI[static_cast<int>(Menu::Diz)]), this);
  for (int k = 0; k < KOMUT_SAYISI; ++k) {
    QAction* a = k == static_cast<int>(Menu::Diz) ? menuBar()->addMenu(diz)
                 : k < MENU_SAYISI                ? menuBar()->addAction(yazi(MENU_YAZILARI[k]))
                                                  : diz->addAction(yazi(MENU_YAZILARI[k]));
    a->setObjectName(yazi(MENU_ADLARI[k]));
    menu_[static_cast<size_t>(k)] = a;
  }
  connect(menu(Menu::Dagit), &QAction::triggered, this, [this] { oynat([this] { dagitkomutu(m_); }); });
  connect(menu(Menu::SeriDiz), &QAction::triggered, this, [this] { tusaBasildi(TUS_F3); });
  connect(menu(Menu::CiftDiz), &QAction::triggered, this, [this] { tusaBasildi(TUS_F4); });
  connect(menu(Menu::Istatistik), &QAction::triggered, this, &Foyun::istatistikGoster);
  connect(menu(Menu::Puan), &QAction::triggered, this, [this] {
    puanmenu(m_);
    senkronla();
  });
  connect(menu(Menu::Secenek), &QAction::triggered, this, [this] {
    secenekmenu(m_, [this] { secenekDialogGoster(this, m_); });
    senkronla();
  });
  connect(menu(Menu::Hakkinda), &QAction::triggered, this, [this] {
    hakkindaGoster(this);
    senkronla();
  });
  connect(menu(Menu::Yardim), &QAction::triggered, this, [this] {
    yardimac(m_);
    senkronla();
  });
  ipucuKur(diz);
}

// The hint sits in "Diz" with the other helps for the rack: the menu bar has no room for
// one more item at the smallest scale. Its key works from the window as well.
void Foyun::ipucuKur(QMenu* diz) {
  ipucu_ = new QAction(yazi(IPUCU_KOMUTU), this);
  ipucu_->setObjectName(QStringLiteral("mnuipucu"));
  ipucu_->setShortcut(QKeySequence(Qt::Key_H));
  diz->addSeparator();
  diz->addAction(ipucu_);
  addAction(ipucu_);
  connect(ipucu_, &QAction::triggered, this, &Foyun::ipucuVer);
}

// The hint answers on the felt's line, which the next action at the table clears; a
// discard it names is the highlighted tile on the rack.
void Foyun::ipucuVer() {
  if (oynuyor_ > 0) return;
  const IpucuTuru t = ipucu(m_);
  if (t == IpucuTuru::Al) bildirimGoster(yazi(IPUCU_AL), m_.attas[INSAN]);
  if (t == IpucuTuru::Cek) bildirimGoster(yazi(IPUCU_CEK), std::nullopt);
  if (t == IpucuTuru::Bitir) bildirimGoster(yazi(IPUCU_BITIR), m_.kendi[static_cast<size_t>(seciliyuva(m_))]);
  senkronla();
}

void Foyun::senkronla() {
  setWindowTitle(QString::fromStdString(m_.pencereBasligi));
  menu(Menu::Dagit)->setEnabled(m_.mnudagit);
  for (const Menu k : {Menu::Diz, Menu::SeriDiz, Menu::CiftDiz}) menu(k)->setEnabled(dizilebilir(m_));
  ipucu_->setEnabled(ipucuVerilir(m_));
  if (m_.timer1 != timer1_->isActive()) m_.timer1 ? timer1_->start() : timer1_->stop();
  senkronlaTaslar();
  senkronlaIsimler();
  senkronlaBalyalar();
  senkronlaYazi();
  const QString skor = QString::fromStdString(kelvora::skorSatiri(m_));
  if (skor_->text() != skor) {
    skor_->setText(skor);
    skor_->setAccessibleName(skor);
  }
  isaretler_->setGeometry(masa_->rect());
  isaretler_->update();
}

void Foyun::istatistikGoster() {
  if (kayit_) {
    istatistikDialogGoster(this, m_, *kayit_);
  } else {
    IstatistikKaydi okunan(*m_.port);  // shows what is stored; nothing here counts
    istatistikDialogGoster(this, m_, okunan);
  }
  senkronla();
}

void Foyun::tazele() {
  senkronla();
  repaint();
}

void Foyun::senkronlaTaslar() {
  const QString bosYuva = yazi("boş yuva");
  const QString bos = yazi("boş");
  for (int s = 0; s < RAF_YUVASI; ++s) {
    const auto& v = m_.kendi[static_cast<size_t>(s)];
    kendi(s)->goster(v, tasAdi(m_, v, bosYuva));
  }
  for (int i = 1; i <= 4; ++i)
    attas(i)->goster(m_.attas[static_cast<size_t>(i)], tasAdi(m_, m_.attas[static_cast<size_t>(i)], bos));
  gosterge_->goster(m_.gosterge, tasAdi(m_, m_.gosterge, bos));
  yertas_->goster(m_.yertas, yertas_->accessibleName());
}

void Foyun::senkronlaIsimler() {
  for (int p = 1; p <= 4; ++p) {
    QLabel* l = isim(p);
    const QString metin = QString::fromStdString(m_.isim[static_cast<size_t>(p)].yazi);
    if (l->accessibleName() != metin) {
      l->setAccessibleName(metin);
      isimYerlestir(p);
    }
    renkVer(l, QPalette::WindowText, m_.isim[static_cast<size_t>(p)].onrenk);
  }
}

// A name that does not fit from its corner moves left as far as its room allows (East's
// does), and only one wider than the whole room is cut.
void Foyun::isimYerlestir(int p) {
  QLabel* l = isim(p);
  const IsimOdasi& oda = ISIM_ODASI[static_cast<size_t>(p)];
  const int sol = px(ISIM[static_cast<size_t>(p)][0]), enSol = px(oda.sol), sag = px(oda.sag);
  l->setText(sigdir(l->fontMetrics(), l->accessibleName(), sag - enSol));
  l->adjustSize();
  if (l->width() > sag - enSol) l->resize(sag - enSol, l->height());
  l->move(std::max(enSol, std::min(sol, sag - l->width())), px(ISIM[static_cast<size_t>(p)][1]));
}

// While a seat's finished hand is on the rack the line says whose it is; otherwise it
// shows the last notice, if any.
void Foyun::senkronlaYazi() {
  auto* y = static_cast<MasaYazisi*>(yazi_);
  if (m_.acilanEl != 0)
    y->goster(yazi(ACILAN_EL) + QString::fromStdString(m_.isimler[static_cast<size_t>(m_.acilanEl)]),
              std::nullopt);
  else if (!bildirim_.isEmpty())
    y->goster(bildirim_, bildirimTasi_);
  else
    y->hide();
}

void Foyun::bildirimGoster(const QString& metin, const std::optional<TasGorunum>& tas) {
  bildirim_ = metin;
  bildirimTasi_ = tas;
  senkronlaYazi();
}

void Foyun::boyutuKaydet() {
  kayitliBoyut_ = size();
  const QSize aygit = size() * devicePixelRatioF();
  pencereBoyutuYaz(*m_.port, {aygit.width(), aygit.height()});
}

void Foyun::showEvent(QShowEvent* olay) {
  kayitliBoyut_ = size();  // the size it opens with is no resize of the player's
  QMainWindow::showEvent(olay);
}

void Foyun::closeEvent(QCloseEvent* olay) {
  if (boyutKaydi_->isActive()) {
    boyutKaydi_->stop();
    boyutuKaydet();
  }
  QMainWindow::closeEvent(olay);
}

void Foyun::senkronlaBalyalar() {
  for (int i = 0; i < static_cast<int>(balya_.size()); ++i) {
    const Balya& b = m_.balya[static_cast<size_t>(i)];
    QLabel* l = balya(i);
    l->setGeometry(px(balyaSol(i)), px(b.ust), px(balyaGenislik(i)), px(b.yukseklik));
    l->setText(QString::fromStdString(b.yazi));
    l->setVisible(b.gorunur);
  }
}

void Foyun::tusaBasildi(int tuskodu) {
  const bool dagitAcikti = m_.mnudagit;
  if (tuskodu == TUS_F2)
    oynat([&] { tusbasildi(m_, tuskodu); });
  else
    tusbasildi(m_, tuskodu);  // the rack's keys never pause, and a held key's repeats must not be lost
  // A deal by F2 starts the hand clock afresh: its first tick comes a full second later.
  if (tuskodu == TUS_F2 && dagitAcikti && m_.timer1) timer1_->start();
  senkronla();
}

// Input that reaches the window while the computer seats play, or waits in the queue when
// they are done, was made while the player could not act: it is dropped, not replayed on
// the table afterwards. What was queued meanwhile is delivered, and so dropped, before the
// action returns. Message boxes are windows of their own and keep their input.
void Foyun::oynat(const std::function<void()>& is) {
  bildirim_.clear();  // a notice stays until the player acts again
  ++oynuyor_;
  is();
  senkronla();
  QCoreApplication::processEvents();
  --oynuyor_;
}

bool Foyun::buPencereye(QObject* nesne) const {
  if (auto* w = qobject_cast<QWidget*>(nesne)) return w->window() == this;
  return nesne == static_cast<QObject*>(windowHandle());
}

bool Foyun::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == zemin_ && olay->type() == QEvent::Resize) olcekle();
  if (oynuyor_ > 0 && olay->isInputEvent()) return buPencereye(nesne);
  // Key preview: F2 and the arrows reach the table wherever the focus is in this window.
  if (olay->type() != QEvent::KeyPress || !buPencereye(nesne)) return false;
  auto* w = qobject_cast<QWidget*>(nesne);
  if (!w) return false;
  const int kod = oyunTusu(static_cast<QKeyEvent*>(olay)->key());
  if (kod == 0) return false;
  tusaBasildi(kod);
  return true;
}

// A modal box that opens in the middle of a drag (F2 held down with the button, a deal that
// announces a take) swallows the release, which would otherwise end the drag.
bool Foyun::event(QEvent* olay) {
  if (olay->type() == QEvent::WindowBlocked) suruklemeyiBitir();
  return QMainWindow::event(olay);
}

void Foyun::basildi(TasWidget* kaynak, QPoint yerel, QPoint genel) {
  suruklemeyiBitir();  // a drag whose release went elsewhere leaves nothing behind
  const int s = kaynak->no();
  // Pressing a tile selects it as the pointer passing over it does: the table drops act on
  // the highlighted tile, which must be the one the drag takes.
  kendiUzerinde(m_, s);
  senkronla();
  if (m_.kendi[static_cast<size_t>(s)].yazi.empty()) return;  // nothing to drag
  kaynak_ = s;
  basilanYer_ = genel;
  tutamac_ = yerel;
}

void Foyun::suruklendi(QPoint genel) {
  if (kaynak_ < 0) return;
  if (!surukleniyor_) {
    if ((genel - basilanYer_).manhattanLength() < QApplication::startDragDistance()) return;
    surukleniyor_ = true;
    const QRect yer = kendi(kaynak_)->geometry();
    yuzen_->resize(yer.size() + QSize(TasWidget::GOLGE_PAYI, TasWidget::GOLGE_PAYI));
    // The lifted tile shows its plain face; the highlight stays on the rack.
    TasGorunum kopya = m_.kendi[static_cast<size_t>(kaynak_)];
    kopya.arkarenk = m_.renkler[ARTALAN_RENGI];
    yuzen_->goster(kopya, kendi(kaynak_)->accessibleName());
    kendi(kaynak_)->kaldir(true);
    isaretler_->update();  // a lifted okey takes its star along
    yuzen_->show();
    yuzen_->raise();
  }
  yuzen_->move(masa_->mapFromGlobal(genel) - tutamac_);
  isaretle(altindaki(genel));
}

void Foyun::isaretle(TasWidget* hedef) {
  const auto h = hedef ? hedefi(hedef->rol()) : std::nullopt;
  TasWidget* yeni = h && birakilabilir(m_, *h, hedef->no()) ? hedef : nullptr;
  if (yeni == isaretli_) return;
  if (isaretli_) isaretli_->kabulGoster(false);
  if (yeni) yeni->kabulGoster(true);
  isaretli_ = yeni;
  hale_->setVisible(yeni != nullptr);
  if (!yeni) return;
  const int pay = KabulHalesi::PAY;
  hale_->setGeometry(QRect(yeni->mapTo(masa_, QPoint(0, 0)), yeni->size()).adjusted(-pay, -pay, pay, pay));
  hale_->raise();
  yuzen_->raise();
}

void Foyun::suruklemeyiBitir() {
  yuzen_->hide();
  isaretle(nullptr);
  for (TasWidget* t : kendi_) t->kaldir(false);
  isaretler_->update();
  kaynak_ = -1;
  surukleniyor_ = false;
}

void Foyun::birakildi(QPoint genel) {
  const int kaynak = kaynak_;
  const bool surukleniyordu = surukleniyor_;
  suruklemeyiBitir();
  if (!surukleniyordu) return;
  TasWidget* hedef = altindaki(genel);
  const auto h = hedef ? hedefi(hedef->rol()) : std::nullopt;
  if (!h) return;
  if (*h == Hedef::Raf)
    birak(m_, *h, hedef->no(), kaynak);  // tiles move on the rack without a pause
  else
    oynat([&] { birak(m_, *h, hedef->no(), kaynak); });
  senkronla();
}

void Foyun::ciftTiklandi(TasWidget* hedef) {
  oynat([&] {
    if (hedef->rol() == TasWidget::Rol::Yer)
      yertasCiftTik(m_);
    else if (hedef->rol() == TasWidget::Rol::Atilan)
      attasCiftTik(m_, hedef->no());
  });
}

TasWidget* Foyun::altindaki(QPoint genel) const {
  for (QWidget* w = masa_->childAt(masa_->mapFromGlobal(genel)); w && w != masa_; w = w->parentWidget())
    if (auto* t = qobject_cast<TasWidget*>(w)) return t;
  return nullptr;
}

}  // namespace kelvora
