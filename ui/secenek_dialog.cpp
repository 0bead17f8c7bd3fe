#include "ui/secenek_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "settings/ayar.h"
#include "ui/geometri.h"
#include "ui/gorunum.h"
#include "ui/renk_dialog.h"
#include "ui/yardimci.h"

namespace kelvora {

namespace {

constexpr int FSECENEK_GENISLIK = 5550;
constexpr int ESKI_YUKSEKLIK = 4995;  ///< the height the controls above the later blocks take
/// "Bildirimler", the first block below them.
constexpr TwipKutu BILDIRIM_CERCEVESI{105, ESKI_YUKSEKLIK - 45, 5235, 600};
constexpr std::array<TwipKutu, 2> BILDIRIM_SECIMI = {{{225, 240, 1800, 255}, {2100, 240, 1800, 255}}};
constexpr int FSECENEK_YUKSEKLIK = BILDIRIM_CERCEVESI.ust + BILDIRIM_CERCEVESI.yukseklik + 105;
constexpr qreal ODAK_KALINLIGI = 2.0;  ///< the ring round the swatch that has the focus
constexpr int32_t ACIK_GRI = 0xC0C0C0;
constexpr int32_t SOLUK_YAZI = 0x808080;  ///< disabled text: the style's own grey vanishes on ACIK_GRI
constexpr int YAZI_PIKSELI = 11;          ///< the classic 8-point dialog type
constexpr int KURAL_YAZI_PIKSELI = 10;    ///< the narrow rules frame: its longest line must fit

// Player names.
constexpr TwipKutu FRAOYUN{90, 105, 3195, 1815};
// Read with i - 1 for the names 1 to ISIM_SAYISI, so that count must not exceed the four captions
// here.
constexpr std::array<const char*, 4> ISIM_YAZILARI = {"1. Oyuncu (Doğu) ", "2. Oyuncu (Kuzey)",
                                                      "3. Oyuncu (Batı)", "Kendi İsmim"};
// The fourth row lies 3 * 360 = 1080 lower: its box runs from 1380 to 1695, inside the frame's
// height of 1815.
constexpr int ISIM_SATIRI = 360;  ///< rows of the name boxes
constexpr TwipKutu ISIM_ETIKETI{120, 330, 1650, 285};
constexpr TwipKutu ISIM_KUTUSU{1860, 300, 1200, 315};

// Tile colours.
constexpr TwipKutu RENK_CERCEVESI{75, 1980, 3195, 2340};
constexpr int KUTU_ARALIGI = 780;  ///< from one tile swatch to the next
constexpr TwipKutu TAS_KUTUSU{210, 345, 450, 510};
constexpr TwipKutu KUTU_ETIKETI{90, 900, 690, 240};
constexpr TwipKutu ARTALAN_ETIKETI{210, 1305, 900, 240};
constexpr TwipKutu ARTALAN_KUTU{1110, 1290, 465, 270};
constexpr TwipKutu COMMAND2{210, 1755, 2775, 420};

// The fixed rules.
constexpr TwipKutu KURAL_CERCEVESI{3405, 105, 1935, 4215};
constexpr const char* KURAL_IPUCU =
    "Kendi Oyun Anlayışım Gereği Bu Kısım Böyle Kalacak ! İyi Eğlenceler :)))))";
struct KuralKutusu {
  const char* ad;
  const char* yazi;
  bool isaretli;
  int ust;
};
constexpr std::array<KuralKutusu, 3> KURAL_ISARETLERI = {{
    {"gostergech", "Göstergeli Oyun", true, 330},
    {"eslich", "Eşli Oyun", true, 2310},
    {"renkch", "Siyah-Kırmızı Renk", false, 2790},
}};
struct KuralMetni {
  const char* ad;
  const char* etiket;
  const char* deger;
  int uzunluk;
  int ust;
};
constexpr std::array<KuralMetni, 3> KURAL_METINLERI = {{
    {"gostergetx", "Gösterge Puan", "2", 1, 795},
    {"baslantx", "Başlangıç Sayısı", "30", 2, 1275},
    {"dusulentx", "Düşülen Sayı", "4", 1, 1755},
}};
constexpr int KURAL_SOLU = 105, KURAL_GENISLIK = 1770, KURAL_SATIRI = 300;
// The box ends at 1470 + 375 = 1845, inside the frame's width of 1935; its caption gets the 1365
// twips from KURAL_SOLU up to the box.
constexpr int KURAL_KUTUSU_SOLU = 1470, KURAL_KUTUSU = 375, KURAL_KUTUSU_BOYU = 315;
constexpr int KURAL_ETIKETI_KAYMASI = 30;  ///< a caption sits a little below its box's top

// "Grupları Göster", below the dialog's other controls: the dialog grows by its row.
constexpr TwipKutu GRUPLAR{105, FSECENEK_YUKSEKLIK - 45, 5235, 300};
constexpr int GRUPLAR_SATIRI = 390;
// "Zorluk", below the dialog's own controls: a frame with the two kinds of seat side by side.
constexpr int ZORLUK_YUKSEKLIGI = 900;                    ///< the block, its margin below included
constexpr TwipKutu ZORLUK_CERCEVESI{90, 0, 5250, 780};    ///< top: where the block starts
constexpr TwipKutu ZORLUK_SECENEGI{210, 360, 2300, 300};  ///< the first choice, inside the frame
constexpr int ZORLUK_ARALIGI = 2600;                      ///< from one choice to the next

constexpr TwipKutu KAPAT0{105, 4440, 2445, 405};
constexpr TwipKutu KAPAT1{2895, 4440, 2445, 405};

// Works on its own copy of the box, so the constant for the first row or column stays the base
// from which the others are counted.
TwipKutu kaydir(TwipKutu k, int sag, int asagi) {
  return {k.sol + sag, k.ust + asagi, k.genislik, k.yukseklik};
}

// The parent widget owns the label; the pointer is returned so that a caller can name, align or
// disable it.
QLabel* etiket(const QString& metin, QWidget* sahip, const TwipKutu& yer) {
  auto* l = new QLabel(metin, sahip);
  l->setTextFormat(Qt::PlainText);
  l->setGeometry(piksel(yer));
  return l;
}

}  // namespace

RenkKutusu::RenkKutusu(int no, QWidget* sahip) : QWidget(sahip), no_(no) {
  setObjectName(QStringLiteral("kendi_%1").arg(no));
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
}

// Keeps a copy for later paints; update() just queues one, so several calls in a row cost a single
// redraw.
void RenkKutusu::goster(const TasGorunum& v) {
  gorunum_ = v;
  update();
}

void RenkKutusu::paintEvent(QPaintEvent*) {
  QPainter p(this);
  tasCiz(p, QRectF(rect()), gorunum_);
  if (!hasFocus()) return;
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(palette().color(QPalette::Highlight), ODAK_KALINLIGI));
  p.setBrush(Qt::NoBrush);
  const qreal ic = ODAK_KALINLIGI / 2;
  p.drawRoundedRect(QRectF(rect()).adjusted(ic, ic, -ic, -ic), KOSE_YARICAPI, KOSE_YARICAPI);
}

void RenkKutusu::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit tiklandi(no_);
      return;
    default:
      QWidget::keyPressEvent(e);
  }
}

// A click counts at the release: Qt sends that to the swatch where the press began, so dragging
// off it before letting go cancels the click.
void RenkKutusu::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit tiklandi(no_);
}

// No close box: "Kapat" and Escape close it.
Fsecenek::Fsecenek(QWidget* sahip, Masa& m)
    : QDialog(sahip, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_(m), model_(m) {
  setObjectName(QStringLiteral("fsecenek"));
  setWindowTitle(yazi("Seçenekler"));
  yukseklik_ = FSECENEK_YUKSEKLIK + GRUPLAR_SATIRI;  // the blocks below start under the marks switch
  zeminVer(this, ACIK_GRI);
  for (const auto rol : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    renkVer(this, QPalette::Disabled, rol, SOLUK_YAZI);
  QFont yazi = font();
  yazi.setPixelSize(YAZI_PIKSELI);
  setFont(yazi);
  kur();
  setFixedSize(twip(FSECENEK_GENISLIK), twip(yukseklik_));
  goster();
}

void Fsecenek::kur() {
  isimleriKur();
  renkleriKur();
  kurallariKur();
  dugmeleriKur();
  bildirimleriKur();
  gruplariKur();
  zorlukKur();
  sekmeSirasi();
}

void Fsecenek::gruplariKur() {
  gruplar_ = new QCheckBox(yazi("Grupları Göster"), this);
  gruplar_->setObjectName(QStringLiteral("gruplarch"));
  gruplar_->setToolTip(yazi("Raftaki grupların altında çizgi, okeylerin üstünde yıldız"));
  gruplar_->setChecked(model_.gruplar());
  gruplar_->setGeometry(piksel(GRUPLAR));
  // Only the user's clicks count; setting the box at load is no change.
  connect(gruplar_, &QCheckBox::clicked, this, [this](bool acik) {
    model_.gruplarDegisti(acik);
    goster();
  });
}

int Fsecenek::asagiEkle(int yukseklik) {
  const int ust = yukseklik_;
  yukseklik_ += yukseklik;
  return ust;
}

void Fsecenek::zorlukKur() {
  auto* cerceve = new QGroupBox(QStringLiteral("Zorluk"), this);
  cerceve->setObjectName(QStringLiteral("zorluk"));
  cerceve->setGeometry(piksel(kaydir(ZORLUK_CERCEVESI, 0, asagiEkle(ZORLUK_YUKSEKLIGI))));
  for (const Zorluk z : {Zorluk::Kahvehane, Zorluk::Usta}) {
    const int i = static_cast<int>(z);
    auto* d = new QRadioButton(yazi(std::string(zorlukYazisi(z)).c_str()), cerceve);
    d->setObjectName(QStringLiteral("zorluk_%1").arg(i));
    d->setGeometry(piksel(kaydir(ZORLUK_SECENEGI, i * ZORLUK_ARALIGI, 0)));
    d->setChecked(model_.zorluk() == z);
    connect(d, &QRadioButton::toggled, this, [this, z](bool secili) {
      if (!secili) return;
      model_.zorlukSecildi(z);
      goster();
    });
    zorluk_[static_cast<size_t>(i)] = d;
  }
}

void Fsecenek::isimleriKur() {
  auto* cerceve = new QGroupBox(yazi("Oyuncu İsimleri"), this);
  cerceve->setObjectName(QStringLiteral("fraoyun"));
  cerceve->setGeometry(piksel(FRAOYUN));
  for (int i = 1; i <= ISIM_SAYISI; ++i) {
    const int asagi = (i - 1) * ISIM_SATIRI;
    QLabel* l = etiket(yazi(ISIM_YAZILARI[i - 1]), cerceve, kaydir(ISIM_ETIKETI, 0, asagi));
    l->setObjectName(QStringLiteral("Label1_%1").arg(i - 1));
    auto* kutu = new QLineEdit(cerceve);
    l->setBuddy(kutu);
    kutu->setAccessibleName(l->text().trimmed());
    kutu->setObjectName(QStringLiteral("oyuncuisim_%1").arg(i));
    kutu->setMaxLength(ISIM_UZUNLUGU);
    kutu->setText(QString::fromStdString(model_.isim(i)));
    kutu->setGeometry(piksel(kaydir(ISIM_KUTUSU, 0, asagi)));
    // Only the user's edits count; filling the boxes at load is no change.
    connect(kutu, &QLineEdit::textEdited, this, [this, i](const QString& metin) {
      model_.isimDegisti(i, metin.toStdString());
      goster();
    });
    isim_[i] = kutu;
  }
}

void Fsecenek::renkleriKur() {
  auto* cerceve = new QGroupBox(yazi("Taş Renkleri"), this);
  cerceve->setObjectName(QStringLiteral("renkcercevesi"));
  cerceve->setGeometry(piksel(RENK_CERCEVESI));
  zeminVer(cerceve, MASA_YESILI);
  renkVer(cerceve, QPalette::WindowText, SARI);
  for (int i = 0; i < KUTU_SAYISI; ++i) {
    auto* k = new RenkKutusu(i, cerceve);
    const bool artalan = i == ARTALAN_KUTUSU;
    k->setGeometry(piksel(artalan ? ARTALAN_KUTU : kaydir(TAS_KUTUSU, i * KUTU_ARALIGI, 0)));
    connect(k, &RenkKutusu::tiklandi, this, [this](int no) {
      model_.kutuTikla(no, [this] { renkSecimiGoster(this, m_); });
      goster();
    });
    kutu_[i] = k;
  }
  // The captions Label1(7) .. Label1(4) belong to swatches 0 .. 3.
  for (int i = 0; i < HARF_RENGI_SAYISI; ++i) {
    auto* l =
        etiket(QStringLiteral("%1. Renk").arg(i + 1), cerceve, kaydir(KUTU_ETIKETI, i * KUTU_ARALIGI, 0));
    l->setObjectName(QStringLiteral("Label1_%1").arg(7 - i));
    l->setAlignment(Qt::AlignCenter);
    kutu_[i]->setAccessibleName(l->text());
  }
  etiket(QStringLiteral("Artalan"), cerceve, ARTALAN_ETIKETI)->setObjectName(QStringLiteral("artalan"));
  kutu_[ARTALAN_KUTUSU]->setAccessibleName(QStringLiteral("Artalan"));
  sifirla_ = new QPushButton(yazi("Renkleri Sıfırla"), cerceve);
  sifirla_->setObjectName(QStringLiteral("Command2"));
  sifirla_->setAutoDefault(false);
  sifirla_->setGeometry(piksel(COMMAND2));
  connect(sifirla_, &QPushButton::clicked, this, [this] {
    model_.renksifirla();
    goster();
  });
}

// Only shown: nothing reads these controls. The frame itself stays enabled so that its tooltip shows.
void Fsecenek::kurallariKur() {
  kurallar_ = new QGroupBox(yazi("Oyun Kuralları"), this);
  kurallar_->setGeometry(piksel(KURAL_CERCEVESI));
  kurallar_->setToolTip(yazi(KURAL_IPUCU));
  QFont dar = font();
  dar.setPixelSize(KURAL_YAZI_PIKSELI);
  kurallar_->setFont(dar);
  for (const auto& k : KURAL_ISARETLERI) {
    auto* c = new QCheckBox(yazi(k.yazi), kurallar_);
    c->setObjectName(yazi(k.ad));
    c->setChecked(k.isaretli);
    c->setEnabled(false);
    c->setGeometry(piksel({KURAL_SOLU, k.ust, KURAL_GENISLIK, KURAL_SATIRI}));
  }
  for (const auto& k : KURAL_METINLERI) {
    etiket(yazi(k.etiket), kurallar_,
           {KURAL_SOLU, k.ust + KURAL_ETIKETI_KAYMASI, KURAL_KUTUSU_SOLU - KURAL_SOLU, KURAL_KUTUSU_BOYU})
        ->setEnabled(false);
    auto* t = new QLineEdit(yazi(k.deger), kurallar_);
    t->setObjectName(yazi(k.ad));
    t->setMaxLength(k.uzunluk);
    t->setEnabled(false);
    t->setGeometry(piksel({KURAL_KUTUSU_SOLU, k.ust, KURAL_KUTUSU, KURAL_KUTUSU_BOYU}));
  }
}

void Fsecenek::dugmeleriKur() {
  kaydet_ = new QPushButton(QStringLiteral("Kaydet"), this);
  kaydet_->setObjectName(QStringLiteral("kapat_0"));
  kaydet_->setGeometry(piksel(KAPAT0));
  connect(kaydet_, &QPushButton::clicked, this, [this] {
    // The refresh after saving asks kaydetAcik() again, so the button follows the model's new
    // state.
    model_.kaydet();
    goster();
  });
  kapat_ = new QPushButton(QStringLiteral("Kapat"), this);
  kapat_->setObjectName(QStringLiteral("kapat_1"));
  kapat_->setGeometry(piksel(KAPAT1));
  connect(kapat_, &QPushButton::clicked, this, &QDialog::reject);
  // Enter in a name box saves nothing: no button is the default.
  for (auto* d : {kaydet_, kapat_}) d->setAutoDefault(false);
}

void Fsecenek::bildirimleriKur() {
  auto* cerceve = new QGroupBox(yazi("Bildirimler"), this);
  cerceve->setObjectName(QStringLiteral("bildirimler"));
  cerceve->setGeometry(piksel(BILDIRIM_CERCEVESI));
  auto* grup = new QButtonGroup(cerceve);
  for (const Bildirim b : {Bildirim::Kutu, Bildirim::Masada}) {
    const auto i = static_cast<size_t>(b);
    auto* r = new QRadioButton(
        QString::fromUtf8(BILDIRIM_YAZILARI[i].data(), static_cast<qsizetype>(BILDIRIM_YAZILARI[i].size())),
        cerceve);
    r->setObjectName(QStringLiteral("bildirim_%1").arg(i));
    r->setGeometry(piksel(BILDIRIM_SECIMI[i]));
    r->setChecked(model_.bildirim() == b);
    grup->addButton(r);
    // Only the user's choice counts; filling the dialog is no change.
    connect(r, &QRadioButton::toggled, this, [this, b](bool secili) {
      if (!secili) return;
      model_.bildirimDegisti(b);
      goster();
    });
    bildirim_[i] = r;
  }
}

void Fsecenek::sekmeSirasi() {
  QList<QWidget*> sira;
  for (int i = 1; i <= ISIM_SAYISI; ++i) sira << isim_[static_cast<size_t>(i)];
  for (RenkKutusu* k : kutu_) sira << k;
  sira << sifirla_ << bildirim_[0] << bildirim_[1] << gruplar_ << zorluk_[0] << zorluk_[1] << kaydet_
       << kapat_;
  for (qsizetype i = 1; i < sira.size(); ++i) setTabOrder(sira[i - 1], sira[i]);
}

// Leaves the name boxes alone: it runs on each keystroke in them, and setting their text again
// would move the cursor.
void Fsecenek::goster() {
  for (int i = 0; i < KUTU_SAYISI; ++i) kutu_[i]->goster(model_.kutu(i));
  kaydet_->setEnabled(model_.kaydetAcik());
}

// Blocks until the dialog closes. Each call builds a new dialog and model from m, so no control
// state carries over from an earlier opening.
void secenekDialogGoster(QWidget* sahip, Masa& m) {
  Fsecenek d(sahip, m);
  d.exec();
}

}  // namespace kelvora
