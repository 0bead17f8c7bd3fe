// The Qt platform: message boxes, the settings file, random numbers, the help page, the
// repaint of the window and the pause.

#include <sys/stat.h>

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QtTest>
#include <vector>

#include "flow/akis.h"
#include "masa_penceresi.h"
#include "settings/ayar.h"
#include "settings/secenek.h"
#include "table/masa.h"
#include "table/recording_platform.h"
#include "table/tas.h"
#include "ui/foyun.h"
#include "ui/qt_platform.h"
#include "ui/tas_widget.h"
#include "ui/yardimci.h"

using namespace kelvora;

/// Catches the URLs the desktop is asked to open.
class BelgeYakalayici : public QObject {
  Q_OBJECT
 public:
  QList<QUrl> acilanlar;
 public slots:
  // setUrlHandler finds this slot by the string "ac", so renaming it still compiles but no URL
  // would arrive.
  void ac(const QUrl& url) { acilanlar << url; }
};

/// A shown window on a QtPlatform, loaded from the settings file.
struct Masasi {
  QtPlatform port;
  Masa m;
  std::unique_ptr<Foyun> w;
  Masasi() {
    m.port = &port;
    w = test::qtPenceresiAc(port, m);
  }
};

class TestMainWindowPlatform : public QObject {
  Q_OBJECT

  QTemporaryDir ayarKlasoru;

  /// Answers the next message box and reports what it showed.
  struct Gorulen {
    QString metin, baslik;
    Qt::TextFormat bicim = Qt::AutoText;
    QMessageBox::Icon simge = QMessageBox::NoIcon;
    QMessageBox::StandardButtons dugmeler;
    bool modal = false;
    QString dugme;  ///< the OK button's text
  };
  static void kutuyuYanitla(Gorulen& g) {
    QTimer::singleShot(0, [&g] {
      auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!kutu) return;
      g = {kutu->text(),
           kutu->windowTitle(),
           kutu->textFormat(),
           kutu->icon(),
           kutu->standardButtons(),
           kutu->isModal(),
           kutu->button(QMessageBox::Ok)->text()};
      kutu->button(QMessageBox::Ok)->click();
    });
  }

  // Has to match the file QtPlatform opens under the redirected path, or the tests would look at a
  // different file.
  QString ayarDosyasi() const { return ayarKlasoru.filePath(QStringLiteral("tovrek_okey.ini")); }

  /// The settings file as a hand would have written it.
  void dosyayaYaz(const QByteArray& icerik) {
    // Closed on return, so the bytes are on disk before a test builds its platform.
    QFile f(ayarDosyasi());
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(icerik), icerik.size());
  }

 private slots:
  void initTestCase() {
    QVERIFY(ayarKlasoru.isValid());
    // setPath affects only QSettings objects created later. It also keeps the tests away from the
    // user's own settings.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarKlasoru.path());
  }
  void init() {
    QFile::remove(ayarDosyasi());
    QDir(ayarDosyasi()).removeRecursively();  // a folder a failed test left in its place
  }

  void messageBoxes_data() {
    QTest::addColumn<int>("bayrak");
    QTest::addColumn<QString>("baslik");
    QTest::addColumn<int>("simge");
    QTest::addColumn<QString>("gorulenBaslik");
    QTest::newRow("error") << 16 << "Tovrek_Oyun" << int(QMessageBox::Critical) << "Tovrek_Oyun";
    QTest::newRow("warning") << 48 << "Tovrek_Okey" << int(QMessageBox::Warning) << "Tovrek_Okey";
    QTest::newRow("information") << 64 << "Tovrek_Okey -> " << int(QMessageBox::Information)
                                 << "Tovrek_Okey -> ";
    QTest::newRow("none, own title") << 0 << "" << int(QMessageBox::NoIcon) << "Kelvora";
  }
  void messageBoxes() {
    QFETCH(int, bayrak);
    QFETCH(QString, baslik);
    QFETCH(int, simge);
    QFETCH(QString, gorulenBaslik);
    QtPlatform port;
    Gorulen g;
    kutuyuYanitla(g);
    port.messageBox("<b>Selmo</b> sol tarafından 5 aldı ! ", static_cast<Simge>(bayrak),
                    baslik.toStdString());
    QCOMPARE(g.metin, QStringLiteral("<b>Selmo</b> sol tarafından 5 aldı ! "));
    QCOMPARE(g.bicim, Qt::PlainText);
    QCOMPARE(int(g.simge), simge);
    QCOMPARE(g.baslik, gorulenBaslik);
    QCOMPARE(g.dugmeler, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(g.modal);
  }

  // Qt's Turkish translation names every standard button; without it Qt says "OK" and the
  // game's boxes name their button themselves.
  void okButtonsReadTamam_data() {
    QTest::addColumn<bool>("ceviriVar");
    QTest::newRow("Qt's translation") << true;
    QTest::newRow("no translation") << false;
  }
  void okButtonsReadTamam() {
    QFETCH(bool, ceviriVar);
    QTemporaryDir bos;
    QVERIFY(bos.isValid());
    QCOMPARE(qtTurkcesiniKur(ceviriVar ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : bos.path()),
             ceviriVar);

    QMessageBox qtKutusu(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("m"), QMessageBox::Ok);
    QCOMPARE(qtKutusu.button(QMessageBox::Ok)->text(),
             ceviriVar ? QStringLiteral("Tamam") : QStringLiteral("OK"));
    QDialogButtonBox qtDugmeleri(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(qtDugmeleri.button(QDialogButtonBox::Cancel)->text(),
             ceviriVar ? QStringLiteral("İptal") : QStringLiteral("Cancel"));

    QtPlatform port;
    Gorulen g;
    kutuyuYanitla(g);
    port.messageBox("Boş İsim Olmaz", SIMGE_UYARI, "Tovrek_Okey");
    QCOMPARE(g.dugme, QStringLiteral("Tamam"));
    QCOMPARE(g.metin, QStringLiteral("Boş İsim Olmaz"));  // the game's text is not translated
  }

  void answeredMessageBoxesDoNotBlock() {
    QtPlatformAyari ayar;
    ayar.mesajlariYanitla = true;
    QtPlatform port(ayar);
    port.messageBox("Oyun Bitti, Kimse Bitemedi, Dök Taşları", SIMGE_HATA, "Tovrek_Oyun");
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  void settingsLiveInThePerUserIniFile() {
    {
      QtPlatform port;
      // The comma and the Turkish letters must survive the trip: an unquoted comma in an ini file
      // separates list items.
      port.writeSetting("Isim", "1", "Çağrı, İş");
      port.writeSetting("Renk", "5", "16777215");
      std::string hata;
      QVERIFY(port.flushSettings(hata));
    }
    QSettings dosya(ayarDosyasi(), QSettings::IniFormat);
    QCOMPARE(dosya.value("Isim/1").toString(), QStringLiteral("Çağrı, İş"));
    QCOMPARE(dosya.value("Renk/5").toString(), QStringLiteral("16777215"));

    // yeni has written nothing itself, so its values come from the saved settings. A missing key
    // gives nullopt, which differs from an empty text.
    QtPlatform yeni;
    QCOMPARE(yeni.readSetting("Isim", "1"), std::optional<std::string>("Çağrı, İş"));
    QCOMPARE(yeni.readSetting("Renk", "5"), std::optional<std::string>("16777215"));
    QVERIFY(!yeni.readSetting("Isim", "2").has_value());
    QVERIFY(!yeni.readSetting("Renk", "1").has_value());
  }

  void handEditedValuesReadAsWritten() {
    // QSettings splits an unquoted value at its commas, so "Kem, so" is read as a list of two, and
    // toString on such a list is empty. readSetting must give back the one text.
    dosyayaYaz("[Isim]\n1=Kem, so\n2=Balno\n");
    QtPlatform port;
    QCOMPARE(port.readSetting("Isim", "1"), std::optional<std::string>("Kem, so"));
    QCOMPARE(port.readSetting("Isim", "2"), std::optional<std::string>("Balno"));
  }

  void aFailedWriteIsReported() {
    // A folder where the file should be: nothing can be written there.
    QVERIFY(QDir().mkpath(ayarDosyasi()));
    QtPlatform port;
    port.writeSetting("Isim", "1", "Kemso");
    std::string hata;
    QVERIFY(!port.flushSettings(hata));
    QCOMPARE(QString::fromStdString(hata), QDir::toNativeSeparators(ayarDosyasi()));
    // Mended, the next save lands although the first one failed.
    QVERIFY(QDir(ayarDosyasi()).removeRecursively());
    // The same port is used again on purpose of the check: QSettings::status keeps the first error
    // it met, so that old error must not decide this save.
    port.writeSetting("Isim", "2", "Balno");
    QVERIFY(port.flushSettings(hata));
    QSettings dosya(ayarDosyasi(), QSettings::IniFormat);
    QCOMPARE(dosya.value("Isim/2").toString(), QStringLiteral("Balno"));
  }

  // Qt's reader finds junk in these files and keeps saying so; the writes land all the same.
  void aMalformedFileIsStillSaved_data() {
    QTest::addColumn<QByteArray>("icerik");
    QTest::newRow("a comment line") << QByteArray("# elle yazildi\n[Isim]\n1=Ali\n");
    QTest::newRow("a bare word") << QByteArray("kelime\n[Isim]\n1=Ali\n");
    QTest::newRow("a section without its bracket") << QByteArray("[Isim\n1=Ali\n");
    QTest::newRow("a sound file") << QByteArray("[Isim]\n1=Ali\n");
  }
  void aMalformedFileIsStillSaved() {
    QFETCH(QByteArray, icerik);
    dosyayaYaz(icerik);
    QtPlatform port;
    // The second round meets a port that has already read and saved the file once, and its value
    // must replace the first.
    for (const char* isim : {"Yeni", "Sonraki"}) {  // every save, not only the first
      port.writeSetting("Isim", "4", isim);
      std::string hata;
      QVERIFY2(port.flushSettings(hata), hata.c_str());
      QCOMPARE(QSettings(ayarDosyasi(), QSettings::IniFormat).value("Isim/4").toString(), QString(isim));
    }
  }

  // The junk hides Qt's own report of the failed write; the file shows it.
  void aMalformedFileThatCannotBeWrittenIsReported() {
    dosyayaYaz("[Isim\n1=Ali\n");
    QtPlatform port;
    // Reading first makes the port load the malformed file while it still exists. The missing
    // bracket does not hide the section, so Ali is found.
    QCOMPARE(port.readSetting("Isim", "1"), std::optional<std::string>("Ali"));
    // The file is then swapped for a folder of the same name, which makes the coming write fail.
    QVERIFY(QFile::remove(ayarDosyasi()));
    QVERIFY(QDir().mkpath(ayarDosyasi()));
    port.writeSetting("Isim", "1", "Veli");
    std::string hata;
    QVERIFY(!port.flushSettings(hata));
  }

  void randomNumbersAreUniformAndSeeded() {
    const auto dizi = [](std::optional<uint64_t> tohum) {
      QtPlatformAyari ayar;
      ayar.tohum = tohum;
      QtPlatform port(ayar);
      std::vector<double> v;
      // Values 0 to 199 come from the first reseed and 200 to 399 from the second; these two
      // stretches are compared below.
      for (int tur = 0; tur < 3; ++tur) {
        port.reseed();
        for (int i = 0; i < 200; ++i) v.push_back(port.random());
      }
      return v;
    };
    // Equal seeds must repeat the whole run, and a different seed or none must give another.
    const auto a = dizi(42), b = dizi(42), c = dizi(43), d = dizi(std::nullopt);
    QVERIFY(a == b);
    QVERIFY(a != c);
    QVERIFY(a != d);
    for (const auto& v : {a, c, d}) {
      for (double x : v) QVERIFY(x >= 0.0 && x < 1.0);
      // Each reseed starts a new stream: the three rounds differ.
      QVERIFY(!std::equal(v.begin(), v.begin() + 200, v.begin() + 200));
    }
  }

  // kelvora --seed S and kelvora-sim --seed S share one generator: the program's start and
  // the deal command give the same hands, and the computer seats the same discards.
  void seededRunPlaysAsTheSimulator() {
    for (uint64_t tohum : {1ull, 5ull, 2024ull}) {
      QtPlatformAyari ayar;
      // No pauses and self-answered boxes let whole hands run without a person at the screen.
      ayar.bekleMs = 0;
      ayar.tohum = tohum;
      ayar.mesajlariYanitla = true;
      QtPlatform qt(ayar);
      RecordingPlatform kayit(tohum);
      Masa a, b;
      a.port = &qt;
      b.port = &kayit;
      // Both tables get the same calls in the same order, because every number drawn moves the
      // generator on; one extra draw on one side would shift all that follows.
      for (Masa* m : {&a, &b}) {
        formyukle(*m);
        for (int el = 0; el < 3; ++el) {
          dagitkomutu(*m);
          // A deal may leave no hand in play, so bitir is called only while oyunda is set.
          if (m->oyunda) bitir(*m);
        }
      }
      QCOMPARE(a.taslar, b.taslar);
      QCOMPARE(a.gostergeno, b.gostergeno);
      QCOMPARE(a.eller, b.eller);
      QCOMPARE(a.atilan, b.atilan);
      QCOMPARE(a.dagitan, b.dagitan);
    }
  }

  void helpPageOpensOnlyWhenItExists() {
    BelgeYakalayici yakalayici;
    // File URLs now go to the catcher, so no browser is started.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &yakalayici, "ac");
    const QString ad = QStringLiteral("kelvora_deneme_yardim.html");
    const QString yol = QDir(QCoreApplication::applicationDirPath()).filePath(ad);
    QtPlatform port;
    // The file does not exist yet, so nothing may be opened. The name is looked up beside the
    // executable, where the test then creates it.
    port.openDocument(ad.toStdString());
    QVERIFY(yakalayici.acilanlar.isEmpty());
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    port.openDocument(ad.toStdString());
    // Tidied before the comparison, since a failing QCOMPARE returns at once and would leave the
    // file and the handler behind.
    QFile::remove(yol);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(yakalayici.acilanlar, QList<QUrl>{QUrl::fromLocalFile(yol)});
  }

  void repaintNowShowsTheModel() {
    QtPlatform port;
    Masa m;
    m.port = &port;
    m.renkler = {0, 0, 192, 0xFFFF, 0xFF00, 0xFFFFFF};
    Foyun w(m);
    port.pencereyiBagla(&w);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    taskoy(m, m.kendi[27], "r7");
    m.pencereBasligi = "Kelvora <> F2 ile Yeni Ele Başlayabilirsin";
    port.repaintNow();
    QCOMPARE(w.kendi(27)->gorunum().yazi, std::string("7"));
    QCOMPARE(w.kendi(27)->accessibleName(), QStringLiteral("kırmızı 7"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Kelvora <> F2 ile Yeni Ele Başlayabilirsin"));
  }

  // "Masada": a take from the left is a line on the felt with the tile drawn small in its
  // colour; no box opens and nothing waits for a click. "Kutu" (the default): the box.
  void aNoticeOnTheFeltNeedsNoClick() {
    dosyayaYaz("[Pencere]\nBildirim=Masada\n");
    Masasi t;
    QVERIFY(QTest::qWaitForWindowExposed(t.w.get()));
    bool kutuAcildi = false;
    QTimer::singleShot(0, [&] {
      if (auto* k = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        kutuAcildi = true;
        k->accept();
      }
    });
    t.port.notice("Kemso sol tarafından 12 aldı ! ", "r12");
    QVERIFY(!kutuAcildi);
    QWidget* yazi = t.w->masaYazisi();
    QVERIFY(yazi->isVisible());
    QCOMPARE(yazi->accessibleName(), QStringLiteral("Kemso sol tarafından 12 aldı ! "));
    const QImage resim = yazi->grab().toImage();
    int kirmizi = 0;  // the small tile's "12", in the palette's red 192
    for (int y = 0; y < resim.height(); ++y)
      for (int x = 0; x < resim.width(); ++x) {
        const QColor c = resim.pixelColor(x, y);
        kirmizi += c.red() > 150 && c.green() < 60 && c.blue() < 60;
      }
    QVERIFY2(kirmizi > 5, "the tile is drawn in its colour");
    t.w->oynat([] {});
    QVERIFY2(!yazi->isVisible(), "the player's next action takes it away");

    dosyayaYaz("[Pencere]\nBildirim=Kutu\n");
    Masasi k;
    Gorulen g;
    kutuyuYanitla(g);
    k.port.notice("Kemso sol tarafından 12 aldı ! ", "r12");
    QCOMPARE(g.metin, QStringLiteral("Kemso sol tarafından 12 aldı ! "));
    QCOMPARE(g.baslik, QStringLiteral("Kelvora"));
    QVERIFY(!k.w->masaYazisi()->isVisible());
  }

  // A score box says who did what in its body too, above the totals; the title stays.
  void aScoreBoxBodyStartsWithTheTitlesWords() {
    QtPlatform port;
    Gorulen g;
    kutuyuYanitla(g);
    port.messageBox("Puanlar : Kemso-Tirvani : 30 <> Balno-Selmo : 26", SIMGE_BILGI,
                    "Tovrek_Okey -> Kemso Bitti !");
    QCOMPARE(g.baslik, QStringLiteral("Tovrek_Okey -> Kemso Bitti !"));
    QCOMPARE(g.metin.split(u'\n').first(), QStringLiteral("Kemso Bitti !"));
    QCOMPARE(g.metin, QStringLiteral("Kemso Bitti !\nPuanlar : Kemso-Tirvani : 30 <> Balno-Selmo : 26"));
  }

  // A box over the table leaves the indicator, the side seats' names and the rack in sight.
  void aBoxHidesNeitherTheIndicatorNorTheRack() {
    Masasi t;
    QVERIFY(QTest::qWaitForWindowExposed(t.w.get()));
    const auto genel = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    QRect kutuYeri;
    QTimer::singleShot(50, [&] {
      auto* k = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(k);
      kutuYeri = k->frameGeometry();
      k->accept();
    });
    t.port.messageBox("Puanlar : Kemso-Tirvani : 28 <> Balno-Selmo : 30", SIMGE_BILGI,
                      "Tovrek_Okey -> Balno Gösterge Yaptı !");
    QVERIFY(!kutuYeri.isEmpty());
    QVERIFY2(!kutuYeri.intersects(genel(t.w->gosterge())), "the indicator shows");
    for (int s = 0; s < RAF_YUVASI; ++s)
      QVERIFY2(!kutuYeri.intersects(genel(t.w->kendi(s))), "the rack shows");
    for (int p : {1, 3}) QVERIFY2(!kutuYeri.intersects(genel(t.w->isim(p))), "the side names show");
  }

  // A FIFO at the settings path would block the first read: the game takes the defaults,
  // and a save says it failed. Nothing is opened, so nothing blocks.
  void aFifoAtTheSettingsPathIsNotOpened() {
    QVERIFY(mkfifo(QFile::encodeName(ayarDosyasi()).constData(), 0600) == 0);
    Masasi t;
    QCOMPARE(t.m.isimler[1], std::string("Kemso"));
    QCOMPARE(t.m.renkler, VARSAYILAN_RENKLER);
    QVERIFY(!t.port.readSetting("Isim", "1").has_value());
    SecenekModel d(t.m);
    d.isimDegisti(1, "Ali");
    Gorulen g;
    kutuyuYanitla(g);
    QVERIFY(!d.kaydet());
    QCOMPARE(g.metin, QStringLiteral("Ayarlar kaydedilemedi: ") + QDir::toNativeSeparators(ayarDosyasi()));
    QVERIFY(d.kaydetAcik());
    QVERIFY(QFileInfo(ayarDosyasi()).exists() && !QFileInfo(ayarDosyasi()).isFile());
    QFile::remove(ayarDosyasi());
  }

  void pauseHandlesNoEvents() {
    QtPlatformAyari ayar;
    ayar.bekleMs = 5;
    QtPlatform port(ayar);
    bool calisti = false;
    // This timer is due at once, so any event handling inside pause would run it.
    QTimer::singleShot(0, [&] { calisti = true; });
    port.pause();
    QVERIFY(!calisti);
    // Once events are handled the timer does fire, which shows it was waiting and not lost.
    QTRY_VERIFY(calisti);
  }
};

// Widgets and message boxes need a full QApplication.
QTEST_MAIN(TestMainWindowPlatform)
#include "test_mainwindow_platform.moc"
