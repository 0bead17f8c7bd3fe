// Help everywhere: the help page in the game's own window when the desktop cannot open
// it, and the pictures of a prepared rack that the program draws for the page.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include "ui/geometri.h"
#include "ui/qt_platform.h"
#include "ui/yardim_penceresi.h"

using namespace kelvora;

namespace {

const QString SAYFA = QStringLiteral("kelvora_yardim_penceresi_deneme.html");
const QString RESIM = QStringLiteral("kelvora_yardim_penceresi_resim.png");
const QColor MOR(255, 0, 255);

QString yaninda(const QString& ad) {
  return QDir(QCoreApplication::applicationDirPath()).filePath(ad);
}

int sayisi(const QImage& resim, const QRect& alan, const std::function<bool(const QColor&)>& uyar) {
  int n = 0;
  for (int y = alan.top(); y <= alan.bottom(); ++y)
    for (int x = alan.left(); x <= alan.right(); ++x) n += uyar(resim.pixelColor(x, y));
  return n;
}

int yardimPencereleri() {
  int n = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) n += qobject_cast<YardimPenceresi*>(w) != nullptr;
  return n;
}

}  // namespace

class TestYardim : public QObject {
  Q_OBJECT

  /// A page beside the program: its own style sheet, a link down to its end, and a picture there.
  static void sayfaYaz() {
    QFile f(yaninda(SAYFA));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QString govde;
    for (int i = 0; i < 150; ++i) govde += QStringLiteral("<p>Satır %1</p>").arg(i);
    f.write(QStringLiteral("<html><head><title>Deneme Yardım</title>"
                           "<style>body { background-color: #ff00ff; }</style></head><body>"
                           "<p><a href=\"#son\">Sona git</a></p>%1<h2 id=\"son\">Son</h2>"
                           "<p><img src=\"%2\"></p></body></html>")
                .arg(govde, RESIM)
                .toUtf8());
    QImage resim(60, 30, QImage::Format_RGB32);
    resim.fill(MOR);
    QVERIFY(resim.save(yaninda(RESIM)));
  }

 private slots:
  void cleanup() {
    QFile::remove(yaninda(SAYFA));
    QFile::remove(yaninda(RESIM));
    qDeleteAll(QApplication::topLevelWidgets());
  }

  // The game's window appears only when there is a page and the desktop could not open it.
  void theWindowStandsInOnlyForTheDesktop_data() {
    QTest::addColumn<bool>("sayfaVar");
    QTest::addColumn<bool>("masaustuAcar");
    QTest::addColumn<int>("istek");  // times the desktop was asked
    QTest::addColumn<bool>("pencere");
    QTest::newRow("desktop opens it") << true << true << 1 << false;
    QTest::newRow("no viewer on the desktop") << true << false << 1 << true;
    QTest::newRow("no page") << false << false << 0 << false;
  }
  void theWindowStandsInOnlyForTheDesktop() {
    QFETCH(bool, sayfaVar);
    QFETCH(bool, masaustuAcar);
    QFETCH(int, istek);
    QFETCH(bool, pencere);
    if (sayfaVar) sayfaYaz();
    int istenen = 0;
    QtPlatformAyari ayar;
    ayar.belgeAcici = [&](const QUrl& adres) {
      ++istenen;
      return adres == QUrl::fromLocalFile(yaninda(SAYFA)) && masaustuAcar;
    };
    QtPlatform port(ayar);
    port.openDocument(SAYFA.toStdString());
    QCOMPARE(istenen, istek);
    QCOMPARE(port.yardimPenceresi() != nullptr, pencere);
    QCOMPARE(yardimPencereleri(), pencere ? 1 : 0);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
  }

  // The window shows the page itself: its title, its picture, a link inside it that works
  // when clicked; it leaves the game usable (not modal), and a second Yardım brings the
  // same window back.
  void theGamesWindowShowsThePage() {
    sayfaYaz();
    QtPlatformAyari ayar;
    ayar.belgeAcici = [](const QUrl&) { return false; };
    QtPlatform port(ayar);
    port.openDocument(SAYFA.toStdString());
    YardimPenceresi* y = port.yardimPenceresi();
    QVERIFY(y);
    QVERIFY(QTest::qWaitForWindowExposed(y));
    QVERIFY(y->isWindow() && !y->isModal());
    QCOMPARE(y->windowTitle(), QStringLiteral("Deneme Yardım"));
    QCOMPARE(y->verticalScrollBar()->value(), 0);
    // The page's own style sheet, written for web browsers, is not applied.
    const QImage once = y->viewport()->grab().toImage();
    QVERIFY(sayisi(once, once.rect(), [](const QColor& c) { return c == MOR; }) == 0);

    const QTextCursor bag = y->document()->find(QStringLiteral("Sona git"));
    QVERIFY(!bag.isNull());
    QTextCursor ic(y->document());
    ic.setPosition(bag.selectionStart() + 2);
    QTest::mouseClick(y->viewport(), Qt::LeftButton, {}, y->cursorRect(ic).center());
    QTRY_VERIFY(y->verticalScrollBar()->value() > 0);
    const QImage son = y->viewport()->grab().toImage();
    const qreal oran = son.devicePixelRatio();
    const int mor = sayisi(son, son.rect(), [](const QColor& c) { return c == MOR; });
    QVERIFY2(mor >= 60 * 30 * oran * oran * 0.9,
             qPrintable(QStringLiteral("%1 pixels of the picture").arg(mor)));

    y->close();
    port.openDocument(SAYFA.toStdString());
    QCOMPARE(port.yardimPenceresi(), y);
    QVERIFY(y->isVisible());
    QCOMPARE(yardimPencereleri(), 1);
  }

  // The program draws a prepared rack alone: the picture is the wooden rack, with a tile
  // face on each slot given a tile and none on the slots left empty.
  void theProgramDrawsAPreparedRack() {
    QTemporaryDir klasor;
    QVERIFY(klasor.isValid());
    const QString dosya = klasor.filePath(QStringLiteral("raf.png"));
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), klasor.path());  // the default colours
    ortam.remove(QStringLiteral("QT_SCALE_FACTOR"));
    QProcess p;
    p.setProcessEnvironment(ortam);
    p.start(yaninda(QStringLiteral("kelvora")),
            {QStringLiteral("--scale"), QStringLiteral("1"), QStringLiteral("--rack"),
             QStringLiteral("b3 . r13 S"), QStringLiteral("--screenshot"), dosya});
    QVERIFY(p.waitForFinished());
    QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    const QImage resim(dosya);
    QCOMPARE(resim.size(), piksel(RAF_ZEMINI).size());
    const QPoint koke = piksel(RAF_ZEMINI).topLeft();
    const auto beyaz = [](const QColor& c) { return c.red() > 235 && c.green() > 235 && c.blue() > 235; };
    for (int s = 0; s < 5; ++s) {
      const QRect yuva = piksel(rafYuvasi(s)).translated(-koke).adjusted(4, 4, -4, -4);
      const double yuz = static_cast<double>(sayisi(resim, yuva, beyaz)) / (yuva.width() * yuva.height());
      if (s == 1 || s == 4)
        QVERIFY2(yuz == 0, qPrintable(QStringLiteral("empty slot %1 shows a face").arg(s)));
      else
        QVERIFY2(yuz > 0.5, qPrintable(QStringLiteral("slot %1 shows no tile").arg(s)));
    }
  }
};

QTEST_MAIN(TestYardim)
#include "test_yardim.moc"
