// The three dialogs driven by real key and mouse events, with a recording platform.
// With KELVORA_DIALOG_RESIMLERI set to a folder, every dialog is also saved there as a PNG.

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "table/masa.h"
#include "table/recording_platform.h"
#include "ui/gorunum.h"
#include "ui/hakkinda_dialog.h"
#include "ui/renk_dialog.h"
#include "ui/secenek_dialog.h"

using namespace kelvora;

namespace {

// A colour is red + green * 256 + blue * 65536, so 0x00FFFF is red 255, green 255, blue 0: yellow.
constexpr int32_t SARI_RENK = 0x00FFFF;

/// Saves a picture of a shown dialog when asked to by the environment.
void resim(QWidget& w, const char* ad) {
  // Does nothing when the variable is unset or empty, so a plain test run writes no pictures. A
  // failed save ends this helper and marks the test failed, but the calling test goes on to its
  // next line.
  const QString klasor = qEnvironmentVariable("KELVORA_DIALOG_RESIMLERI");
  if (klasor.isEmpty()) return;
  QCoreApplication::processEvents();
  QVERIFY(w.grab().save(QDir(klasor).filePath(QString::fromLatin1(ad) + ".png")));
}

/// Every caption of a dialog fits its control, and every control lies inside its parent.
void hicbirYaziKesilmez(QWidget& d) {
  // The search is recursive. geometry() is relative to the direct parent, so each widget is held
  // against that parent's rect and not the dialog's.
  for (QWidget* w : d.findChildren<QWidget*>()) {
    const QString ad = w->objectName() + " " + w->metaObject()->className();
    QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(ad));
    auto* l = qobject_cast<QLabel*>(w);
    if (l && l->wordWrap()) {
      // A wrapping label may be narrower than its text on one line, so what counts is the height
      // it needs at its present width.
      QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(l->text()));
    } else if (l || qobject_cast<QAbstractButton*>(w)) {
      QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(ad));
    }
  }
}

/// Runs `adim` on the chooser once it is shown modally.
void secicideYap(std::function<void(Frenk&)> adim) {
  QTimer::singleShot(0, [adim] {
    auto* f = qobject_cast<Frenk*>(QApplication::activeModalWidget());
    QVERIFY2(f, "the chooser is not open");
    adim(*f);
  });
}

}  // namespace

class TestDialogs : public QObject {
  Q_OBJECT

  std::unique_ptr<RecordingPlatform> port;
  std::unique_ptr<Masa> m;

  // Opens the options dialog on `m`. Settings a test wants loaded must be in port->ayarlar before
  // this call. Gives nullptr if the window never shows, so callers check the result before using
  // it.
  std::unique_ptr<Fsecenek> secenekAc() {
    auto d = std::make_unique<Fsecenek>(nullptr, *m);
    d->show();
    if (!QTest::qWaitForWindowExposed(d.get())) return nullptr;
    return d;
  }
  std::unique_ptr<Frenk> seciciAc(int32_t renk) {
    // The chooser takes its starting colour from m->rgbdeger, which must therefore be filled
    // before it is built: 0x00FFFF gives 255, 255, 0.
    for (int k = 0; k < 3; ++k) m->rgbdeger[k] = bileseni(renk, k);
    auto d = std::make_unique<Frenk>(nullptr, *m);
    d->show();
    if (!QTest::qWaitForWindowExposed(d.get())) return nullptr;
    return d;
  }
  // When the click opens a modal dialog, this returns after that dialog has closed, so the lines
  // after it see the outcome.
  void tikla(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

 private slots:
  // Qt Test runs this before each test function and each data row, so stored settings, recorded
  // writes and messages do not carry over.
  void init() {
    port = std::make_unique<RecordingPlatform>();
    m = std::make_unique<Masa>();
    m->port = port.get();
  }

  void optionsLoadFromTheStore() {
    port->ayarlar[{"Isim", "2"}] = "Ayşe";
    port->ayarlar[{"Isim", "3"}] = "<b>x</b>";
    // 16711680 is 255 * 65536, or 0xFF0000: pure blue, expected on swatch 0 below.
    port->ayarlar[{"Renk", "1"}] = "16711680";
    auto d = secenekAc();
    QVERIFY(d);
    resim(*d, "secenekler");
    QCOMPARE(d->windowTitle(), QStringLiteral("Seçenekler"));
    // Name 1 has no stored entry, so its default appears.
    QCOMPARE(d->oyuncuisim(1)->text(), QStringLiteral("Kemso"));
    QCOMPARE(d->oyuncuisim(2)->text(), QStringLiteral("Ayşe"));
    // The stored text has eight characters and the box takes seven, so the last ">" is cut. The
    // rest appears literally, not as markup.
    QCOMPARE(d->oyuncuisim(3)->text(), QStringLiteral("<b>x</b"));
    QCOMPARE(d->kendi(0)->gorunum().onrenk, 0xFF0000);
    QCOMPARE(d->kendi(0)->gorunum().yazi, std::string("12"));
    QCOMPARE(d->kendi(4)->gorunum().arkarenk, 0xFFFFFF);
    // Filling the boxes from the store must not count as a change by the user.
    QVERIFY(!d->kaydet()->isEnabled());
    QVERIFY(d->kapat()->isEnabled());
    QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
  }

  void typingEnablesKaydetUpToSevenCharacters() {
    auto d = secenekAc();
    QVERIFY(d);
    QLineEdit* kutu = d->oyuncuisim(4);
    QTest::keyClicks(kutu, QStringLiteral("x"));
    QVERIFY(d->kaydet()->isEnabled());
    QCOMPARE(kutu->text(), QStringLiteral("Selmox"));
    // "Selmox" has six characters, so "y" still fits, while "z" and "w" are dropped.
    QTest::keyClicks(kutu, QStringLiteral("yzw"));
    QCOMPARE(kutu->text(), QStringLiteral("Selmoxy"));
    QCOMPARE(d->model().isim(4), std::string("Selmoxy"));
  }

  void kaydetSavesAndTheDialogStaysOpen() {
    auto d = secenekAc();
    QVERIFY(d);
    QTest::keyClicks(d->oyuncuisim(1), QStringLiteral("a"));
    tikla(d->kaydet());
    QCOMPARE(port->yazilanlar.size(),
             size_t{12});  // names, colours, the notice mode, the marks switch, Zorluk
    QCOMPARE(port->ayarlar.at({"Isim", "1"}), std::string("Kemsoa"));
    QVERIFY(!d->kaydet()->isEnabled());
    QVERIFY(d->isVisible());
    QVERIFY(port->mesajlar().empty());
  }

  void zorlukStandsBelowTheControlsAndIsSaved() {
    auto d = secenekAc();
    QVERIFY(d);
    QVERIFY2(d->zorluk(Zorluk::Kahvehane)->isChecked(), "the default");
    QVERIFY(!d->zorluk(Zorluk::Usta)->isChecked());
    QCOMPARE(d->zorluk(Zorluk::Usta)->text(), QStringLiteral("Usta"));
    const QWidget* cerceve = d->zorluk(Zorluk::Usta)->parentWidget();
    QCOMPARE(cerceve->property("title").toString(), QStringLiteral("Zorluk"));
    QVERIFY2(cerceve->geometry().top() >= d->kapat()->geometry().bottom(), "below the dialog's own controls");
    QVERIFY(cerceve->geometry().bottom() < d->height());
    QRadioButton* usta = d->zorluk(Zorluk::Usta);
    QTest::mouseClick(usta, Qt::LeftButton, {}, QPoint(usta->height() / 2, usta->height() / 2));
    QVERIFY(d->zorluk(Zorluk::Usta)->isChecked());
    QVERIFY(!d->zorluk(Zorluk::Kahvehane)->isChecked());
    QVERIFY(d->kaydet()->isEnabled());
    tikla(d->kaydet());
    QCOMPARE(port->ayarlar.at({"Oyun", "Zorluk"}), std::string("Usta"));
  }

  void anEmptyNameIsRefused() {
    auto d = secenekAc();
    QVERIFY(d);
    QLineEdit* kutu = d->oyuncuisim(2);
    kutu->selectAll();
    QTest::keyClick(kutu, Qt::Key_Backspace);
    tikla(d->kaydet());
    QCOMPARE(port->mesajlar().size(), size_t{1});
    QCOMPARE(port->mesajlar()[0].metin, std::string("Boş İsim Olmaz"));
    QVERIFY(port->yazilanlar.empty());
    QVERIFY(d->kaydet()->isEnabled());
  }

  void aSwatchRunsTheChooser() {
    auto d = secenekAc();
    QVERIFY(d);
    bool goruldu = false;
    secicideYap([&](Frenk& f) {
      resim(f, "renk_secimi");
      goruldu = true;
      // Swatch 0 starts black, so End on the blue bar alone gives 255 * 65536 = 0xFF0000, the
      // colour checked after the click.
      QTest::keyClick(f.bar(2), Qt::Key_End);  // black + blue 255
      tikla(f.tamam());
    });
    tikla(d->kendi(0));
    QVERIFY(goruldu);
    QCOMPARE(d->kendi(0)->gorunum().onrenk, 0xFF0000);
    QVERIFY(d->kaydet()->isEnabled());
    QVERIFY(port->mesajlar().empty());
  }

  void aColourInUseIsRefusedAndEscapeChoosesNothing() {
    auto d = secenekAc();
    QVERIFY(d);
    secicideYap([&](Frenk& f) {  // red 192 becomes yellow, the colour of swatch 2
      // Both bars go to 255 and blue stays 0, which makes 0x00FFFF, a colour already taken.
      QTest::keyClick(f.bar(0), Qt::Key_End);
      QTest::keyClick(f.bar(1), Qt::Key_End);
      tikla(f.tamam());
    });
    tikla(d->kendi(1));
    QCOMPARE(port->mesajlar().size(), size_t{1});
    QCOMPARE(port->mesajlar()[0].metin, std::string("Bu renk seçili"));
    QCOMPARE(port->mesajlar()[0].simge, 64);
    // After the refusal the swatch keeps its old colour, red 192.
    QCOMPARE(d->kendi(1)->gorunum().onrenk, 192);
    secicideYap([&](Frenk& f) {
      QTest::keyClick(f.bar(1), Qt::Key_End);
      QTest::keyClick(&f, Qt::Key_Escape);
    });
    tikla(d->kendi(4));
    QCOMPARE(d->kendi(4)->gorunum().arkarenk, 0xFFFFFF);
    // Neither the refused colour nor the cancelled chooser counts as a change.
    QVERIFY(!d->kaydet()->isEnabled());
  }

  void resetShowsTheDefaults() {
    // 8421504 is 0x808080, a grey background. Swatch 2 must show it first, or the white found
    // after the reset would prove nothing.
    port->ayarlar[{"Renk", "5"}] = "8421504";
    auto d = secenekAc();
    QVERIFY(d);
    QCOMPARE(d->kendi(2)->gorunum().arkarenk, 0x808080);
    tikla(d->sifirla());
    for (int i = 0; i < 5; ++i) QCOMPARE(d->kendi(i)->gorunum().arkarenk, 0xFFFFFF);
    QCOMPARE(d->kendi(2)->gorunum().onrenk, SARI_RENK);
    // The reset counts as a change that still has to be saved.
    QVERIFY(d->kaydet()->isEnabled());
  }

  void theRulesAreShownOnly() {
    auto d = secenekAc();
    QVERIFY(d);
    QGroupBox* f = d->kurallar();
    QCOMPARE(f->title(), QStringLiteral("Oyun Kuralları"));
    QCOMPARE(f->toolTip(),
             QStringLiteral("Kendi Oyun Anlayışım Gereği Bu Kısım Böyle Kalacak ! İyi Eğlenceler :)))))"));
    const auto cocuklar = f->findChildren<QWidget*>();
    // Without a lower bound the loop below would pass on an empty group.
    QVERIFY(cocuklar.size() >= 9);
    for (QWidget* w : cocuklar) QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
    QVERIFY(f->findChild<QCheckBox*>("gostergech")->isChecked());
    QVERIFY(f->findChild<QCheckBox*>("eslich")->isChecked());
    QVERIFY(!f->findChild<QCheckBox*>("renkch")->isChecked());
    QCOMPARE(f->findChild<QLineEdit*>("baslantx")->text(), QStringLiteral("30"));
    QCOMPARE(f->findChild<QLineEdit*>("gostergetx")->text(), QStringLiteral("2"));
    QCOMPARE(f->findChild<QLineEdit*>("dusulentx")->text(), QStringLiteral("4"));
  }

  // Tab reaches every control of the options dialog in reading order, the swatches and the
  // face swatch "Artalan" among them, and each says what it is.
  void tabReachesEveryControlInOrder() {
    auto d = secenekAc();
    QVERIFY(d);
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    QTest::keyClicks(d->oyuncuisim(1), QStringLiteral("a"));  // "Kaydet" enabled: it takes the focus too
    d->oyuncuisim(1)->setFocus();
    const QStringList beklenen = {"oyuncuisim_2", "oyuncuisim_3", "oyuncuisim_4", "kendi_0",  "kendi_1",
                                  "kendi_2",      "kendi_3",      "kendi_4",      "Command2", "bildirim_0",
                                  "gruplarch",    "zorluk_0",     "kapat_0",      "kapat_1",  "oyuncuisim_1"};
    QStringList gorulen;
    for (qsizetype i = 0; i < beklenen.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QWidget* odak = QApplication::focusWidget();
      QVERIFY(odak);
      gorulen << odak->objectName();
      QVERIFY2(!odak->accessibleName().isEmpty() || !odak->property("text").toString().isEmpty(),
               qPrintable(odak->objectName() + " has no name"));
    }
    QCOMPARE(gorulen, beklenen);
    const QStringList adlar = {"1. Renk", "2. Renk", "3. Renk", "4. Renk", "Artalan"};
    for (int i = 0; i < 5; ++i) QCOMPARE(d->kendi(i)->accessibleName(), adlar[i]);
    QCOMPARE(d->oyuncuisim(4)->accessibleName(), QStringLiteral("Kendi İsmim"));
  }

  // Space or Enter on a focused swatch opens the chooser as a click does.
  void aSwatchWorksFromTheKeyboard() {
    auto d = secenekAc();
    QVERIFY(d);
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    d->kendi(1)->setFocus();
    secicideYap([](Frenk& f) {
      QTest::keyClick(f.bar(2), Qt::Key_End);  // blue up to 255
      f.tamam()->click();
    });
    QTest::keyClick(d->kendi(1), Qt::Key_Space);
    QCOMPARE(d->kendi(1)->gorunum().onrenk, 192 + 255 * 65536);
    QVERIFY(d->kaydet()->isEnabled());
    bool acildi = false;
    secicideYap([&acildi](Frenk& f) {
      acildi = true;
      f.reject();
    });
    QTest::keyClick(d->kendi(4), Qt::Key_Return);
    QVERIFY2(acildi, "Enter on Artalan opens the chooser");
    QCOMPARE(d->kendi(4)->gorunum().arkarenk, 0xFFFFFF);
  }

  // "Bildirimler": "Kutu" at first; an arrow key chooses "Masada", and "Kaydet" stores it.
  void theNoticeChoiceIsSaved() {
    auto d = secenekAc();
    QVERIFY(d);
    QCOMPARE(d->bildirim(Bildirim::Kutu)->text(), QStringLiteral("Kutu"));
    QCOMPARE(d->bildirim(Bildirim::Masada)->text(), QStringLiteral("Masada"));
    QCOMPARE(d->findChild<QGroupBox*>("bildirimler")->title(), QStringLiteral("Bildirimler"));
    QVERIFY(d->bildirim(Bildirim::Kutu)->isChecked());
    QVERIFY(!d->kaydet()->isEnabled());
    d->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(d.get()));
    d->bildirim(Bildirim::Kutu)->setFocus();
    QTest::keyClick(d->bildirim(Bildirim::Kutu), Qt::Key_Right);
    QVERIFY(d->bildirim(Bildirim::Masada)->isChecked());
    QVERIFY(d->kaydet()->isEnabled());
    tikla(d->kaydet());
    QCOMPARE(port->ayarlar.at({"Pencere", "Bildirim"}), std::string("Masada"));
    auto yeni = secenekAc();
    QVERIFY2(yeni->bildirim(Bildirim::Masada)->isChecked(), "the next opening shows what is stored");
  }

  // The typed "q" leaves an unsaved change, so both ways out are shown to discard it without a
  // write or a question answered.
  void escapeAndKapatCloseWithoutSaving() {
    for (const bool kacis : {true, false}) {
      auto d = secenekAc();
      QVERIFY(d);
      QTest::keyClicks(d->oyuncuisim(3), QStringLiteral("q"));
      if (kacis)
        QTest::keyClick(d->oyuncuisim(3), Qt::Key_Escape);
      else
        tikla(d->kapat());
      QVERIFY(!d->isVisible());
      QCOMPARE(d->result(), int(QDialog::Rejected));
      QVERIFY(port->yazilanlar.empty());
    }
  }

  void enterInANameBoxSavesNothing() {
    auto d = secenekAc();
    QVERIFY(d);
    QTest::keyClicks(d->oyuncuisim(3), QStringLiteral("q"));
    // A line edit passes Return on to its dialog, where Qt would press a default button. The
    // dialog staying open with no writes shows that neither closing nor saving is triggered.
    QTest::keyClick(d->oyuncuisim(3), Qt::Key_Return);
    QVERIFY(d->isVisible());
    QVERIFY(port->yazilanlar.empty());
  }

  void theChooserOpensOnItsColour() {
    auto d = seciciAc(SARI_RENK);
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Renk Seçimi"));
    const QString basliklar[] = {"Kırmızı : 255", "Yeşil : 255", "Mavi : 0"};
    for (int k = 0; k < 3; ++k) {
      QCOMPARE(d->bar(k)->value(), k < 2 ? 255 : 0);
      QCOMPARE(d->baslik(k)->text(), basliklar[k]);
    }
    QCOMPARE(d->onizleme()->palette().color(QPalette::Window), QColor(255, 255, 0));
  }

  void theBarsDriveThePreviewAndTheCaptions() {
    auto d = seciciAc(0);
    QVERIFY(d);
    QCOMPARE(d->onizleme()->palette().color(QPalette::Window), QColor(0, 0, 0));
    QTest::keyClick(d->bar(2), Qt::Key_End);
    QCOMPARE(d->baslik(2)->text(), QStringLiteral("Mavi : 255"));
    QTest::keyClick(d->bar(2), Qt::Key_Home);
    QTest::keyClick(d->bar(2), Qt::Key_PageDown);
    const int mavi = d->bar(2)->value();
    QVERIFY(mavi > 0 && mavi < 255);
    QCOMPARE(d->baslik(2)->text(), QStringLiteral("Mavi : %1").arg(mavi));
    QCOMPARE(d->baslik(0)->text(), QStringLiteral("Kırmızı : 0"));
    QCOMPARE(d->onizleme()->palette().color(QPalette::Window), QColor(0, 0, mavi));
    tikla(d->tamam());
    QVERIFY(!d->isVisible());
    QCOMPARE(m->secrenk, mavi * 65536);
  }

  // The bars are reached with Tab, in their order and on to "Tamam", and move under the
  // keys a slider takes, the arrows as the handle goes (0 at the top); Enter confirms
  // through "Tamam", the default button.
  void theChooserWorksFromTheKeyboard_data() {
    QTest::addColumn<int>("tus");
    QTest::addColumn<int>("yesil");  // green after the key, from 100
    QTest::newRow("down") << int(Qt::Key_Down) << 101;
    QTest::newRow("up") << int(Qt::Key_Up) << 99;
    QTest::newRow("right, as up on a vertical slider") << int(Qt::Key_Right) << 99;
    QTest::newRow("left, as down") << int(Qt::Key_Left) << 101;
    QTest::newRow("page down") << int(Qt::Key_PageDown) << 116;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 84;
    QTest::newRow("end") << int(Qt::Key_End) << 255;
    QTest::newRow("home") << int(Qt::Key_Home) << 0;
  }
  void theChooserWorksFromTheKeyboard() {
    QFETCH(int, tus);
    QFETCH(int, yesil);
    constexpr int GRI = 100 + 100 * 256 + 100 * 65536;
    auto d = seciciAc(GRI);
    QVERIFY(d);
    d->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->bar(0)));
    const auto sekme = [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); };
    const QWidget* sira[] = {d->bar(1), d->bar(2), d->tamam(), d->bar(0), d->bar(1)};
    for (const QWidget* w : sira) {
      sekme();
      QCOMPARE(QApplication::focusWidget(), w);
    }
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(tus));
    QCOMPARE(d->bar(1)->value(), yesil);
    QCOMPARE(d->baslik(1)->text(), QStringLiteral("Yeşil : %1").arg(yesil));
    QCOMPARE(d->onizleme()->palette().color(QPalette::Window), QColor(100, yesil, 100));
    QVERIFY(d->tamam()->isDefault());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(!d->isVisible());
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(m->secrenk, 100 + yesil * 256 + 100 * 65536);
  }

  void theWidestCaptionsStayWhole() {
    // White puts each bar at 255, so each caption carries three digits.
    auto d = seciciAc(0xFFFFFF);
    QVERIFY(d);
    resim(*d, "renk_secimi_beyaz");
    for (int k = 0; k < 3; ++k) {
      QLabel* l = d->baslik(k);
      QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(l->text()));
      QVERIFY2(d->rect().contains(l->geometry()), qPrintable(l->text()));
      if (k > 0) QVERIFY2(!l->geometry().intersects(d->baslik(k - 1)->geometry()), qPrintable(l->text()));
    }
  }

  // The chooser as drawn at the scale the test runs at (ctest runs it at QT_SCALE_FACTOR 1,
  // 2 and 2.5): in the picture each caption's white letters keep a strip of the caption's
  // colour on both sides, and the caption lies whole inside the dialog.
  void theChoosersCaptionsAreWholeInPixels() {
    auto d = seciciAc(0xFFFFFF);  // 255 everywhere: the widest captions
    QVERIFY(d);
    QCoreApplication::processEvents();
    const QImage resim = d->grab().toImage();
    const qreal oran = resim.devicePixelRatio();
    for (int k = 0; k < 3; ++k) {
      QLabel* l = d->baslik(k);
      const QRect tam(qCeil(l->x() * oran), qCeil(l->y() * oran), qFloor(l->width() * oran) - 1,
                      qFloor(l->height() * oran) - 1);
      QVERIFY2(resim.rect().contains(tam), qPrintable(l->text() + " runs past the dialog's edge"));
      const QRect alan = tam.adjusted(1, 1, -1, -1);  // the edges blend with the dialog at a fractional scale
      const QColor zemin = l->palette().color(QPalette::Window);
      int sol = alan.right() + 1, sag = alan.left() - 1;
      for (int y = alan.top(); y <= alan.bottom(); ++y)
        for (int x = alan.left(); x <= alan.right(); ++x) {
          const QColor c = resim.pixelColor(x, y);
          const int fark = qMax(qAbs(c.red() - zemin.red()),
                                qMax(qAbs(c.green() - zemin.green()), qAbs(c.blue() - zemin.blue())));
          if (fark < 60) continue;
          sol = qMin(sol, x);
          sag = qMax(sag, x);
        }
      QVERIFY2(sag > sol, qPrintable(l->text() + ": no letters drawn"));
      QVERIFY2(sol > alan.left() && sag < alan.right(),
               qPrintable(QStringLiteral("%1 at ratio %2: letters from %3 to %4 in %5..%6")
                              .arg(l->text())
                              .arg(oran)
                              .arg(sol)
                              .arg(sag)
                              .arg(alan.left())
                              .arg(alan.right())));
    }
  }

  void escapeAndTheCloseBoxGiveNoColour() {
    for (const bool kacis : {true, false}) {
      auto d = seciciAc(SARI_RENK);
      QVERIFY(d);
      // A leftover value is planted so that the 0 below shows that cancelling clears secrenk
      // rather than leaving it alone.
      m->secrenk = 123;
      QTest::keyClick(d->bar(2), Qt::Key_End);
      if (kacis)
        QTest::keyClick(d->bar(2), Qt::Key_Escape);
      else
        d->close();
      QVERIFY(!d->isVisible());
      QCOMPARE(m->secrenk, 0);
    }
  }

  void noTextIsClipped() {
    port->ayarlar[{"Isim", "1"}] = "WWWWWWW";  // the widest name a box takes
    auto s = secenekAc();
    QVERIFY(s);
    hicbirYaziKesilmez(*s);
    // The helper measures labels and buttons but not the text in line edits, so the name box is
    // measured here.
    QVERIFY(s->oyuncuisim(1)->fontMetrics().horizontalAdvance(s->oyuncuisim(1)->text()) <
            s->oyuncuisim(1)->contentsRect().width());
    auto f = seciciAc(0xFFFFFF);
    QVERIFY(f);
    hicbirYaziKesilmez(*f);
    Frmhak h;
    h.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h));
    hicbirYaziKesilmez(h);
  }

  void theAboutBoxShowsTheProgramsIcon() {
    QVERIFY(!programSimgesi(32).isNull());  // drawn while the program has no icon
    // The icon is set before the box is built, so that the box can pick it up.
    QApplication::setWindowIcon(pencereSimgesi());
    Frmhak d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    resim(d, "hakkinda_simge");
    QCOMPARE(d.picIcon()->pixmap().toImage(), pencereSimgesi().pixmap(32, 32).toImage());
    // The window icon belongs to the application and init() does not reset it, so it is cleared
    // here for the tests that follow.
    QApplication::setWindowIcon(QIcon());
  }

  void theAboutBox() {
    Frmhak d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    resim(d, "hakkinda");
    QCOMPARE(d.windowTitle(), QStringLiteral("Tovrek_Okey Hakkında"));
    QCOMPARE(d.lblTitle()->text(), QStringLiteral("Aralık 2000  Versiyon : 1.0"));
    QCOMPARE(d.lblTitle()->textFormat(), Qt::PlainText);
    QVERIFY(!d.picIcon()->pixmap().isNull());
    QVERIFY(d.cmdOK()->isDefault());
    QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
  }

  void enterAndEscapeCloseTheAboutBox() {
    // Return and the keypad's Enter are separate keys in Qt, so both are tried, each on a new box.
    for (const auto tus : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
      Frmhak d;
      d.show();
      QVERIFY(QTest::qWaitForWindowExposed(&d));
      QTest::keyClick(&d, tus);
      QVERIFY2(!d.isVisible(), qPrintable(QKeySequence(tus).toString()));
    }
  }
};

// Supplies a main() that creates the QApplication the widgets need and runs the private slots.
// Because the Q_OBJECT class lives in a .cpp file, its moc output has to be included after it.
QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
