// The window's scale on a given screen: without --scale the largest step of 0.25 at which
// the whole window fits in 80% of the available area, never below 1 nor above 4; an asked
// scale is kept when the window fits the area, else the largest step below it that fits.
// The expected scales are worked out by hand from the sizes in each row.

#include <QtTest>

#include "ui/olcek.h"

using namespace kelvora;

class TestOlcek : public QObject {
  Q_OBJECT

  // A window of 407 x 353 at scale 1 with a frame of 10 x 40: the height decides on
  // every screen wider than it is tall.
  static constexpr QSize TABAN{407, 353};
  static constexpr QSize CERCEVE{10, 40};

 private slots:
  void scaleFitsTheScreen_data() {
    QTest::addColumn<QSize>("alan");
    QTest::addColumn<double>("istenen");  // 0: no --scale
    QTest::addColumn<double>("olcek");
    QTest::addColumn<bool>("kucultuldu");
    // (800 - 40) / 353 = 2.15 -> 2
    QTest::newRow("1600x1000") << QSize(1600, 1000) << 0.0 << 2.0 << false;
    // (864 - 40) / 353 = 2.33 -> 2.25
    QTest::newRow("1920x1080") << QSize(1920, 1080) << 0.0 << 2.25 << false;
    // (614.4 - 40) / 353 = 1.63 -> 1.5
    QTest::newRow("1366x768") << QSize(1366, 768) << 0.0 << 1.5 << false;
    // 4.78 by height, but no larger than 4
    QTest::newRow("3840x2160") << QSize(3840, 2160) << 0.0 << 4.0 << false;
    // (480 - 40) / 353 = 1.246: 1.25 would overflow 80% by a pixel
    QTest::newRow("800x600") << QSize(800, 600) << 0.0 << 1.0 << false;
    QTest::newRow("640x480, never below 1") << QSize(640, 480) << 0.0 << 1.0 << false;
    // A 2560 x 1600 panel at device pixel ratio 2 offers 1280 x 800 logical pixels.
    QTest::newRow("1280x800 logical, ratio 2") << QSize(1280, 800) << 0.0 << 1.5 << false;
    // By width alone on a tall narrow screen: (614.4 - 10) / 407 = 1.49 -> 1.25
    QTest::newRow("768x1366 portrait") << QSize(768, 1366) << 0.0 << 1.25 << false;

    QTest::newRow("asked 3 on 1600x1000") << QSize(1600, 1000) << 3.0 << 2.5 << true;
    QTest::newRow("asked 4 on 1600x1000") << QSize(1600, 1000) << 4.0 << 2.5 << true;
    QTest::newRow("asked 2.6 fits 1600x1000") << QSize(1600, 1000) << 2.6 << 2.6 << false;
    QTest::newRow("asked 1.25 fits 800x600 whole") << QSize(800, 600) << 1.25 << 1.25 << false;
    QTest::newRow("asked 2 on 800x600") << QSize(800, 600) << 2.0 << 1.5 << true;
    QTest::newRow("asked 2 fits 1366x768") << QSize(1366, 768) << 2.0 << 2.0 << false;
    QTest::newRow("asked 4 on 3840x2160") << QSize(3840, 2160) << 4.0 << 4.0 << false;
    QTest::newRow("asked 1.5 on 640x480") << QSize(640, 480) << 1.5 << 1.0 << true;
  }
  void scaleFitsTheScreen() {
    QFETCH(QSize, alan);
    QFETCH(double, istenen);
    QFETCH(double, olcek);
    QFETCH(bool, kucultuldu);
    const Olcek o = olcekSec(TABAN, CERCEVE, alan, istenen > 0 ? std::optional(istenen) : std::nullopt);
    QCOMPARE(o.deger, olcek);
    QCOMPARE(o.kucultuldu, kucultuldu);
  }

  // The real window's estimate: the table of 6105 x 4935 twips and a menu bar.
  void theWindowAtScaleOneIsTheTableAndItsMenu() {
    const QSize t = pencereTabani();
    QCOMPARE(t.width(), 6105 / 15);
    QVERIFY(t.height() > 4935 / 15 && t.height() < 4935 / 15 + 40);
  }
};

QTEST_APPLESS_MAIN(TestOlcek)
#include "test_olcek.moc"
