// The program's command line.

#include <QCommandLineParser>
#include <QtTest>
#include <vector>

#include "ui/komut_satiri.h"

using namespace kelvora;

class TestMainWindowOptions : public QObject {
  Q_OBJECT

 private slots:
  void options_data() {
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<bool>("gecerli");
    QTest::addColumn<double>("olcek");  // 0 when not given
    QTest::addColumn<int>("bekleMs");
    QTest::addColumn<qlonglong>("tohum");  // -1 when not given
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<bool>("dagit");
    QTest::newRow("defaults") << QStringList{} << true << 0.0 << 150 << -1LL << "" << false;
    QTest::newRow("fractional scale")
        << QStringList{"--scale", "2.5"} << true << 2.5 << 150 << -1LL << "" << false;
    QTest::newRow("scale 4") << QStringList{"--scale=4"} << true << 4.0 << 150 << -1LL << "" << false;
    QTest::newRow("scale below 1") << QStringList{"--scale", "0.5"} << false << 0.0 << 0 << -1LL << ""
                                   << false;
    QTest::newRow("scale above 4") << QStringList{"--scale", "5"} << false << 0.0 << 0 << -1LL << "" << false;
    QTest::newRow("scale not a number")
        << QStringList{"--scale", "big"} << false << 0.0 << 0 << -1LL << "" << false;
    QTest::newRow("no pause") << QStringList{"--pause-ms", "0"} << true << 0.0 << 0 << -1LL << "" << false;
    QTest::newRow("negative pause") << QStringList{"--pause-ms", "-3"} << false << 0.0 << 0 << -1LL << ""
                                    << false;
    QTest::newRow("seed") << QStringList{"--seed", "7"} << true << 0.0 << 150 << 7LL << "" << false;
    QTest::newRow("bad seed") << QStringList{"--seed", "x"} << false << 0.0 << 0 << -1LL << "" << false;
    QTest::newRow("screenshot with deal") << QStringList{"--screenshot", "a.png", "--deal", "--seed", "3"}
                                          << true << 0.0 << 150 << 3LL << "a.png" << true;
    QTest::newRow("deal alone") << QStringList{"--deal"} << false << 0.0 << 0 << -1LL << "" << false;
    QTest::newRow("unknown option") << QStringList{"--fast"} << false << 0.0 << 0 << -1LL << "" << false;
    QTest::newRow("stray argument") << QStringList{"extra"} << false << 0.0 << 0 << -1LL << "" << false;
  }
  void options() {
    QFETCH(QStringList, argumanlar);
    QFETCH(bool, gecerli);
    QFETCH(double, olcek);
    QFETCH(int, bekleMs);
    QFETCH(qlonglong, tohum);
    QFETCH(QString, dosya);
    QFETCH(bool, dagit);
    QCommandLineParser a;
    secenekleriTanit(a);
    QString hata;
    const auto k = secenekleriOku(a, QStringList{"kelvora"} + argumanlar, hata);
    QCOMPARE(k.has_value(), gecerli);
    if (!gecerli) {
      QVERIFY(!hata.isEmpty());
      return;
    }
    QCOMPARE(k->olcek.value_or(0.0), olcek);
    QCOMPARE(k->bekleMs, bekleMs);
    QCOMPARE(k->tohum ? static_cast<qlonglong>(*k->tohum) : -1LL, tohum);
    QCOMPARE(k->ekranGoruntusu, dosya);
    QCOMPARE(k->dagit, dagit);
  }

  void helpListsEveryOption() {
    QCommandLineParser a;
    secenekleriTanit(a);
    const QString yardim = a.helpText();
    for (const char* s : {"--scale", "--pause-ms", "--seed", "--screenshot", "--deal", "--help"})
      QVERIFY2(yardim.contains(QLatin1String(s)), s);
  }

  // The scale is read before Qt starts, straight from argv.
  void scaleBeforeQtStarts_data() {
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<double>("olcek");  // 0: none
    QTest::newRow("none") << QStringList{"--seed", "2"} << 0.0;
    QTest::newRow("separate value") << QStringList{"--seed", "2", "--scale", "1.5"} << 1.5;
    QTest::newRow("joined value") << QStringList{"--scale=3"} << 3.0;
    QTest::newRow("out of range") << QStringList{"--scale", "9"} << 0.0;
    QTest::newRow("value missing") << QStringList{"--scale"} << 0.0;
    QTest::newRow("after --") << QStringList{"--", "--scale", "2"} << 0.0;
  }
  void scaleBeforeQtStarts() {
    QFETCH(QStringList, argumanlar);
    QFETCH(double, olcek);
    std::vector<QByteArray> metinler{"kelvora"};
    for (const QString& s : argumanlar) metinler.push_back(s.toLocal8Bit());
    std::vector<const char*> argv;
    for (const auto& m : metinler) argv.push_back(m.constData());
    QCOMPARE(olcekOnOku(static_cast<int>(argv.size()), argv.data()).value_or(0.0), olcek);
  }
};

QTEST_GUILESS_MAIN(TestMainWindowOptions)
#include "test_mainwindow_options.moc"
