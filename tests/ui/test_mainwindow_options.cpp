// The program's command line: read as a parser, and answered by the built program
// without any display.

#include <QCommandLineParser>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "ui/komut_satiri.h"

using namespace kelvora;

// Tests command lines at two levels: tables of arguments go through secenekleriTanit and
// secenekleriOku inside this process, and a smaller set goes to the built binary as a child
// process whose exit code, output and files are checked. Qt Test runs a slot once per row of the
// _data slot with the same name, so the columns, the streamed values and the QFETCH names and
// types must agree. The tests of parsed values share oku, those of the binary share calistir, and
// both start afresh on every call. The child tests need the binary beside the test executable and
// fail without it.
class TestMainWindowOptions : public QObject {
  Q_OBJECT

  static QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/kelvora"); }

  /// Runs the built program with no display at all, or with Qt's offscreen platform.
  static bool calistir(QProcess& p, const QStringList& argumanlar, bool ekransiz) {
    // Returning false makes the caller's QVERIFY fail, and the warning names the path that was
    // looked for.
    if (!QFileInfo(program()).isExecutable()) {
      qWarning("%s is not built", qPrintable(program()));
      return false;
    }
    // The rest of the environment is kept, so library paths and the locale reach the child as they
    // are here.
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: a value inherited from the shell running the tests would give the
    // child a platform, and the test without a display would no longer test that.
    for (const char* ad : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) ortam.remove(QLatin1String(ad));
    // Offscreen lets the child build and draw its window with no screen. Otherwise no platform is
    // named at all.
    if (ekransiz) ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Must come before start, which hands this environment to the child.
    p.setProcessEnvironment(ortam);
    p.start(program(), argumanlar);
    // False after a timeout, a failed start or a crash. A non-zero exit code is still a normal
    // exit and gives true, so callers compare exitCode themselves.
    return p.waitForFinished() && p.exitStatus() == QProcess::NormalExit;
  }

  /// The options of a command line after the program's name.
  static std::optional<KomutSatiri> oku(const QStringList& argumanlar, QString& hata) {
    // A new parser for each call, because QCommandLineParser refuses an option name it already
    // has.
    QCommandLineParser a;
    secenekleriTanit(a);
    // The parser takes the first entry for the program's name. {"--seed", "7"} becomes {"kelvora",
    // "--seed", "7"}; without the extra entry --seed would be skipped and 7 left as a stray
    // argument.
    return secenekleriOku(a, QStringList{"kelvora"} + argumanlar, hata);
  }

 private slots:
  // In rows with gecerli false the columns after it are filled but not compared, since options()
  // returns once it has seen the error text.
  void options_data() {
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<bool>("gecerli");
    QTest::addColumn<double>("olcek");  // 0 when not given
    QTest::addColumn<int>("bekleMs");
    // The rows write -1LL and 7LL because Qt Test checks the type of each value against its
    // column; a plain -1 is an int and would stop the run.
    QTest::addColumn<qlonglong>("tohum");  // -1 when not given
    QTest::addColumn<QString>("dosya");
    QTest::addColumn<bool>("dagit");
    QTest::addColumn<bool>("izle");
    QTest::newRow("defaults") << QStringList{} << true << 0.0 << 150 << -1LL << "" << false << false;
    QTest::newRow("fractional scale")
        << QStringList{"--scale", "2.5"} << true << 2.5 << 150 << -1LL << "" << false << false;
    // The upper end, 4, is itself accepted, and the value may be joined with an equals sign.
    QTest::newRow("scale 4") << QStringList{"--scale=4"} << true << 4.0 << 150 << -1LL << "" << false
                             << false;
    QTest::newRow("scale below 1") << QStringList{"--scale", "0.5"} << false << 0.0 << 0 << -1LL << ""
                                   << false << false;
    QTest::newRow("scale above 4") << QStringList{"--scale", "5"} << false << 0.0 << 0 << -1LL << "" << false
                                   << false;
    QTest::newRow("scale not a number")
        << QStringList{"--scale", "big"} << false << 0.0 << 0 << -1LL << "" << false << false;
    for (const char* olmayan : {"nan", "NaN", "-nan", "inf", "-inf", "infinity", "1e400"})
      QTest::addRow("scale %s", olmayan)
          << QStringList{"--scale", olmayan} << false << 0.0 << 0 << -1LL << "" << false << false;
    // Zero is a real setting and must not fall back to the default of 150.
    QTest::newRow("no pause") << QStringList{"--pause-ms", "0"} << true << 0.0 << 0 << -1LL << "" << false
                              << false;
    QTest::newRow("negative pause") << QStringList{"--pause-ms", "-3"} << false << 0.0 << 0 << -1LL << ""
                                    << false << false;
    // 10000 is the last value accepted; the next row is one above it.
    QTest::newRow("longest pause") << QStringList{"--pause-ms", "10000"} << true << 0.0 << 10000 << -1LL << ""
                                   << false << false;
    QTest::newRow("pause too long") << QStringList{"--pause-ms", "10001"} << false << 0.0 << 0 << -1LL << ""
                                    << false << false;
    // 99999999999 is more than 2147483647, so it must be refused and not wrap into the allowed
    // range.
    QTest::newRow("pause beyond an int")
        << QStringList{"--pause-ms", "99999999999"} << false << 0.0 << 0 << -1LL << "" << false << false;
    // A name given but empty is an error, while leaving the option out is fine.
    QTest::newRow("empty screenshot name")
        << QStringList{"--screenshot", ""} << false << 0.0 << 0 << -1LL << "" << false << false;
    QTest::newRow("empty screenshot name, = form")
        << QStringList{"--screenshot="} << false << 0.0 << 0 << -1LL << "" << false << false;
    QTest::newRow("seed") << QStringList{"--seed", "7"} << true << 0.0 << 150 << 7LL << "" << false << false;
    QTest::newRow("bad seed") << QStringList{"--seed", "x"} << false << 0.0 << 0 << -1LL << "" << false
                              << false;
    // --deal is accepted beside --screenshot; the next row shows it refused alone.
    QTest::newRow("screenshot with deal") << QStringList{"--screenshot", "a.png", "--deal", "--seed", "3"}
                                          << true << 0.0 << 150 << 3LL << "a.png" << true << false;
    QTest::newRow("deal alone") << QStringList{"--deal"} << false << 0.0 << 0 << -1LL << "" << false << false;
    QTest::newRow("unknown option") << QStringList{"--fast"} << false << 0.0 << 0 << -1LL << "" << false
                                    << false;
    QTest::newRow("stray argument") << QStringList{"extra"} << false << 0.0 << 0 << -1LL << "" << false
                                    << false;
    QTest::newRow("scale value missing")
        << QStringList{"--scale"} << false << 0.0 << 0 << -1LL << "" << false << false;
    // After a bare -- the parser treats everything as positional, so --scale and 2 are stray
    // arguments here.
    QTest::newRow("option after --") << QStringList{"--", "--scale", "2"} << false << 0.0 << 0 << -1LL << ""
                                     << false << false;
    // Qt's own options stay Qt's: QApplication reads them from the same command line.
    QTest::newRow("Qt's platform and style")
        << QStringList{"-platform", "offscreen", "-style=fusion", "--seed", "4"} << true << 0.0 << 150 << 4LL
        << "" << false << false;
    // -reverse takes no value and --platform takes xcb. If either were misread, xcb would be left
    // as a stray argument or the --scale 2 behind it would be lost.
    QTest::newRow("Qt's flags, double dash") << QStringList{"-reverse", "--platform", "xcb", "--scale", "2"}
                                             << true << 2.0 << 150 << -1LL << "" << false << false;
    // In the parser's default mode a single dash starts a run of one-letter options, so this row
    // holds only while single-dash words are read as long options.
    QTest::newRow("own option with one dash")
        << QStringList{"-pause-ms", "5"} << true << 0.0 << 5 << -1LL << "" << false << false;
    // --watch: the computer rules play the window's game; a screenshot quits at once, so not both.
    QTest::newRow("watch") << QStringList{"--watch"} << true << 0.0 << 150 << -1LL << "" << false << true;
    QTest::newRow("watch a seed without pauses") << QStringList{"--watch", "--seed", "3", "--pause-ms", "0"}
                                                 << true << 0.0 << 0 << 3LL << "" << false << true;
    QTest::newRow("watch a screenshot") << QStringList{"--watch", "--screenshot", "a.png"} << false << 0.0
                                        << 0 << -1LL << "" << false << false;
    // --watch is a plain switch, so a value attached to it is an error.
    QTest::newRow("watch with a value")
        << QStringList{"--watch=1"} << false << 0.0 << 0 << -1LL << "" << false << false;
  }

  void options() {
    QFETCH(QStringList, argumanlar);
    QFETCH(bool, gecerli);
    QFETCH(double, olcek);
    QFETCH(int, bekleMs);
    QFETCH(qlonglong, tohum);
    QFETCH(QString, dosya);
    QFETCH(bool, dagit);
    QFETCH(bool, izle);
    QString hata;
    const auto k = oku(argumanlar, hata);
    // Comes before any use of k->, because a refused command line leaves k empty.
    QCOMPARE(k.has_value(), gecerli);
    if (!gecerli) {
      QVERIFY(!hata.isEmpty());
      return;
    }
    // Zero can mean "not given" without confusion, as a scale of 0 is below the allowed range and
    // would be refused.
    QCOMPARE(k->olcek.value_or(0.0), olcek);
    QCOMPARE(k->bekleMs, bekleMs);
    QCOMPARE(k->tohum ? static_cast<qlonglong>(*k->tohum) : -1LL, tohum);
    QCOMPARE(k->ekranGoruntusu, dosya);
    QCOMPARE(k->dagit, dagit);
    QCOMPARE(k->izle, izle);
  }

  // --rack fills the rack for a picture of it: only with a screenshot, never after a deal.
  void rackOption_data() {
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<QString>("ilkUc");  // slots 0..2 as read, "." for empty; "" when refused
    // Shared start of the rows that must get past the rule that --rack needs a screenshot.
    const QStringList resim{"--screenshot", "r.png"};
    QTest::newRow("tiles and a gap") << resim + QStringList{"--rack", "b3 . S"} << "b3 . S";
    // Unlike an empty screenshot name, an empty rack is valid and leaves the slots empty.
    QTest::newRow("empty rack") << resim + QStringList{"--rack", ""} << ". . .";
    QTest::newRow("no screenshot") << QStringList{"--rack", "b3"} << "";
    QTest::newRow("after a deal") << resim + QStringList{"--deal", "--rack", "b3"} << "";
    QTest::newRow("not a tile") << resim + QStringList{"--rack", "b3 q9"} << "";
    // 28 dots and then b1 make 29 well-formed entries, so it is the count that gets refused.
    QTest::newRow("29 slots") << resim + QStringList{"--rack", QString(". ").repeated(28) + "b1"} << "";
  }
  void rackOption() {
    QFETCH(QStringList, argumanlar);
    QFETCH(QString, ilkUc);
    QString hata;
    const auto k = oku(argumanlar, hata);
    // No accepted row has an empty ilkUc: even an empty rack is written as ". . .".
    if (ilkUc.isEmpty()) {
      QVERIFY(!k);
      // The message must name --rack, which shows that the refusal came from this option and not
      // from another part of the line.
      QVERIFY2(hata.contains(QStringLiteral("--rack")), qPrintable(hata));
      return;
    }
    QVERIFY2(k && k->raf, qPrintable(hata));
    QStringList okunan;
    // Slots 0 to 2 are turned back into the option's own notation: b3, an empty slot and S join to
    // "b3 . S".
    for (int s = 0; s < 3; ++s) {
      const Kod& kod = (*k->raf)[static_cast<size_t>(s)];
      okunan << (kod.empty() ? QStringLiteral(".") : QString::fromStdString(kod.str()));
    }
    QCOMPARE(okunan.join(u' '), ilkUc);
  }

  void helpListsEveryOption() {
    QCommandLineParser a;
    secenekleriTanit(a);
    const QString yardim = yardimMetni(a, QStringLiteral("kelvora"));
    // A new option has to be added here by hand; nothing compares this list with the parser.
    for (const char* s :
         {"--scale", "--pause-ms", "--seed", "--screenshot", "--deal", "--rack", "--watch", "-h, --help"})
      QVERIFY2(yardim.contains(QLatin1String(s)), s);
    // Qt's help text can carry the marker <executable_name> where the program's name belongs; none
    // may be left in the result.
    QVERIFY2(
        yardim.startsWith(QStringLiteral("Usage: ")) && !yardim.contains(QStringLiteral("<executable_name>")),
        qPrintable(yardim));
    // The word is searched for in the whole text, so an own option's description that uses it
    // would fail here too.
    QVERIFY2(!yardim.contains(QStringLiteral("platform")), "Qt's options are Qt's to describe");
  }

  void helpIsAskedForEvenAmongWrongOptions_data() {
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<bool>("yardim");
    QTest::newRow("--help") << QStringList{"--help"} << true;
    QTest::newRow("-h") << QStringList{"-h"} << true;
    QTest::newRow("with a wrong option") << QStringList{"--fast", "--help"} << true;
    QTest::newRow("not asked") << QStringList{"--seed", "1"} << false;
  }
  void helpIsAskedForEvenAmongWrongOptions() {
    QFETCH(QStringList, argumanlar);
    QFETCH(bool, yardim);
    QCommandLineParser a;
    secenekleriTanit(a);
    QString hata;
    // The result is ignored: --fast makes the reading fail, yet the parser has still seen --help.
    // yardimIstendi looks at the parser, so it has to come after this call.
    secenekleriOku(a, QStringList{"kelvora"} + argumanlar, hata);
    QCOMPARE(yardimIstendi(a), yardim);
  }

  // The built program, started with no display at all: it answers from its command line
  // before any window system is needed.
  void programAnswersWithoutADisplay_data() {
    QTest::addColumn<QStringList>("argumanlar");
    QTest::addColumn<int>("cikis");
    // Compared for rows with exit code 0; hatalar is compared for the others.
    QTest::addColumn<QString>("cikti");    // on stdout
    QTest::addColumn<QString>("hatalar");  // on stderr
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "--screenshot <FILE>"
                            << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "--pause-ms <N>"
                        << "";
    QTest::newRow("help with a scale") << QStringList{"--scale", "2", "--help"} << 0 << "--seed <S>"
                                       << "";
    // This wording is QCommandLineParser's own and names the option without its dashes.
    QTest::newRow("unknown option") << QStringList{"--fast"} << 1 << ""
                                    << "Unknown option 'fast'.";
    QTest::newRow("scale out of range") << QStringList{"--scale", "9"} << 1 << ""
                                        << "--scale wants a number";
    QTest::newRow("scale nan") << QStringList{"--scale", "nan"} << 1 << ""
                               << "--scale wants a number";
    QTest::newRow("pause too long") << QStringList{"--pause-ms", "20000"} << 1 << ""
                                    << "--pause-ms wants a whole number of milliseconds from 0 to 10000.";
    QTest::newRow("empty screenshot name") << QStringList{"--screenshot", ""} << 1 << ""
                                           << "--screenshot wants a file name.";
  }
  void programAnswersWithoutADisplay() {
    QFETCH(QStringList, argumanlar);
    QFETCH(int, cikis);
    QFETCH(QString, cikti);
    QFETCH(QString, hatalar);
    QProcess p;
    // If the program created its GUI application first, Qt would abort for want of a display and
    // calistir would return false.
    QVERIFY(calistir(p, argumanlar, false));
    const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(p.exitCode() == cikis, qPrintable(QStringLiteral("exit %1: %2").arg(p.exitCode()).arg(err)));
    if (cikis == 0) {
      for (const char* s :
           {"--scale <F>", "--pause-ms <N>", "--seed <S>", "--screenshot <FILE>", "--deal", "--help"})
        QVERIFY2(out.contains(QLatin1String(s)), qPrintable(out));
      QVERIFY2(out.contains(cikti), qPrintable(out));
      // The usage line shows the program as it was started, here by its full path.
      QVERIFY2(out.startsWith(QStringLiteral("Usage: ") + program()), qPrintable(out));
    } else {
      // An error leaves stdout empty; the message comes first on stderr and the help after it.
      QVERIFY2(out.isEmpty(), qPrintable(out));
      QVERIFY2(err.startsWith(hatalar), qPrintable(err));
      QVERIFY2(err.contains(QStringLiteral("--screenshot <FILE>")), "the help follows the error");
    }
  }

  // The picture is written whole or not at all: a failed write is an error, leaves no part of
  // a picture behind, and a device is written to, never replaced by a file.
  void screenshotIsWrittenWholeOrNotAtAll_data() {
    QTest::addColumn<QString>("hedef");  // "%1" stands for a fresh temporary folder
    QTest::addColumn<bool>("varOlan");   // a file stands there before
    QTest::addColumn<int>("cikis");
    QTest::newRow("a new file") << "%1/masa.png" << false << 0;
    QTest::newRow("over an older file") << "%1/masa.png" << true << 0;
    // This device opens normally but fails every write for lack of space, so the error appears
    // during the write and not at the opening.
    QTest::newRow("a full device") << "/dev/full" << false << 1;
    QTest::newRow("a missing folder") << "%1/yok/masa.png" << false << 1;
    QTest::newRow("a folder") << "%1" << false << 1;
  }
  void screenshotIsWrittenWholeOrNotAtAll() {
    QFETCH(QString, hedef);
    QFETCH(bool, varOlan);
    QFETCH(int, cikis);
    if (hedef == QLatin1String("/dev/full") && !QFileInfo::exists(hedef)) QSKIP("no /dev/full here");
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    // "/dev/full" has no %1, so arg only warns and returns it unchanged; the temporary folder then
    // stays empty.
    const QString yol = hedef.arg(klasor.path());
    // The three bytes are no picture, so an old file left in place would fail the QImage check.
    // The file is closed at the end of this block, before the child starts.
    if (varOlan) {
      QFile eski(yol);
      QVERIFY(eski.open(QIODevice::WriteOnly));
      eski.write("old");
    }
    QProcess p;
    QVERIFY(calistir(p, {"--pause-ms", "0", "--screenshot", yol}, true));
    const QString err = QString::fromLocal8Bit(p.readAllStandardError());
    QVERIFY2(p.exitCode() == cikis, qPrintable(QStringLiteral("exit %1: %2").arg(p.exitCode()).arg(err)));
    const QStringList kalanlar = QDir(klasor.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    if (cikis == 0) {
      QVERIFY2(!QImage(yol).isNull(), "not a whole picture");
      // The picture must be the one entry, with no temporary file left beside it.
      QCOMPARE(kalanlar, QStringList{"masa.png"});
      return;
    }
    QVERIFY2(err.contains(QStringLiteral("Cannot write ") + yol), qPrintable(err));
    // The failing rows start with an empty folder, so anything listed here was left by the failed
    // write.
    QVERIFY2(kalanlar.isEmpty(), qPrintable(kalanlar.join(u' ')));
    // Saving to a temporary file and renaming it over the target would put an ordinary file in the
    // device's place, given the rights to do so.
    if (yol == QLatin1String("/dev/full"))
      QVERIFY2(!QFileInfo(yol).isFile(), "the device was replaced by a file");
  }
};

// A QCoreApplication is enough: windows are opened in the child process, and QImage needs no GUI
// application.
QTEST_GUILESS_MAIN(TestMainWindowOptions)
#include "test_mainwindow_options.moc"
