// --watch: the computer rules play the human's seat in the real window. A seeded window
// plays the simulator's game: its trace of whole hands is the simulator's for that seed,
// while the test keeps clicking and pressing keys at it. Escape, or closing the window,
// ends the watch, also when pressed in the middle of a step.

#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <sstream>
#include <string>

#include "flow/akis.h"
#include "masa_penceresi.h"
#include "sim/iz.h"
#include "sim/olay_zinciri.h"
#include "sim/simulasyon.h"
#include "table/masa.h"
#include "ui/foyun.h"
#include "ui/izleyici.h"
#include "ui/qt_platform.h"
#include "ui/tas_widget.h"

using namespace kelvora;

namespace {

constexpr int SURE_MS = 60000;  ///< the longest a few watched hands may take

/// The lines of a trace before the deal of hand `el + 1`: its first `el` hands.
std::string ilkEller(const std::string& iz, int el) {
  const std::string sonraki = "{\"ev\":\"deal\",\"hand\":" + std::to_string(el + 1) + ",";
  const size_t son = iz.find(sonraki);
  return son == std::string::npos ? iz : iz.substr(0, son);
}

/// The simulator's trace of the first `el` hands for a seed. Seat 4's replacement of a
/// refused discard is marked by the simulator alone; the mark goes, the discard stays.
std::string simulatorIzi(uint64_t tohum, int el, bool usta = false) {
  std::ostringstream cikis;
  sim::IzYazici iz(cikis);
  sim::Simulasyon s(tohum);
  if (usta) s.m.usta = {false, true, true, true, true};
  s.izEkle(iz);
  for (int i = 0; i < el; ++i) s.elOyna();
  std::string metin = cikis.str();
  const std::string isaret = ",\"refused\":true";
  for (size_t k; (k = metin.find(isaret)) != std::string::npos;) metin.erase(k, isaret.size());
  return metin;
}

/// Counts the hands that ended, and can press Escape at the window from inside a step.
struct Sonlar : Olaylar {
  Foyun* pencere = nullptr;  ///< set: the next computer discard posts Escape to it
  int biten = 0;

  void discarded(const Masa&, int p, const Kod&) override {
    if (!pencere || p == INSAN) return;
    QCoreApplication::postEvent(pencere, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    pencere = nullptr;
  }
  void finished(const Masa&, int, BitisTuru, int, const Kod&) override { ++biten; }
  void pileOut(const Masa&) override { ++biten; }
};

/// The program as main() builds it with --watch --seed S --pause-ms 0.
struct Izlenen {
  QtPlatform port;
  Masa m;
  std::ostringstream cikis;
  sim::IzYazici iz{cikis};
  Sonlar sonlar;
  sim::OlayZinciri zincir;
  std::unique_ptr<Foyun> w;
  std::unique_ptr<Izleyici> izleyici;

  static QtPlatformAyari ayari(uint64_t tohum) {
    QtPlatformAyari a;
    a.bekleMs = 0;
    a.tohum = tohum;
    a.mesajlariKapat = true;
    return a;
  }

  explicit Izlenen(uint64_t tohum) : port(ayari(tohum)) {
    m.port = &port;
    zincir.ekle(&iz);
    zincir.ekle(&sonlar);
    m.olay = &zincir;
    w = test::qtPenceresiAc(port, m);
    izleyici = std::make_unique<Izleyici>(*w, m, 0);
    izleyici->basla();
  }
};

}  // namespace

class TestIzleyici : public QObject {
  Q_OBJECT
  QTemporaryDir ayarKlasoru;

 private slots:
  void initTestCase() {
    QVERIFY(ayarKlasoru.isValid());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarKlasoru.path());
  }

  void playsTheSimulatorsGame_data() {
    QTest::addColumn<qulonglong>("tohum");
    QTest::addColumn<int>("eller");
    // Seed 41's first hands: seat 4 declares, takes, has a discard refused and finishes on the
    // rack; a computer seat finishes; the pile runs out.
    QTest::newRow("seed 41") << 41ULL << 3;
    QTest::newRow("seed 11, seat 4 finishes twice") << 11ULL << 3;
  }
  void playsTheSimulatorsGame() {
    QFETCH(qulonglong, tohum);
    QFETCH(int, eller);
    Izlenen o(tohum);
    // Input to the window must not reach the watched game.
    QTimer bozan;
    connect(&bozan, &QTimer::timeout, this, [&] {
      QTest::mouseDClick(o.w->yertas(), Qt::LeftButton);
      QTest::mouseDClick(o.w->attas(4), Qt::LeftButton);
      QTest::keyClick(o.w.get(), Qt::Key_F2);
      QTest::keyClick(o.w.get(), Qt::Key_Left);
    });
    bozan.start(3);
    QTRY_VERIFY_WITH_TIMEOUT(o.sonlar.biten >= eller, SURE_MS);
    bozan.stop();
    QVERIFY(o.izleyici->suruyor());
    const std::string pencerede = ilkEller(o.cikis.str(), eller);
    const std::string beklenen = simulatorIzi(tohum, eller);
    QVERIFY2(beklenen.find("{\"ev\":\"finish\",\"player\":4,") != std::string::npos, "seat 4 never finished");
    QCOMPARE(pencerede, beklenen);
  }

  // With "Usta" stored, the watched game is the simulator's with every seat an Usta.
  void followsTheStoredChoice() {
    QSettings ayar(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("tovrek_okey"));
    ayar.setValue(QStringLiteral("Oyun/Zorluk"), QStringLiteral("Usta"));
    ayar.sync();
    constexpr uint64_t TOHUM = 11;
    constexpr int ELLER = 2;
    {
      Izlenen o(TOHUM);
      QVERIFY(o.m.usta[1] && o.m.usta[4]);
      QTRY_VERIFY_WITH_TIMEOUT(o.sonlar.biten >= ELLER, SURE_MS);
      QCOMPARE(ilkEller(o.cikis.str(), ELLER), simulatorIzi(TOHUM, ELLER, true));
    }
    ayar.remove(QStringLiteral("Oyun/Zorluk"));
    ayar.sync();
  }

  void endsWhenAsked_data() {
    QTest::addColumn<QString>("nasil");
    QTest::newRow("Escape between steps") << "escape";
    QTest::newRow("Escape in a step") << "escape in a step";
    QTest::newRow("the window closed") << "close";
  }
  void endsWhenAsked() {
    QFETCH(QString, nasil);
    Izlenen o(41);
    QTRY_VERIFY_WITH_TIMEOUT(o.m.oyunda, SURE_MS);
    if (nasil == QStringLiteral("escape"))
      QTest::keyClick(o.w.get(), Qt::Key_Escape);
    else if (nasil == QStringLiteral("close"))
      o.w->close();
    else
      o.sonlar.pencere = o.w.get();
    QTRY_VERIFY_WITH_TIMEOUT(!o.w->isVisible(), SURE_MS);
    QVERIFY(!o.izleyici->suruyor());
    // The step that was running ran to its end: the turn is back with seat 4, or the hand over.
    QVERIFY(!o.m.oyunda || o.m.sira == INSAN);
    const std::string kalan = o.cikis.str();
    QTest::qWait(100);
    QCOMPARE(o.cikis.str(), kalan);
  }
};

QTEST_MAIN(TestIzleyici)
#include "test_izleyici.moc"
