// The real main window driven by real mouse and key events, with a recording platform:
// message boxes are recorded, not shown, and the pause is empty. How the table looks (icon,
// captions, rack, pile) is checked on the painted pixels.

#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <memory>

#include "computer/usta.h"
#include "flow/akis.h"
#include "masa_penceresi.h"
#include "rack/raf.h"
#include "scoring/puan.h"
#include "settings/ayar.h"
#include "table/masa.h"
#include "table/recording_platform.h"
#include "table/tas.h"
#include "ui/foyun.h"
#include "ui/geometri.h"
#include "ui/gorunum.h"
#include "ui/hakkinda_dialog.h"
#include "ui/secenek_dialog.h"
#include "ui/tas_widget.h"

using namespace kelvora;

namespace {

/// The spoken name a tile code should get.
QString adi(const std::string& kod) {
  if (kod == "S") return QStringLiteral("sahte okey");
  static const char* const adlar[] = {"", "siyah", "kırmızı", "sarı", "yeşil"};
  return QString::fromUtf8(adlar[renkNo(kod[0])]) + u' ' + QString::fromStdString(kod.substr(1));
}

QRect twipKutu(int sol, int ust, int genislik, int yukseklik) {
  return QRect(sol / 15, ust / 15, genislik / 15, yukseklik / 15);
}

constexpr int SIMGE_BOYLARI[] = {32, 48, 64, 128, 256};

QImage pikselleri(const QImage& i) {
  return i.convertToFormat(QImage::Format_ARGB32_Premultiplied);  // as a pixmap keeps it
}

/// The packaged picture of the program, as the desktop entry installs it.
QImage paketResmi(int boy) {
  return pikselleri(QImage(
      QStringLiteral(QT_TESTCASE_SOURCEDIR "/packaging/icons/hicolor/%1x%1/apps/kelvora.png").arg(boy)));
}

int renkFarki(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

bool masaYesili(const QColor& c) {
  return renkFarki(c, QColor(0, 128, 0)) < 60;
}

/// Where a caption's ink lies, in device pixels: every pixel that differs from the face,
/// rim and soft edges included. Looked for on the face only, inside the one-pixel border,
/// clear of the rounded corners and above the shaded foot.
QRect murekkep(const QImage& resim, const QRectF& govde, qreal olcek, const QColor& yuz) {
  constexpr qreal AYAK = 0.78;  // the shading of the foot starts here
  const QRectF alan(govde.left() + 1, govde.top() + KOSE_YARICAPI, govde.width() - 2,
                    govde.height() * AYAK - KOSE_YARICAPI);
  QRect kutu;
  for (int y = qCeil(alan.top() * olcek); y < qFloor(alan.bottom() * olcek); ++y)
    for (int x = qCeil(alan.left() * olcek); x < qFloor(alan.right() * olcek); ++x)
      if (renkFarki(resim.pixelColor(x, y), yuz) > 60) kutu |= QRect(x, y, 1, 1);
  return kutu;
}

}  // namespace

class TestMainWindow : public QObject {
  Q_OBJECT

  /// The recording platform, with a hook that runs inside each pause.
  struct Port : RecordingPlatform {
    std::function<void()> bekleyince;
    void pause() override {
      RecordingPlatform::pause();
      if (bekleyince) bekleyince();
    }
  };
  std::unique_ptr<Port> port;
  std::unique_ptr<Masa> m;
  std::unique_ptr<Foyun> w;

  /// A fresh table: settings prepared by `ayarlar`, then the window's load, shown.
  void ac(const test::Ayarlar& ayarlar = {}) { test::pencereAc(port, m, w, ayarlar); }

  /// F2 with the dealer chosen: dealer 3 lets the human start with fifteen tiles,
  /// dealer 2 lets West play one turn first.
  void dagit(int dagitan) {
    m->sira = m->dagitan = dagitan;
    QTest::keyClick(w.get(), Qt::Key_F2);
    QVERIFY2(m->oyunda, qPrintable("the hand ended at the deal: " + kutular()));
    QCOMPARE(m->sira, 4);
  }

  /// The recorded message boxes, for failure reports.
  QString kutular() const {
    QStringList v;
    for (const auto& k : port->mesajlar()) v << QString::fromStdString(k.baslik + ": " + k.metin);
    return v.join(QStringLiteral(" | "));
  }

  QWindow* pencere() const { return w->windowHandle(); }
  QPoint merkez(QWidget* t) const { return t->mapTo(w.get(), t->rect().center()); }

  void uzerineGel(QWidget* t) { QTest::mouseMove(pencere(), merkez(t)); }

  void bas(QWidget* kaynak) {
    uzerineGel(kaynak);
    QTest::mousePress(pencere(), Qt::LeftButton, {}, merkez(kaynak));
  }
  void tasi(QWidget* hedef) { QTest::mouseMove(pencere(), merkez(hedef)); }
  void birak(QWidget* hedef) { QTest::mouseRelease(pencere(), Qt::LeftButton, {}, merkez(hedef)); }
  void surukle(QWidget* kaynak, QWidget* hedef) {
    bas(kaynak);
    tasi(hedef);
    birak(hedef);
  }

  /// Pixels of a tile view painted in the tile face colour: none where no tile shows.
  int yuzPikselleri(QWidget* t) const {
    const QImage resim = t->grab().toImage();
    const QColor yuz = renk(m->renkler[ARTALAN_RENGI]);
    int n = 0;
    for (int y = 0; y < resim.height(); ++y)
      for (int x = 0; x < resim.width(); ++x) n += resim.pixelColor(x, y) == yuz;
    return n;
  }

  std::string kodu(int s) { return tasOku(*m, m->kendi[static_cast<size_t>(s)]); }

 private slots:
  void init() { ac(); }
  void cleanup() {
    w.reset();
    m.reset();
    port.reset();
  }

  void menuBarHoldsItsCommandsOnOneLine() {
    QStringList yazilar;
    const QRect ilk = w->menuBar()->actionGeometry(w->menuBar()->actions().first());
    for (QAction* a : w->menuBar()->actions()) {
      yazilar << a->text();
      QVERIFY2(a->menu() == nullptr || a == w->menu(Menu::Diz), "only Diz holds commands of its own");
      // The smallest scale: every command on the bar's one line, none pushed into its overflow.
      const QRect r = w->menuBar()->actionGeometry(a);
      QCOMPARE(r.top(), ilk.top());
      QVERIFY2(r.right() < w->width(), qPrintable(a->text()));
    }
    QCOMPARE(yazilar, (QStringList{"Dağıt(F2)", "&Diz", "&Puan", "İs&tatistik", "&Seçenekler", "&Yardım",
                                   "&Hakkında"}));
    QStringList dizler;
    for (QAction* a : w->menu(Menu::Diz)->menu()->actions())
      if (!a->isSeparator()) dizler << a->text();
    QCOMPARE(dizler, (QStringList{"Seri Diz(F3)", "Çift Diz(F4)", "İpucu"}));
    QVERIFY(w->menu(Menu::Dagit)->isEnabled());
    QVERIFY2(!w->menu(Menu::SeriDiz)->isEnabled() && !w->menu(Menu::CiftDiz)->isEnabled(), "no hand in play");
    dagit(3);
    QVERIFY(w->menu(Menu::SeriDiz)->isEnabled() && w->menu(Menu::CiftDiz)->isEnabled());
  }

  void windowIsTheGreenTable() {
    QCOMPARE(w->windowTitle(), QStringLiteral("Kelvora"));
    QCOMPARE(w->masaAlani()->size(), QSize(6105 / 15, 4935 / 15));
    QCOMPARE(w->minimumSize(), w->size());  // it opens at its smallest size, scale 1
    QVERIFY(w->maximumSize().width() > w->width() && w->maximumSize().height() > w->height());
    QCOMPARE(w->height(), w->masaAlani()->height() + w->menuBar()->height());
    QCOMPARE(w->masaAlani()->palette().color(QPalette::Window), QColor(0, 128, 0));
    QCOMPARE(w->frame1()->title(), QStringLiteral("Gösterge"));
  }

  void controlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("ad");
    QTest::addColumn<QRect>("yer");  // in the client area
    QTest::newRow("first rack slot") << "kendi_0" << twipKutu(75, 3795, 450, 510);
    QTest::newRow("narrow slot 3") << "kendi_3" << twipKutu(1335, 3795, 435, 510);
    QTest::newRow("slot 4") << "kendi_4" << twipKutu(1740, 3795, 450, 510);
    QTest::newRow("end of top row") << "kendi_13" << twipKutu(5520, 3795, 450, 510);
    QTest::newRow("start of bottom row") << "kendi_14" << twipKutu(75, 4275, 450, 510);
    QTest::newRow("narrow slot 17") << "kendi_17" << twipKutu(1335, 4275, 435, 510);
    QTest::newRow("last rack slot") << "kendi_27" << twipKutu(5520, 4275, 450, 510);
    QTest::newRow("attas 1") << "attas_1" << twipKutu(5070, 2850, 450, 510);
    QTest::newRow("attas 2") << "attas_2" << twipKutu(5055, 240, 450, 510);
    QTest::newRow("attas 3") << "attas_3" << twipKutu(225, 255, 450, 510);
    QTest::newRow("attas 4") << "attas_4" << twipKutu(225, 2850, 450, 510);
    QTest::newRow("pile frame") << "ceryertas" << twipKutu(1275, 780, 3390, 2130);
    QTest::newRow("indicator frame") << "Frame1" << twipKutu(1275 + 75, 780 + 60, 900, 870);
    QTest::newRow("indicator") << "gosterge" << twipKutu(1275 + 75 + 225, 780 + 60 + 255, 450, 510);
    QTest::newRow("pile") << "yertas" << twipKutu(1275 + 1440, 780 + 750, 450, 510);
  }
  void controlsStandAtTheirPlaces() {
    QFETCH(QString, ad);
    QFETCH(QRect, yer);
    auto* c = w->findChild<QWidget*>(ad);
    QVERIFY(c);
    QCOMPARE(QRect(c->mapTo(w->masaAlani(), QPoint(0, 0)), c->size()), yer);
    QVERIFY(!c->accessibleName().isEmpty());
  }

  void nameLabelsStandAtTheirPlaces() {
    const QPoint yerler[5] = {{}, {4695, 1710}, {2595, 255}, {30, 1695}, {2595, 3240}};
    for (int p = 1; p <= 4; ++p) {
      QLabel* l = w->isim(p);
      QCOMPARE(l->pos(), yerler[p] / 15);
      QVERIFY(l->font().bold());
      QCOMPARE(l->font().pointSize(), 12);
      QCOMPARE(l->width(), l->sizeHint().width());
      QCOMPARE(l->text(), QString::fromStdString(m->isim[static_cast<size_t>(p)].yazi));
    }
    QCOMPARE(w->isim(m->sira)->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  }

  void pileBarsFollowTheModel() {
    const int sollar[10] = {420, 660, 915, 1155, 1410, 1665, 1905, 2160, 2415, 2640};
    const int boylar[10] = {360, 300, 300, 300, 300, 300, 300, 300, 300, 180};
    for (int i = 0; i < 10; ++i) {
      QLabel* b = w->balya(i);
      const int genislik = i == 8 ? 180 : 195;
      QCOMPARE(b->geometry(), twipKutu(sollar[i], 1950 - boylar[i], genislik, boylar[i]));
      QCOMPARE(b->text(), QString::fromStdString(m->balya[static_cast<size_t>(i)].yazi));
      QCOMPARE(b->text().size(), 1);
      QVERIFY(b->font().bold());
      QCOMPARE(b->palette().color(QPalette::Window), QColor(255, 255, 0));
    }
  }

  void tooltips() {
    const QString yertasIpucu = QStringLiteral("Sıra sizde olunca taş çekmek için çift tıklayın");
    QCOMPARE(w->yertas()->toolTip(), yertasIpucu);
    QCOMPARE(w->attas(2)->toolTip(), QStringLiteral("Taş Çekmek İçin Çift Tıklayın"));
    QCOMPARE(w->attas(4)->toolTip(), yertasIpucu);
    QVERIFY(w->attas(1)->toolTip().isEmpty());
    QVERIFY(w->attas(3)->toolTip().isEmpty());
  }

  void namesFromTheSettingsAreShownAsPlainText() {
    ac({{{"Isim", "4"}, "<b>x</b>"}, {{"Isim", "2"}, "<i>&amp;</i>"}});
    for (int p : {2, 4}) {
      QLabel* l = w->isim(p);
      QCOMPARE(l->textFormat(), Qt::PlainText);
      QVERIFY(l->text().startsWith(p == 4 ? "<b>x</b>" : "<i>&amp;</i>"));
      // Every character is drawn: the label is as wide as the plain text.
      QVERIFY(l->width() >= QFontMetrics(l->font()).horizontalAdvance(l->text()));
    }
  }

  /// Where a seat label's letters are drawn, in the table: its text's ink, not its whole box.
  QRect isimMurekkebi(QLabel* l) const {
    const QFontMetrics fm(l->font());
    const QRect r = fm.tightBoundingRect(l->text());
    const QPoint taban = l->mapTo(w->masaAlani(), l->contentsRect().topLeft()) +
                         QPoint(0, (l->contentsRect().height() - fm.height()) / 2 + fm.ascent());
    return r.translated(taban);
  }
  /// Every control a seat's letters must stay clear of.
  QList<QWidget*> isimKomsulari() const {
    QList<QWidget*> komsular{w->frame1(), w->yertas(), w->gosterge(), w->masaYazisi()};
    for (int i = 1; i <= 4; ++i) komsular << w->attas(i);
    for (int i = 0; i < 10; ++i) komsular << w->balya(i);
    for (int s = 0; s < RAF_YUVASI; ++s) komsular << w->kendi(s);
    return komsular;
  }
  void isimlerSerbest() {
    for (int p = 1; p <= 4; ++p) {
      QLabel* l = w->isim(p);
      const QRect yer(l->mapTo(w->masaAlani(), QPoint(0, 0)), l->size());
      QVERIFY(w->masaAlani()->rect().contains(yer));
      QVERIFY(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width());
      const QRect murekkep = isimMurekkebi(l);
      for (QWidget* k : isimKomsulari())
        QVERIFY2(!murekkep.intersects(QRect(k->mapTo(w->masaAlani(), QPoint(0, 0)), k->size())),
                 qPrintable(QStringLiteral("isim_%1 covers %2").arg(p).arg(k->objectName())));
    }
  }

  // A name too long for its room is cut with an ellipsis in the label only, and its letters
  // stay clear of the controls around it and of the window's edge.
  void longNamesAreCutToTheirRoom() {
    const std::string uzun = "Abdurrahmangazi Çağlayanlar";
    ac({{{"Isim", "1"}, uzun}, {{"Isim", "2"}, uzun}, {{"Isim", "3"}, uzun}, {{"Isim", "4"}, uzun}});
    dagit(3);
    for (int p = 1; p <= 4; ++p) {
      QLabel* l = w->isim(p);
      const QString tam = QString::fromStdString(m->isim[static_cast<size_t>(p)].yazi);
      QVERIFY(tam.startsWith(QString::fromStdString(uzun)));
      QCOMPARE(l->accessibleName(), tam);
      QVERIFY2(l->text().contains(QChar(0x2026)), qPrintable(l->text()));
    }
    isimlerSerbest();
    QVERIFY2(w->isim(4)->text().endsWith(QStringLiteral("\u2026*")), "the turn marker stays");
  }

  // Seven wide letters, the most a name box takes, fit every seat: the side seats' names reach
  // into the empty felt beside the pile (East's grows leftwards from the window's edge).
  void theWidestNamesAreNotCut() {
    ac({{{"Isim", "1"}, "WWWWWWW"},
        {{"Isim", "2"}, "WWWWWWW"},
        {{"Isim", "3"}, "WWWWWWW"},
        {{"Isim", "4"}, "WWWWWWW"}});
    dagit(3);
    for (int p = 1; p <= 4; ++p)
      QVERIFY2(w->isim(p)->text().startsWith(QStringLiteral("WWWWWWW")), qPrintable(w->isim(p)->text()));
    QCOMPARE(w->isim(4)->text(), QStringLiteral("WWWWWWW*"));
    isimlerSerbest();
    QVERIFY2(w->isim(1)->geometry().right() < w->masaAlani()->width(), "East stays inside the window");
  }

  // A stored name of megabytes is cut to 64 characters on the table; the store keeps it.
  void aStoredNameOfMegabytesIsCut() {
    const std::string uzun(2 << 20, 'x');
    ac({{{"Isim", "1"}, uzun}});
    QCOMPARE(m->isimler[1], std::string(64, 'x'));
    QCOMPARE(w->isim(1)->accessibleName(),
             QString(64, u'x') + (m->sira == 1 ? QStringLiteral("*") : QString()));
    QCOMPARE(port->ayarlar.at({"Isim", "1"}).size(), uzun.size());
    puanmenu(*m);
    QVERIFY(port->mesajlar().back().metin.size() < 200);
  }

  // Resized, the table keeps its shape: it takes the largest scale that fits, stands whole
  // and centred in the window, and its tiles and letters grow with it. The new size is stored.
  void resizingScalesTheTableAndStoresTheSize() {
    const QSize taban = w->size();
    const QSize masa1 = w->masaAlani()->size();
    const int isimBoyu = w->isim(4)->height();
    dagit(3);
    w->resize(taban.width() * 2, taban.height() * 2);
    QTRY_COMPARE(w->olcek() >= 1.9, true);
    QVERIFY(w->olcek() <= 2.0);
    const QRect zemin = w->centralWidget()->rect();
    const QRect masa(w->masaAlani()->pos(), w->masaAlani()->size());
    QVERIFY2(zemin.contains(masa), "the whole table shows");
    QVERIFY(qAbs(masa.width() * masa1.height() - masa.height() * masa1.width()) <=
            masa1.width() + masa1.height());
    QVERIFY(qAbs(masa.center().x() - zemin.center().x()) <= 1);
    QCOMPARE(w->kendi(27)->geometry(), piksel(rafYuvasi(27), w->olcek()));
    QVERIFY(w->kendi(27)->geometry().right() < masa.width());
    QVERIFY(w->isim(4)->height() > isimBoyu * 3 / 2);
    QVERIFY(w->kendi(0)->grab().toImage().width() >= 2 * (450 / 15) - 2);
    QTRY_VERIFY(port->ayarlar.contains({"Pencere", "Boyut"}));
    const QSize aygit = w->size() * w->devicePixelRatioF();
    QCOMPARE(port->ayarlar.at({"Pencere", "Boyut"}),
             std::to_string(aygit.width()) + "x" + std::to_string(aygit.height()));

    // Wider than the table's shape: the height decides, the table stands in the middle.
    w->resize(taban.width() * 3, taban.height() + 60);
    QTRY_VERIFY(w->masaAlani()->height() <= w->centralWidget()->height());
    QVERIFY(w->centralWidget()->rect().contains(QRect(w->masaAlani()->pos(), w->masaAlani()->size())));
    QVERIFY(qAbs(w->masaAlani()->geometry().center().x() - w->centralWidget()->rect().center().x()) <= 1);

    // Never below scale 1: the window stops at its smallest size.
    w->resize(100, 100);
    QTRY_COMPARE(w->size(), w->minimumSize());
    QCOMPARE(w->olcek(), 1.0);
    QCOMPARE(w->masaAlani()->size(), masa1);
  }

  /// The rows Frame1's left edge line runs over, as painted: the style's grey laid over the
  /// felt (red and blue alike and above the felt's none; the yellow caption has no blue).
  static std::pair<int, int> cercevesininBoyu(QWidget* cerceve) {
    const QImage resim = cerceve->grab().toImage();
    const qreal oran = resim.devicePixelRatio();
    int ust = resim.height(), alt = -1;
    for (int y = 0; y < resim.height(); ++y)
      for (int x = 0; x < qMin(resim.width(), qCeil(4 * oran)); ++x)
        if (const QColor c = resim.pixelColor(x, y);
            c.red() >= 10 && c.red() < 80 && qAbs(c.red() - c.blue()) < 8) {
          ust = qMin(ust, y);
          alt = qMax(alt, y);
        }
    return {qFloor(ust / oran), qCeil(alt / oran)};
  }

  // The indicator's frame goes round the indicator at every scale, smaller than the start
  // one too (a window opened at a larger scale may be made smaller down to scale 1).
  void theIndicatorFrameHoldsTheIndicatorAtEveryScale() {
    // Fusion, the style the program gets on a plain X desktop, keeps a frame's top margin at
    // a fixed size.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(fusion);
    w->frame1()->setStyle(fusion.get());
    w->enKucukOlcegiKoy(0.5);
    for (const double olcek : {0.5, 1.0, 1.6, 2.5}) {
      w->resize(w->pencereBoyutu(olcek));
      QTRY_VERIFY(qAbs(w->olcek() - olcek) < 0.01);
      const auto [ust, alt] = cercevesininBoyu(w->frame1());
      const QRect tas = w->gosterge()->geometry();
      QVERIFY2(ust <= tas.top() + tas.height() / 8 && alt > tas.bottom(),  // as at scale 1
               qPrintable(QStringLiteral("scale %1: frame %2..%3, tile %4..%5")
                              .arg(olcek)
                              .arg(ust)
                              .arg(alt)
                              .arg(tas.top())
                              .arg(tas.bottom())));
    }
    w->frame1()->setStyle(nullptr);
  }

  // While a seat's finished hand is on the rack, the felt says whose it is.
  void theFeltNamesTheHandOnTheRack() {
    QVERIFY(!w->masaYazisi()->isVisible());
    m->acilanEl = 2;
    w->senkronla();
    QVERIFY(w->masaYazisi()->isVisible());
    QCOMPARE(w->masaYazisi()->accessibleName(), QStringLiteral("Açılan el: Balno"));
    const QRect yer(w->masaYazisi()->mapTo(w->masaAlani(), QPoint(0, 0)), w->masaYazisi()->size());
    for (int s = 0; s < RAF_YUVASI; ++s)
      QVERIFY(!yer.intersects(QRect(w->kendi(s)->mapTo(w->masaAlani(), QPoint(0, 0)), w->kendi(s)->size())));
    QVERIFY2(yer.bottom() < w->isim(4)->y(), "above the rack and the human's name");
    m->acilanEl = 0;
    w->senkronla();
    QVERIFY(!w->masaYazisi()->isVisible());
  }

  // Kaydet during the human's turn keeps the "*" on his name, under the name just saved.
  void kaydetKeepsTheTurnMarker() {
    dagit(3);
    QCOMPARE(w->isim(4)->text(), QStringLiteral("Selmo*"));
    QTimer::singleShot(0, this, [&] {
      auto* d = qobject_cast<Fsecenek*>(QApplication::activeModalWidget());
      QVERIFY(d);
      QTest::keyClicks(d->oyuncuisim(4), QStringLiteral("x"));
      d->kaydet()->click();
      d->kapat()->click();
    });
    w->menu(Menu::Secenek)->trigger();
    QCOMPARE(w->isim(4)->text(), QStringLiteral("Selmox*"));
    QCOMPARE(w->isim(4)->palette().color(QPalette::WindowText), QColor(255, 255, 0));
  }

  // A label over a tile view takes none of its input: double-clicks and drops go through.
  void nameLabelsTakeNoMouseInput() {
    dagit(2);  // West discards onto attas(4)
    w->isim(3)->setGeometry(w->attas(4)->geometry());
    w->isim(4)->setGeometry(w->attas(1)->geometry());
    for (int p : {3, 4}) w->isim(p)->raise();
    QTest::mouseDClick(pencere(), Qt::LeftButton, {}, merkez(w->attas(4)));
    QVERIFY2(!m->eller[4][15].empty(), "the double-click took West's discard");
    surukle(w->kendi(0), w->attas(1));
    QCOMPARE(m->atsayi[4], 1);
    QVERIFY2(w->kendi(0)->gorunum().yazi.empty(), "the drop discarded the dragged tile");
  }

  void tileViewsHaveSpokenNames_data() {
    QTest::addColumn<QString>("kod");
    QTest::addColumn<QString>("ad");
    QTest::newRow("black") << "b13"
                           << "siyah 13";
    QTest::newRow("red") << "r5"
                         << "kırmızı 5";
    QTest::newRow("yellow") << "y1"
                            << "sarı 1";
    QTest::newRow("green") << "g7"
                           << "yeşil 7";
    QTest::newRow("false joker") << "S"
                                 << "sahte okey";
    QTest::newRow("empty") << ""
                           << "boş yuva";
  }
  void tileViewsHaveSpokenNames() {
    QFETCH(QString, kod);
    QFETCH(QString, ad);
    taskoy(*m, m->kendi[5], kod.toStdString());
    taskoy(*m, m->attas[3], kod.toStdString());
    // A false joker painted in another colour: naming it must not repaint the view.
    if (kod == "S") m->kendi[5].onrenk = m->renkler[2];
    const TasGorunum once = m->kendi[5];
    w->senkronla();
    QCOMPARE(w->kendi(5)->accessibleName(), ad);
    QCOMPARE(w->attas(3)->accessibleName(), kod.isEmpty() ? QStringLiteral("boş") : ad);
    QCOMPARE(m->kendi[5].onrenk, once.onrenk);
    QCOMPARE(w->kendi(5)->gorunum().yazi, once.yazi);
  }

  void f2DealsWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("hedef");
    QTest::newRow("window") << "";
    QTest::newRow("a rack slot") << "kendi_20";
    QTest::newRow("the pile") << "yertas";
  }
  void f2DealsWhereverTheFocusIs() {
    QFETCH(QString, hedef);
    m->sira = m->dagitan = 3;
    QWidget* alan = hedef.isEmpty() ? w.get() : w->findChild<QWidget*>(hedef);
    QTest::keyClick(alan, Qt::Key_F2);
    QVERIFY(m->oyunda);
    for (int s = 0; s < 15; ++s) {
      QCOMPARE(w->kendi(s)->gorunum().yazi, m->kendi[static_cast<size_t>(s)].yazi);
      QCOMPARE(w->kendi(s)->accessibleName(), adi(m->eller[4][static_cast<size_t>(s) + 1]));
    }
    QCOMPARE(w->gosterge()->accessibleName(), adi(m->taslar[static_cast<size_t>(m->gostergeno)]));
    QVERIFY(!w->menu(Menu::Dagit)->isEnabled());
    QVERIFY(w->timer1()->isActive());
    QCOMPARE(w->timer1()->interval(), 1000);
    QVERIFY(w->isim(4)->text().endsWith('*'));

    // F2 during a hand changes nothing.
    const auto raf = m->kendi;
    QTest::keyClick(alan, Qt::Key_F2);
    for (int s = 0; s < RAF_YUVASI; ++s)
      QCOMPARE(m->kendi[static_cast<size_t>(s)].yazi, raf[static_cast<size_t>(s)].yazi);
  }

  void handClockTicksInTheTitle() {
    dagit(3);
    QTRY_COMPARE_WITH_TIMEOUT(w->windowTitle(), QStringLiteral("Kelvora <> Geçen El Süresi -> 00:00:01"),
                              3000);
  }

  void menuDealDisablesTheCommand() {
    m->sira = m->dagitan = 3;
    w->menu(Menu::Dagit)->trigger();
    QVERIFY(m->oyunda);
    QVERIFY(!w->menu(Menu::Dagit)->isEnabled());
    QVERIFY(!w->timer1()->isActive());
    QCOMPARE(w->windowTitle(), QStringLiteral("Kelvora"));
  }

  void scoreMenuShowsTheScores() {
    w->menu(Menu::Puan)->trigger();
    const auto kutular = port->mesajlar();
    QCOMPARE(kutular.size(), size_t{1});
    QCOMPARE(QString::fromStdString(kutular[0].baslik), QStringLiteral("Tovrek_Okey ->  Skor"));
  }

  void helpMenuOpensTheHelpPage() {
    w->menu(Menu::Yardim)->trigger();
    QCOMPARE(port->acilanBelgeler, std::vector<std::string>{"index.html"});
    QVERIFY(port->mesajlar().empty());
  }

  void optionsMenuRunsTheDialogThenRepaintsTheTable() {
    taskoy(*m, m->kendi[0], "b5");
    w->senkronla();
    QString baslik;
    QTimer::singleShot(0, this, [&] {
      auto* d = qobject_cast<Fsecenek*>(QApplication::activeModalWidget());
      QVERIFY(d);
      baslik = d->windowTitle();
      // What a save in the dialog leaves in the store: a new name, "b" tiles in blue.
      port->ayarlar[{"Isim", "1"}] = "Yeni";
      port->ayarlar[{"Renk", "1"}] = std::to_string(0xFF0000);
      d->kapat()->click();
    });
    w->menu(Menu::Secenek)->trigger();
    QCOMPARE(baslik, QStringLiteral("Seçenekler"));
    QCOMPARE(w->isim(1)->text(), QStringLiteral("Yeni"));
    QCOMPARE(w->kendi(0)->gorunum().onrenk, 0xFF0000);
    QCOMPARE(w->kendi(0)->accessibleName(), QStringLiteral("siyah 5"));
  }

  void aboutMenuShowsTheAboutBox() {
    QString baslik;
    QTimer::singleShot(0, this, [&] {
      auto* d = qobject_cast<Frmhak*>(QApplication::activeModalWidget());
      QVERIFY(d);
      baslik = d->windowTitle();
      d->cmdOK()->click();
    });
    w->menu(Menu::Hakkinda)->trigger();
    QCOMPARE(baslik, QStringLiteral("Tovrek_Okey Hakkında"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // The window carries the packaged picture in every size, and the about box shows it
  // through the application's icon.
  void iconIsThePackagedPicture() {
    const QIcon simge = w->windowIcon();
    for (const int boy : SIMGE_BOYLARI) {
      const QImage paket = paketResmi(boy);
      QVERIFY2(!paket.isNull(), "the packaged picture is missing");
      QVERIFY(simge.availableSizes().contains(QSize(boy, boy)));
      QCOMPARE(pikselleri(simge.pixmap(boy, boy).toImage()), paket);
    }
    QApplication::setWindowIcon(pencereSimgesi());
    Frmhak d;
    QCOMPARE(pikselleri(d.picIcon()->pixmap().toImage()), paketResmi(32));
    QApplication::setWindowIcon(QIcon());
  }

  // The widest captions keep a clear strip of face on both sides, at every scale and in the
  // narrow slot too, and they are not made small to get there.
  void captionsKeepClearOfTheBorder_data() {
    QTest::addColumn<qreal>("olcek");
    QTest::addColumn<int>("yuva");
    QTest::addColumn<QString>("yazi");
    QTest::addColumn<int>("harf");  // the colour: black plain, yellow with its dark rim
    for (const qreal olcek : {1.0, 1.5, 2.0, 3.0})
      for (const int yuva : {3, 4})
        for (const char* yazi : {"10", "11", "12", "13"})
          for (const int harf : {1, 3})
            QTest::addRow("scale %g, slot %d, %s in %d", olcek, yuva, yazi, harf)
                << olcek << yuva << QString::fromLatin1(yazi) << harf;
  }
  void captionsKeepClearOfTheBorder() {
    QFETCH(qreal, olcek);
    QFETCH(int, yuva);
    QFETCH(QString, yazi);
    QFETCH(int, harf);
    constexpr qreal EN_AZ_PAY = 3.0;        // logical pixels of face between ink and border
    constexpr qreal EN_AZ_YUKSEKLIK = 0.3;  // of the tile's height
    TasWidget* t = w->kendi(yuva);
    const QRectF govde = t->govde();
    QImage resim(t->size() * olcek, QImage::Format_ARGB32);
    resim.setDevicePixelRatio(olcek);
    resim.fill(QColor(0, 128, 0));
    const TasGorunum tas{yazi.toStdString(), m->renkler[static_cast<size_t>(harf)],
                         m->renkler[ARTALAN_RENGI]};
    {
      QPainter p(&resim);
      tasCiz(p, govde, tas);
    }
    const QRect ink = murekkep(resim, govde, olcek, renk(tas.arkarenk));
    QVERIFY2(!ink.isEmpty(), "no caption painted");
    const qreal solPay = ink.left() / olcek - (govde.left() + 1);
    const qreal sagPay = (govde.right() - 1) - (ink.right() + 1) / olcek;
    QVERIFY2(solPay >= EN_AZ_PAY && sagPay >= EN_AZ_PAY,
             qPrintable(QStringLiteral("clear face %1 px left, %2 px right").arg(solPay).arg(sagPay)));
    QVERIFY2(ink.height() / olcek >= EN_AZ_YUKSEKLIK * govde.height(),
             qPrintable(QStringLiteral("caption only %1 px high").arg(ink.height() / olcek)));
  }

  // A caption close to its face in colour is outlined by a rim that stands out from the
  // face (contrast 3:1, the least for large text), at every scale and pixel ratio: a rim of
  // at least one device pixel on both sides of every row of the caption.
  void paleCaptionsKeepARim_data() {
    QTest::addColumn<qreal>("oran");  // device pixels per logical pixel
    QTest::addColumn<int>("on");
    QTest::addColumn<int>("yuz");
    const struct {
      const char* ad;
      int on, yuz;
    } renkler[] = {{"default yellow on white", 0x00FFFF, 0xFFFFFF},
                   {"default green on white", 0x00FF00, 0xFFFFFF},
                   {"dark blue on black", 0x400000, 0x000000},
                   {"silver on white", 0xC0C0C0, 0xFFFFFF}};
    for (const qreal olcek : {1.0, 1.25, 1.5, 2.0, 3.0})
      for (const qreal dpr : {1.0, 2.0})
        for (const auto& r : renkler)
          QTest::addRow("scale %g, ratio %g, %s", olcek, dpr, r.ad) << olcek * dpr << r.on << r.yuz;
  }
  void paleCaptionsKeepARim() {
    QFETCH(qreal, oran);
    QFETCH(int, on);
    QFETCH(int, yuz);
    const auto parlaklik = [](const QColor& c) {
      const auto k = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
      return 0.2126 * k(c.redF()) + 0.7152 * k(c.greenF()) + 0.0722 * k(c.blueF());
    };
    const auto karsitlik = [&](const QColor& a, const QColor& b) {
      const qreal x = parlaklik(a), y = parlaklik(b);
      return (qMax(x, y) + 0.05) / (qMin(x, y) + 0.05);
    };
    TasWidget* t = w->kendi(4);
    QImage resim(t->size() * oran, QImage::Format_ARGB32);
    resim.setDevicePixelRatio(oran);
    resim.fill(QColor(0, 128, 0));
    {
      QPainter p(&resim);
      tasCiz(p, t->govde(), TasGorunum{"8", on, yuz});
    }
    const QColor face = renk(yuz);
    const QRect ink = murekkep(resim, t->govde(), oran, face);
    QVERIFY2(!ink.isEmpty(), "no caption painted");
    int kenar = 0;
    for (int y = ink.top(); y <= ink.bottom(); ++y)
      for (int x = ink.left(); x <= ink.right(); ++x) kenar += karsitlik(resim.pixelColor(x, y), face) >= 3.0;
    QVERIFY2(kenar >= 2 * ink.height(),
             qPrintable(
                 QStringLiteral("%1 rim pixels for a caption %2 pixels high").arg(kenar).arg(ink.height())));
  }

  // An empty slot is a place in the wood and an empty discard spot a place on the table:
  // neither shows the tile face a tile has.
  void emptyPlacesShowNoTileFace() {
    dagit(3);  // slots 0..14 hold tiles, 15..27 are empty; nobody has discarded yet
    const QColor yuz = renk(m->renkler[ARTALAN_RENGI]);
    const auto yuzPayi = [&](QWidget* t) {
      const QImage resim = t->grab().toImage();
      int n = 0, toplam = 0;
      for (int y = 4; y < resim.height() - 4; ++y)
        for (int x = 4; x < resim.width() - 4; ++x, ++toplam)
          n += renkFarki(resim.pixelColor(x, y), yuz) < 30;
      return static_cast<double>(n) / toplam;
    };
    QVERIFY(m->attas[1].yazi.empty());
    QVERIFY2(yuzPayi(w->kendi(0)) > 0.5, "a tile shows its face");
    QCOMPARE(yuzPayi(w->kendi(20)), 0.0);
    QCOMPARE(yuzPayi(w->attas(1)), 0.0);
  }

  // The ring marks the highlighted tile. It belongs to the tile: once the hand is over and
  // the rack emptied, no slot shows a ring, though the highlight itself survives into the
  // next deal and shows again on the tile that deal puts there.
  void highlightRingOnlyOnATile() {
    const QColor halka = QGuiApplication::palette().color(QPalette::Highlight);
    const auto halkaVar = [&](int s) {
      const QImage resim = w->kendi(s)->grab().toImage();
      int n = 0;
      for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x) n += renkFarki(resim.pixelColor(x, y), halka) < 40;
      return n > resim.width();  // more than a stray pixel: a ring round the tile
    };
    dagit(3);
    uzerineGel(w->kendi(14));
    QVERIFY(halkaVar(14));
    bitir(*m);
    w->senkronla();
    QCOMPARE(m->kendi[14].arkarenk, SECIM_RENGI);
    for (int s = 0; s < RAF_YUVASI; ++s) QVERIFY2(!halkaVar(s), qPrintable(QString::number(s)));
    dagit(3);
    QVERIFY(!m->kendi[14].yazi.empty());
    QVERIFY(halkaVar(14));
  }

  // Where four rack tiles meet, and around the two rows, the rack shows, never the table.
  void noTableGreenShowsBetweenRackTiles() {
    const QImage masa = w->masaAlani()->grab().toImage();
    const QRect raf = w->kendi(0)->geometry().united(w->kendi(RAF_YUVASI - 1)->geometry());
    for (int y = raf.top(); y <= raf.bottom(); ++y)
      for (int x = raf.left(); x <= raf.right(); ++x)
        QVERIFY2(!masaYesili(masa.pixelColor(x, y)),
                 qPrintable(QStringLiteral("green at %1,%2").arg(x).arg(y)));
  }

  // The face-down pile is a stack, not a blank tile like an empty discard spot, and still
  // shows nothing a player could read as a number: no ink far from its face colour.
  void pileIsAFaceDownStack() {
    dagit(3);
    QVERIFY(m->attas[1].yazi.empty());
    QVERIFY(m->yertas.yazi.empty());
    QCOMPARE(m->yertas.arkarenk, m->attas[1].arkarenk);
    const QImage yer = w->yertas()->grab().toImage();
    const QImage bos = w->attas(1)->grab().toImage();
    QCOMPARE(yer.size(), bos.size());
    QVERIFY2(yer != bos, "the pile looks like an empty discard spot");
    const QColor yuz = renk(m->yertas.arkarenk);
    constexpr int ICERI = 6;  // the middle of the tile, clear of its edges
    for (int y = ICERI; y < yer.height() - ICERI; ++y)
      for (int x = ICERI; x < yer.width() - ICERI; ++x)
        QVERIFY2(renkFarki(yer.pixelColor(x, y), yuz) <= 90,
                 qPrintable(QStringLiteral("ink at %1,%2").arg(x).arg(y)));
  }

  void pointerOverATileHighlightsIt() {
    dagit(3);
    uzerineGel(w->kendi(6));
    QCOMPARE(m->secili, 6);
    QCOMPARE(w->kendi(6)->gorunum().arkarenk, SECIM_RENGI);
    uzerineGel(w->kendi(8));
    QCOMPARE(w->kendi(8)->gorunum().arkarenk, SECIM_RENGI);
    QCOMPARE(w->kendi(6)->gorunum().arkarenk, m->renkler[5]);
  }

  void dragMovesATileBetweenRackSlots() {
    dagit(3);
    const TasGorunum tas = m->kendi[2];
    bas(w->kendi(2));
    tasi(w->kendi(20));
    // A copy of the tile follows the pointer.
    QVERIFY(w->yuzenTas()->isVisible());
    QCOMPARE(w->yuzenTas()->gorunum().yazi, tas.yazi);
    QCOMPARE(w->yuzenTas()->gorunum().onrenk, tas.onrenk);
    QVERIFY(w->yuzenTas()->geometry().contains(merkez(w->kendi(20)) - w->masaAlani()->pos()));
    // Shown once: the slot it left paints no tile face while the copy is lifted.
    QVERIFY(w->kendi(2)->kalkik());
    QCOMPARE(yuzPikselleri(w->kendi(2)), 0);
    QVERIFY(yuzPikselleri(w->yuzenTas()) > 0);
    birak(w->kendi(20));
    QVERIFY(!w->yuzenTas()->isVisible());
    QVERIFY(!w->kendi(2)->kalkik());
    QVERIFY(yuzPikselleri(w->kendi(20)) > 0);
    QCOMPARE(w->kendi(20)->gorunum().yazi, tas.yazi);
    QCOMPARE(w->kendi(20)->gorunum().onrenk, tas.onrenk);
    QVERIFY(w->kendi(2)->gorunum().yazi.empty());
    QCOMPARE(w->kendi(2)->accessibleName(), QStringLiteral("boş yuva"));
  }

  // Before the fix the drops acted on a highlight the press did not move: an Up that found
  // no room left it on the slot above, and a drag between slots left it on the emptied slot.
  void aDragTakesTheTileUnderThePointer_data() {
    QTest::addColumn<bool>("ustuDolu");  // first Up from slot 14 onto the full slot 0; else a drag 2 -> 20
    QTest::newRow("after Up onto a full slot") << true;
    QTest::newRow("second drag after a drag between slots") << false;
  }
  void aDragTakesTheTileUnderThePointer() {
    QFETCH(bool, ustuDolu);
    dagit(3);  // fifteen tiles in slots 0..14
    int yuva = 14;
    if (ustuDolu) {
      uzerineGel(w->kendi(14));
      QTest::keyClick(w.get(), Qt::Key_Up);
      QCOMPARE(seciliyuva(*m), 0);
    } else {
      surukle(w->kendi(2), w->kendi(20));
      QVERIFY(m->kendi[2].yazi.empty());
      yuva = 20;
    }
    const std::string beklenen = kodu(yuva);
    const std::string digeri = kodu(0);
    // Pressed where the pointer already is: no move without a button comes first.
    QTest::mousePress(pencere(), Qt::LeftButton, {}, merkez(w->kendi(yuva)));
    tasi(w->attas(1));
    birak(w->attas(1));
    QCOMPARE(m->atsayi[4], 1);
    QCOMPARE(m->atilan[4][1], beklenen);
    QVERIFY(m->kendi[static_cast<size_t>(yuva)].yazi.empty());
    if (ustuDolu) QCOMPARE(kodu(0), digeri);
  }

  void anEmptySlotCannotBeDragged() {
    dagit(3);
    uzerineGel(w->kendi(5));
    const auto raf = m->kendi;
    bas(w->kendi(20));
    tasi(w->attas(1));
    QVERIFY(!w->yuzenTas()->isVisible());
    birak(w->attas(1));
    QCOMPARE(m->atsayi[4], 0);
    QVERIFY(!m->eller[4][15].empty());
    for (int s = 0; s < RAF_YUVASI; ++s)
      QCOMPARE(m->kendi[static_cast<size_t>(s)].yazi, raf[static_cast<size_t>(s)].yazi);
  }

  // The feedback asks the drops' own question; the core test holds the whole table of
  // states, this one checks that the window shows the answer where the tile hovers.
  void dragFeedbackMarksOnlyPlacesThatTakeTheTile_data() {
    QTest::addColumn<int>("dagitan");  // 3: the human holds fifteen tiles; 2: fourteen, before his draw
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<bool>("alir");
    QTest::newRow("discard spot, fifteen tiles") << 3 << "attas_1" << true;
    QTest::newRow("discard spot, fourteen tiles") << 2 << "attas_1" << false;
    QTest::newRow("another discard spot") << 3 << "attas_2" << false;
    QTest::newRow("pile, fifteen tiles") << 3 << "yertas" << true;
    QTest::newRow("pile, fourteen tiles") << 2 << "yertas" << false;
    QTest::newRow("indicator, tile is not its twin") << 3 << "gosterge" << false;
    QTest::newRow("empty rack slot") << 2 << "kendi_20" << true;
    QTest::newRow("full rack slot") << 3 << "kendi_5" << false;
    QTest::newRow("the slot it was lifted from") << 3 << "kendi_2" << false;
  }
  void dragFeedbackMarksOnlyPlacesThatTakeTheTile() {
    QFETCH(int, dagitan);
    QFETCH(QString, hedef);
    QFETCH(bool, alir);
    dagit(dagitan);
    if (m->taslar[static_cast<size_t>(m->gostergeno)] == kodu(2)) QSKIP("the dragged tile is the twin");
    auto* yer = w->findChild<TasWidget*>(hedef);
    QVERIFY(yer);
    bas(w->kendi(2));  // the press moves the highlight: the picture to come back to is after it
    const QImage once = yer->grab().toImage();
    tasi(w->attas(3));  // away first, so the drag has started before it reaches the place
    tasi(yer);
    QCOMPARE(yer->kabul(), alir);
    auto* hale = w->findChild<QWidget*>(QStringLiteral("kabul"));
    QCOMPARE(hale->isVisible(), alir);
    if (alir) QVERIFY(hale->geometry().contains(QRect(yer->mapTo(w->masaAlani(), QPoint()), yer->size())));
    QCOMPARE(yer->grab().toImage() != once, alir || hedef == "kendi_2");
    for (auto* t : w->findChildren<TasWidget*>())
      if (t != yer) QVERIFY2(!t->kabul(), qPrintable(t->objectName()));
    tasi(w->attas(3));
    QVERIFY(!yer->kabul());
    QVERIFY(!hale->isVisible());
    birak(w->attas(3));
    QCOMPARE(yer->grab().toImage(), once);
  }

  void dragFeedbackOnTheIndicatorForItsTwin() {
    dagit(3);
    m->gostergebende = true;
    m->taslar[static_cast<size_t>(m->gostergeno)] = kodu(2);
    bas(w->kendi(2));
    tasi(w->gosterge());
    QVERIFY(w->gosterge()->kabul());
    m->tascekildi = true;  // the same drag after a draw: the indicator no longer takes it
    tasi(w->attas(3));
    tasi(w->gosterge());
    QVERIFY(!w->gosterge()->kabul());
    birak(w->attas(3));
  }

  void pressWithoutMovingDropsNothing() {
    dagit(3);
    const auto raf = m->kendi;
    bas(w->kendi(2));
    birak(w->kendi(2));
    QVERIFY(!w->yuzenTas()->isVisible());
    for (int s = 0; s < RAF_YUVASI; ++s)
      QCOMPARE(m->kendi[static_cast<size_t>(s)].yazi, raf[static_cast<size_t>(s)].yazi);
  }

  // A box that opens while a tile is carried takes the button's release: the drag ends
  // there, and no copy of the tile stays on the table.
  void aModalBoxEndsTheDrag() {
    dagit(3);
    const auto raf = m->kendi;
    bas(w->kendi(2));
    tasi(w->kendi(20));
    QVERIFY(w->yuzenTas()->isVisible());
    QDialog kutu(w.get());
    kutu.setModal(true);
    kutu.show();
    QVERIFY(!w->yuzenTas()->isVisible());
    kutu.hide();
    birak(w->kendi(20));
    for (int s = 0; s < RAF_YUVASI; ++s)
      QCOMPARE(m->kendi[static_cast<size_t>(s)].yazi, raf[static_cast<size_t>(s)].yazi);
  }

  void doubleClicks_data() {
    QTest::addColumn<QString>("hedef");
    QTest::addColumn<bool>("ceker");   // the human gets a fifteenth tile
    QTest::addColumn<bool>("soldan");  // it is the tile West discarded
    QTest::newRow("pile draws") << "yertas" << true << false;
    QTest::newRow("left spot takes") << "attas_4" << true << true;
    QTest::newRow("attas 1 nothing") << "attas_1" << false << false;
    QTest::newRow("attas 2 nothing") << "attas_2" << false << false;
    QTest::newRow("attas 3 nothing") << "attas_3" << false << false;
  }
  void doubleClicks() {
    QFETCH(QString, hedef);
    QFETCH(bool, ceker);
    QFETCH(bool, soldan);
    dagit(2);  // West starts and discards onto attas(4)
    QVERIFY(m->eller[4][15].empty());
    QVERIFY(w->kendi(27)->gorunum().yazi.empty());
    const TasGorunum bati = m->attas[4];
    QTest::mouseDClick(pencere(), Qt::LeftButton, {}, merkez(w->findChild<QWidget*>(hedef)));
    QCOMPARE(!m->eller[4][15].empty(), ceker);
    QCOMPARE(!w->kendi(27)->gorunum().yazi.empty(), ceker);
    if (!ceker) return;
    QCOMPARE(kodu(27), m->eller[4][15]);
    QCOMPARE(w->kendi(27)->accessibleName(), adi(m->eller[4][15]));
    if (soldan) {
      QCOMPARE(w->kendi(27)->gorunum().yazi, bati.yazi);
      QCOMPARE(m->alinan[4], m->eller[4][15]);
    } else {
      QVERIFY(m->tascekildi);
    }
  }

  void discardOnAttas1LetsTheComputerSeatsPlay() {
    dagit(3);
    const std::string atilan = kodu(0);
    surukle(w->kendi(0), w->attas(1));
    QCOMPARE(m->atsayi[4], 1);
    QCOMPARE(m->atilan[4][1], atilan);
    QVERIFY(w->kendi(0)->gorunum().yazi.empty());
    QVERIFY(m->oyunda);
    QCOMPARE(m->sira, 4);
    for (int p = 1; p <= 3; ++p) QCOMPARE(m->atsayi[static_cast<size_t>(p)], 1);
    QVERIFY(w->isim(4)->text().endsWith('*'));
    // The four discards were shown one at a time, each with its pause.
    QVERIFY(port->bekleSayisi >= 4);
    QCOMPARE(w->attas(4)->gorunum().yazi, m->attas[4].yazi);
    QCOMPARE(w->attas(1)->gorunum().yazi, m->attas[1].yazi);
  }

  // What the player does while the computer seats play is queued by the window system; it
  // must not be replayed on the table once the chain returns. Posted from the pause, the
  // events wait exactly as a click made during a real pause does.
  void inputMadeDuringTheChainIsDropped() {
    dagit(3);
    const QPoint yer = merkez(w->yertas());
    const QPoint yuva = merkez(w->kendi(5));
    QWindow* pw = pencere();
    const auto fare = [pw](QEvent::Type tur, QPoint p, Qt::MouseButtons tuslar) {
      const Qt::MouseButton tus = tur == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
      QCoreApplication::postEvent(pw, new QMouseEvent(tur, p, pw->mapToGlobal(p), tus, tuslar, {}));
    };
    bool gonderildi = false;
    port->bekleyince = [&] {
      if (gonderildi) return;
      gonderildi = true;
      fare(QEvent::MouseMove, yuva, Qt::NoButton);
      QCoreApplication::postEvent(pw, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, {}));
      QCoreApplication::postEvent(pw, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Down, {}));
      fare(QEvent::MouseButtonPress, yer, Qt::LeftButton);
      fare(QEvent::MouseButtonRelease, yer, Qt::NoButton);
      fare(QEvent::MouseButtonDblClick, yer, Qt::LeftButton);
      fare(QEvent::MouseButtonRelease, yer, Qt::NoButton);
    };
    const TasGorunum tas = m->kendi[5];
    surukle(w->kendi(0), w->attas(1));
    QVERIFY(gonderildi);
    QCOMPARE(m->sira, 4);
    QTest::qWait(50);  // whatever is still queued is delivered now
    QVERIFY2(m->eller[4][15].empty(), "a double-click made during the chain drew a tile");
    QVERIFY(m->kendi[27].yazi.empty());
    QCOMPARE(m->kendi[5].yazi, tas.yazi);
    QVERIFY2(m->kendi[19].yazi.empty(), "a key pressed during the chain moved a tile");
    // Input made after the chain works as ever.
    port->bekleyince = nullptr;
    QTest::mouseDClick(pencere(), Qt::LeftButton, {}, yer);
    QVERIFY(!m->eller[4][15].empty());
  }

  void dropOnThePileTriesToFinish() {
    dagit(3);
    surukle(w->kendi(0), w->yertas());
    const auto kutular = port->mesajlar();
    QVERIFY(!kutular.empty());
    QCOMPARE(QString::fromStdString(kutular.back().metin),
             QStringLiteral("Hatalı Dizim Yada El Bitmedi, Dizim Kuralları için Yardıma bakın"));
    QVERIFY(m->oyunda);
  }

  void dropOnTheIndicatorDeclaresIt() {
    dagit(3);
    port->temizle();
    // Give the human the indicator's twin on an empty slot.
    const bool oyunda = m->oyunda;
    m->oyunda = false;
    taskoy(*m, m->kendi[20], m->taslar[static_cast<size_t>(m->gostergeno)]);
    m->oyunda = oyunda;
    m->gostergebende = true;
    w->senkronla();
    surukle(w->kendi(20), w->gosterge());
    QVERIFY(m->gostergeyapildi);
    const auto kutular = port->mesajlar();
    QCOMPARE(kutular.size(), size_t{1});
    QCOMPARE(QString::fromStdString(kutular[0].baslik), QStringLiteral("Tovrek_Okey ->  Gösterge Yaptım !"));
  }

  void arrowKeysMoveTheSelectedTile_data() {
    QTest::addColumn<int>("secili");
    QTest::addColumn<int>("tus");
    QTest::addColumn<int>("varis");  // where the selected tile stands afterwards
    QTest::addColumn<int>("yeniSecili");
    QTest::newRow("right into an empty slot") << 14 << int(Qt::Key_Right) << 15 << 15;
    QTest::newRow("down into an empty slot") << 3 << int(Qt::Key_Down) << 17 << 17;
    QTest::newRow("up onto a tile selects it") << 14 << int(Qt::Key_Up) << 14 << 0;
    QTest::newRow("left at the first column") << 0 << int(Qt::Key_Left) << 0 << 0;
  }
  void arrowKeysMoveTheSelectedTile() {
    QFETCH(int, secili);
    QFETCH(int, tus);
    QFETCH(int, varis);
    QFETCH(int, yeniSecili);
    dagit(3);  // slots 0..14 hold the fifteen tiles
    const TasGorunum tas = m->kendi[static_cast<size_t>(secili)];
    uzerineGel(w->kendi(secili));
    // Sent to a rack slot: the window sees the key first.
    QTest::keyClick(w->kendi(secili), static_cast<Qt::Key>(tus));
    QCOMPARE(w->kendi(varis)->gorunum().yazi, tas.yazi);
    QCOMPARE(w->kendi(varis)->gorunum().onrenk, tas.onrenk);
    if (varis != secili) QVERIFY(w->kendi(secili)->gorunum().yazi.empty());
    QCOMPARE(m->secili, yeniSecili);
    QCOMPARE(w->kendi(yeniSecili)->gorunum().arkarenk, SECIM_RENGI);
  }

  // İpucu: before the draw a line on the felt says take or draw; with fifteen tiles the rack
  // highlights the tile an Usta seat would discard. It plays nothing.
  void hintBeforeTheDrawSaysTakeOrDraw() {
    QVERIFY2(!w->ipucuKomutu()->isEnabled(), "no hint outside a hand");
    QTest::keyClick(w.get(), Qt::Key_H);
    QVERIFY(w->masaYazisi()->isHidden());
    dagit(2);  // West has discarded onto attas(4)
    QVERIFY(w->ipucuKomutu()->isEnabled());
    const auto raf = m->kendi;
    const auto el = m->eller[4];
    const UstaGorus g = ustaGorusu(*m, 4);
    const bool alir = ustaAlir(g, tasOku(*m, m->attas[4]));
    QTest::keyClick(w.get(), Qt::Key_H);
    QVERIFY(w->masaYazisi()->isVisible());
    QCOMPARE(w->masaYazisi()->accessibleName(),
             alir ? QStringLiteral("İpucu: soldaki taşı al") : QStringLiteral("İpucu: yerden çek"));
    QCOMPARE(m->eller[4], el);
    for (int s = 0; s < RAF_YUVASI; ++s)
      QCOMPARE(m->kendi[static_cast<size_t>(s)].yazi, raf[static_cast<size_t>(s)].yazi);
    QTest::mouseDClick(pencere(), Qt::LeftButton, {}, merkez(w->yertas()));
    QVERIFY2(w->masaYazisi()->isHidden(), "the line goes with the next action");
  }

  void hintWithFifteenTilesHighlightsTheUstaDiscard() {
    dagit(3);  // the human starts with fifteen tiles
    const UstaKarari k = ustaKarar(ustaGorusu(*m, 4));
    const auto raf = m->kendi;
    w->ipucuKomutu()->trigger();
    const int s = seciliyuva(*m);
    QVERIFY(s >= 0);
    QCOMPARE(kodu(s), std::string(k.el[15]));
    QCOMPARE(w->kendi(s)->gorunum().arkarenk, SECIM_RENGI);
    for (int i = 0; i < RAF_YUVASI; ++i)
      QCOMPARE(m->kendi[static_cast<size_t>(i)].yazi, raf[static_cast<size_t>(i)].yazi);
    QVERIFY2(!m->eller[4][15].empty(), "nothing discarded");
    QCOMPARE(w->masaYazisi()->isVisible(), k.bitis != BitisTuru::Yok);
  }

  void otherKeysAreIgnored() {
    dagit(3);
    const auto raf = m->kendi;
    uzerineGel(w->kendi(14));
    QTest::keyClick(w.get(), Qt::Key_Home);
    QTest::keyClick(w.get(), Qt::Key_F5);
    for (int s = 0; s < RAF_YUVASI; ++s)
      QCOMPARE(m->kendi[static_cast<size_t>(s)].yazi, raf[static_cast<size_t>(s)].yazi);
  }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
