// The rack's arranging commands, its marks, the score line and the record, in the real
// main window and dialogs driven by real key and mouse events.

#include <QAction>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>
#include <map>
#include <memory>

#include "flow/akis.h"
#include "masa_penceresi.h"
#include "rack/raf.h"
#include "scoring/puan.h"
#include "settings/istatistik.h"
#include "table/recording_platform.h"
#include "table/tas.h"
#include "ui/foyun.h"
#include "ui/istatistik_dialog.h"
#include "ui/raf_isaretleri.h"
#include "ui/secenek_dialog.h"

using namespace kelvora;

namespace {

std::map<std::string, int> coklu(const std::array<Kod, RAF_YUVASI>& raf) {
  std::map<std::string, int> c;
  for (const Kod& k : raf)
    if (!k.empty()) ++c[k.str()];
  return c;
}

int renkFarki(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

}  // namespace

class TestDizVeKayit : public QObject {
  Q_OBJECT

  std::unique_ptr<RecordingPlatform> port;
  std::unique_ptr<Masa> m;
  std::unique_ptr<Foyun> w;

  void ac(const test::Ayarlar& ayarlar = {}) { test::pencereAc(port, m, w, ayarlar); }
  /// Dealer 3: the human starts, with fifteen tiles.
  void dagit() {
    m->sira = m->dagitan = 3;
    QTest::keyClick(w.get(), Qt::Key_F2);
    QVERIFY(m->oyunda);
  }
  std::array<Kod, RAF_YUVASI> raf() const {
    std::array<Kod, RAF_YUVASI> r{};
    for (int s = 0; s < RAF_YUVASI; ++s) r[s] = gosterilen(*m, w->kendi(s)->gorunum());
    return r;
  }
  /// The rack's marks as painted: the colour at the middle of each group's bar.
  QImage resim() const { return w->masaAlani()->grab().toImage(); }

 private slots:
  void cleanup() {
    w.reset();
    m.reset();
    port.reset();
  }

  void f3AndF4LayTheRackOutAsTheCoreDoes() {
    ac();
    dagit();
    const auto once = raf();
    QTest::keyClick(w.get(), Qt::Key_F3);
    QCOMPARE(raf(), seriDizilis(once, m->okeytas));
    QCOMPARE(coklu(raf()), coklu(once));
    QCOMPARE(m->sira, 4);
    QVERIFY(m->oyunda);
    QTest::keyClick(w.get(), Qt::Key_F4);
    QCOMPARE(raf(), ciftDizilis(once, m->okeytas));
    // The menu's commands do the same.
    w->menu(Menu::SeriDiz)->trigger();
    QCOMPARE(raf(), seriDizilis(once, m->okeytas));
    QVERIFY(port->mesajlar().empty() || m->oyunda);
  }

  // While the computer seats play, the window drops input: F3 and F4 move nothing then, and
  // between hands they move nothing either.
  void theCommandsDoNothingDuringTheComputerTurnsOrOutsideAHand() {
    ac();
    dagit();
    const auto once = raf();
    QVERIFY2(seriDizilis(once, m->okeytas) != once, "a deal that F3 would rearrange");
    w->oynat([&] {
      QTest::keyClick(w.get(), Qt::Key_F3);
      QTest::keyClick(w.get(), Qt::Key_F4);
    });
    QCOMPARE(raf(), once);
    m->oyunda = false;
    w->senkronla();
    QVERIFY(!w->menu(Menu::SeriDiz)->isEnabled());
    QTest::keyClick(w.get(), Qt::Key_F3);
    QCOMPARE(raf(), once);
  }

  void theMarksStandUnderTheGroupsAndOnTheOkeys() {
    ac();
    dagit();
    // A rack with two groups and an okey, laid out by hand.
    const Kod okey = m->okeytas;
    rafiBosalt(*m);
    const std::array<const char*, 6> kodlar = {"b3", "b4", "b5", "r9", "y9", "g9"};
    for (int s = 0; s < 6; ++s) taskoy(*m, m->kendi[s < 3 ? s : s + 15], kodlar[s]);
    taskoy(*m, m->kendi[10], okey.view());
    m->oyunda = true;
    w->senkronla();
    const auto gruplar = w->rafIsaretleri()->gruplar();
    QCOMPARE(gruplar, rafGruplari(raf(), okey));
    QVERIFY(!gruplar.empty());
    QCOMPARE(w->rafIsaretleri()->okeyler(), std::vector<int>{10});
    const QImage r = resim();
    for (const RafGrubu& g : gruplar) {
      const QPointF orta = w->rafIsaretleri()->cubuk(g).center();
      QVERIFY2(renkFarki(r.pixelColor(orta.toPoint()), QColor(GRUP_RENGI)) < 40,
               qPrintable(QStringLiteral("a bar under the group at %1,%2: %3")
                              .arg(orta.x())
                              .arg(orta.y())
                              .arg(r.pixelColor(orta.toPoint()).name())));
    }
    const QPointF yildiz = w->rafIsaretleri()->yildiz(10).center();
    QVERIFY(renkFarki(r.pixelColor(yildiz.toPoint()), QColor(YILDIZ_RENGI)) < 60);
    // A tile that breaks the group takes its bar away.
    kendiBirak(*m, 13, 1);
    w->senkronla();
    QCOMPARE(w->rafIsaretleri()->gruplar().size(), gruplar.size() - 1);
  }

  void theOptionsSwitchTurnsTheMarksOffAndIsKept() {
    ac();
    dagit();
    QVERIFY(m->gruplariGoster);
    QTimer::singleShot(0, this, [this] {
      auto* d = qobject_cast<Fsecenek*>(QApplication::activeModalWidget());
      QVERIFY(d);
      QVERIFY(d->gruplar()->isChecked());
      QVERIFY(!d->kaydet()->isEnabled());
      QTest::mouseClick(d->gruplar(), Qt::LeftButton, {}, QPoint(6, d->gruplar()->height() / 2));
      QVERIFY(!d->gruplar()->isChecked());
      QVERIFY(d->kaydet()->isEnabled());
      QTest::mouseClick(d->kaydet(), Qt::LeftButton);
      QTest::mouseClick(d->kapat(), Qt::LeftButton);
    });
    w->menu(Menu::Secenek)->trigger();
    QCOMPARE(port->ayarlar.at({"Gorunum", "Gruplar"}), std::string("0"));
    QVERIFY(!m->gruplariGoster);
    QVERIFY(w->rafIsaretleri()->gruplar().empty());
    QVERIFY(w->rafIsaretleri()->okeyler().empty());
    const auto saklanan = port->ayarlar;
    ac(saklanan);  // the next run
    QVERIFY(!m->gruplariGoster);
  }

  void theScoreLineShowsBothSidesAndFollowsTheDeductions() {
    ac({{{"Isim", "2"}, "Ali"}});
    QCOMPARE(w->skorSatiri()->text(), QStringLiteral("Kemso-Tirvani 30 · Ali-Selmo 30"));
    puan(*m, 1) = puan(*m, 3) = 26;
    w->senkronla();
    QCOMPARE(w->skorSatiri()->text(), QStringLiteral("Kemso-Tirvani 26 · Ali-Selmo 30"));
    QVERIFY(w->skorSatiri()->isVisible());
    // Out of the way: it covers no tile, no discard spot and no name.
    const QRect yer = w->skorSatiri()->geometry();
    for (int i = 1; i <= 4; ++i) QVERIFY(!yer.intersects(w->attas(i)->geometry()));
    for (int p = 1; p <= 4; ++p) QVERIFY(!yer.intersects(w->isim(p)->geometry()));
    QVERIFY(!yer.intersects(w->ceryertas()->geometry()));
    QVERIFY(w->skorSatiri()->fontMetrics().horizontalAdvance(w->skorSatiri()->text()) <= yer.width());
  }

  void theRecordDialogShowsTheFiguresAndResetsOnlyWhenConfirmed() {
    ac({{{"Istatistik", "Bitis4Okey"}, "3"},
        {{"Istatistik", "El"}, "<script>"},
        {{"Istatistik", "Bitis2Normal"}, "5"}});
    IstatistikKaydi kayit(*port);
    bool soruldu = false, evet = false;
    IstatistikDialog d(w.get(), *m, kayit, [&](QWidget*) {
      soruldu = true;
      return evet;
    });
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QCOMPARE(d.windowTitle(), QStringLiteral("İstatistik"));
    QCOMPARE(d.tablo()->verticalHeaderItem(3)->text(), QStringLiteral("Selmo"));
    QCOMPARE(d.tablo()->item(3, 1)->text(), QStringLiteral("3"));  // okey finishes of the human
    QCOMPARE(d.tablo()->item(1, 3)->text(), QStringLiteral("5"));  // Balno's finishes in all
    QCOMPARE(d.genel()->item(0, 0)->text(), QStringLiteral("0"));  // a hostile value shows as 0
    QVERIFY(d.grafik()->cubuk(2).height() > d.grafik()->cubuk(4).height());
    QCOMPARE(d.grafik()->cubuk(1).height(), 0.0);
    QVERIFY(d.grafik()->accessibleDescription().contains(QStringLiteral("Selmo 3")));
    for (QWidget* c :
         std::initializer_list<QWidget*>{d.tablo(), d.genel(), d.grafik(), d.sifirla(), d.kapat()})
      QVERIFY2(!c->accessibleName().isEmpty() || !c->property("text").toString().isEmpty(),
               qPrintable(c->objectName()));
    // Keyboard: the focus goes round the table, the list, the buttons.
    QVERIFY(d.kapat()->hasFocus());
    QTest::keyClick(&d, Qt::Key_Tab);
    QVERIFY(d.tablo()->hasFocus());
    QTest::keyClick(d.tablo(), Qt::Key_Tab);
    QTest::keyClick(d.genel(), Qt::Key_Tab);
    QVERIFY(d.sifirla()->hasFocus());
    QTest::keyClick(d.sifirla(), Qt::Key_Space);  // answered no
    QVERIFY(soruldu);
    QCOMPARE(kayit.sayilar().bitis[4][1], 3);
    evet = true;
    QTest::keyClick(d.sifirla(), Qt::Key_Space);
    QCOMPARE(kayit.sayilar(), Istatistik{});
    QCOMPARE(d.tablo()->item(3, 1)->text(), QStringLiteral("0"));
    QCOMPARE(port->ayarlar.at({"Istatistik", "Bitis4Okey"}), std::string("0"));
    QTest::keyClick(&d, Qt::Key_Escape);
    QVERIFY(!d.isVisible());
  }
};

QTEST_MAIN(TestDizVeKayit)
#include "test_diz_ve_kayit.moc"
