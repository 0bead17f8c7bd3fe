// "Kaydet" of the options dialog over the real Qt platform and its settings file:
// a save that lands, and one that cannot be written.

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "settings/ayar.h"
#include "table/masa.h"
#include "ui/qt_platform.h"
#include "ui/secenek_dialog.h"

using namespace kelvora;

class TestDialogKayit : public QObject {
  Q_OBJECT

  QTemporaryDir klasor;

  QString ayarDosyasi() const { return klasor.filePath(QStringLiteral("tovrek_okey.ini")); }

  /// The options menu with the real dialog: the human's name gets "x", then "Kaydet".
  /// Returns whether "Kaydet" was still enabled afterwards.
  bool isimKaydet(Masa& m) {
    bool acik = false;
    secenekmenu(m, [&] {
      Fsecenek d(nullptr, m);
      d.show();
      QTest::keyClicks(d.oyuncuisim(4), QStringLiteral("x"));
      QTest::mouseClick(d.kaydet(), Qt::LeftButton);
      acik = d.kaydet()->isEnabled();
    });
    return acik;
  }

  void yaz(const char* icerik) {
    QFile f(ayarDosyasi());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
  }

 private slots:
  void initTestCase() {
    QVERIFY(klasor.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, klasor.path());
  }
  void init() {
    QFile::remove(ayarDosyasi());
    QDir(ayarDosyasi()).removeRecursively();
  }

  void aSaveLandsInTheFile() {
    Masa m;
    QtPlatform port;
    m.port = &port;
    QVERIFY(!isimKaydet(m));
    QCOMPARE(m.isimler[4], std::string("Selmox"));
    QtPlatform yeni;
    QCOMPARE(yeni.readSetting("Isim", "4"), std::optional<std::string>("Selmox"));
    QCOMPARE(yeni.readSetting("Renk", "3"), std::optional<std::string>("65535"));
  }

  // A hand-edited file Qt reads as malformed: the save lands and no failure is shown.
  void aSaveOverAMalformedFileIsDone() {
    yaz("# elle yazildi\n[Isim]\n1=Çağlayanlar\n");
    Masa m;
    QtPlatform port;
    m.port = &port;
    QStringList kutular;
    QTimer kapatici;  // closes any box the save shows, so that the test cannot hang on it
    connect(&kapatici, &QTimer::timeout, [&] {
      if (auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        kutular << kutu->text();
        kutu->button(QMessageBox::Ok)->click();
      }
    });
    kapatici.start(0);
    QVERIFY2(!isimKaydet(m), "a save that landed disables Kaydet");
    kapatici.stop();
    QCOMPARE(kutular, QStringList{});
    QCOMPARE(m.isimler[4], std::string("Selmox"));
    QtPlatform yeni;
    QCOMPARE(yeni.readSetting("Isim", "4"), std::optional<std::string>("Selmox"));
    // A stored name longer than its box survives a save of another box.
    QCOMPARE(yeni.readSetting("Isim", "1"), std::optional<std::string>("Çağlayanlar"));
  }

  void aFailedSaveIsReportedAndNotShownAsDone() {
    QVERIFY(QDir().mkpath(ayarDosyasi()));  // a folder where the file should be: nothing can be written
    Masa m;
    QtPlatform port;
    m.port = &port;
    QString metin, baslik;
    QMessageBox::Icon simge = QMessageBox::NoIcon;
    QTimer::singleShot(0, [&] {
      auto* kutu = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(kutu);
      metin = kutu->text();
      baslik = kutu->windowTitle();
      simge = kutu->icon();
      kutu->button(QMessageBox::Ok)->click();
    });
    QVERIFY2(isimKaydet(m), "a failed save keeps Kaydet enabled");
    QCOMPARE(metin, QStringLiteral("Ayarlar kaydedilemedi: ") + QDir::toNativeSeparators(ayarDosyasi()));
    QCOMPARE(baslik, QStringLiteral("Tovrek_Okey"));
    QCOMPARE(simge, QMessageBox::Critical);
    QCOMPARE(m.isimler[4], std::string("Selmo"));
    QCOMPARE(m.isim[4].yazi, std::string("Selmo"));
  }
};

QTEST_MAIN(TestDialogKayit)
#include "test_dialog_kayit.moc"
