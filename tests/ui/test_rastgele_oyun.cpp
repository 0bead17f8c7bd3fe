// A seeded random player of the real main window. It presses F2, the arrow keys and
// others, moves the pointer, clicks and double-clicks, drags between any two places of
// the window (rack slots, discard spots, pile, indicator, anywhere else), chooses the
// menu commands and answers every message box and dialog they open, as a user would.
// The simulator's invariant checks run at every step the table reports during the
// computer turns, and after every action on the model and on what the widgets show:
// the 106 tiles, nothing lost or doubled, the turn back with the human, the scores
// moved only by deductions.
//
// A failure names the seed, the action and the actions before it. One seed replays with
// KELVORA_RASTGELE_TOHUM=S (and KELVORA_RASTGELE_ADIM=N actions) in the environment, the
// test function randomPlayKeepsTheInvariants and QT_QPA_PLATFORM=offscreen; with
// KELVORA_RASTGELE_IZ=1 every action is printed as it is made.

#include <QAbstractButton>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <QtTest>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "flow/akis.h"
#include "masa_penceresi.h"
#include "sim/denetci.h"
#include "table/masa.h"
#include "ui/foyun.h"
#include "ui/hakkinda_dialog.h"
#include "ui/istatistik_dialog.h"
#include "ui/qt_platform.h"
#include "ui/renk_dialog.h"
#include "ui/secenek_dialog.h"
#include "ui/tas_widget.h"

using namespace kelvora;

namespace {

constexpr int KUYRUK = 30;             ///< actions a failure report lists
constexpr int VARSAYILAN_ADIM = 5000;  ///< actions a seed plays
constexpr int KENAR = 3;               ///< pixels a pointer keeps from a control's edge

/// Places the pointer is sent to, by what the action wants there.
enum class Nokta { DoluYuva, BosYuva, Yuva, Attas1, Attas4, Attas, Yertas, Gosterge, Herhangi };
using Agirlik = std::pair<Nokta, int>;
/// Where a drag starts, where it ends, where a double-click and a plain move go.
constexpr Agirlik KAYNAKLAR[] = {{Nokta::DoluYuva, 60}, {Nokta::Yuva, 10},    {Nokta::Attas, 6},
                                 {Nokta::Yertas, 5},    {Nokta::Gosterge, 4}, {Nokta::Herhangi, 15}};
constexpr Agirlik BIRAKMALAR[] = {{Nokta::BosYuva, 25}, {Nokta::Yuva, 10},   {Nokta::Attas1, 22},
                                  {Nokta::Attas, 8},    {Nokta::Yertas, 10}, {Nokta::Gosterge, 8},
                                  {Nokta::Herhangi, 17}};
constexpr Agirlik CIFT_TIKLAR[] = {{Nokta::Yertas, 30}, {Nokta::Attas4, 25},  {Nokta::Attas, 10},
                                   {Nokta::Yuva, 15},   {Nokta::Gosterge, 5}, {Nokta::Herhangi, 15}};
constexpr Agirlik GEZINTILER[] = {{Nokta::DoluYuva, 50}, {Nokta::Yuva, 15}, {Nokta::Herhangi, 35}};

enum class Eylem { Gez, Surukle, CiftTik, Tik, Ok, F2, BaskaTus, Menu };
constexpr std::pair<Eylem, int> EYLEMLER[] = {
    {Eylem::Gez, 12}, {Eylem::Surukle, 34}, {Eylem::CiftTik, 20}, {Eylem::Tik, 5},
    {Eylem::Ok, 14},  {Eylem::F2, 6},       {Eylem::BaskaTus, 3}, {Eylem::Menu, 6}};
constexpr std::pair<Menu, int> MENULER[] = {{Menu::Dagit, 25},   {Menu::Puan, 20},   {Menu::Istatistik, 5},
                                            {Menu::Secenek, 25}, {Menu::Yardim, 10}, {Menu::Hakkinda, 15}};
constexpr Qt::Key OKLAR[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
constexpr Qt::Key BASKA_TUSLAR[] = {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space, Qt::Key_Home,
                                    Qt::Key_F3,     Qt::Key_F4,     Qt::Key_A,     Qt::Key_Tab};
/// What a name box may be given: plain letters, and the marks a label could misread.
constexpr const char* ISIM_HARFLERI = "KemsoBalnTirvSe *&<>";
constexpr int BOZMA_ONCESI = 40;    ///< actions played before a fault is put in
constexpr int SURUKLERKEN_TUS = 4;  ///< percent of a drag's moves followed by a key
constexpr int SABIRSIZ = 15;        ///< percent of message boxes the table is clicked behind

}  // namespace

/// The simulator's checks hung on the table. A violation is kept, never thrown through
/// Qt's event handlers; only the first one counts.
class Bekci : public Olaylar {
 public:
  const std::string& hata() const { return hata_; }
  void bildir(const std::string& ne) {
    if (hata_.empty()) hata_ = ne;
  }

  // What the run went through.
  int eller = 0, insanAtisi = 0, bilgisayarAtisi = 0, bitisler = 0, kesintiler = 0;

  void dealt(const Masa& m) override {
    ++eller;
    dene([&] { d_.dealt(m); });
  }
  void declared(const Masa& m, int p) override {
    dene([&] { d_.declared(m, p); });
  }
  void took(const Masa& m, int p, const Kod& t) override {
    dene([&] { d_.took(m, p, t); });
  }
  void drew(const Masa& m, int p, const Kod& t) override {
    dene([&] { d_.drew(m, p, t); });
  }
  void arranged(const Masa& m, int p, const std::array<Kod, 16>& once) override {
    dene([&] { d_.arranged(m, p, once); });
  }
  void discarded(const Masa& m, int p, const Kod& t) override {
    ++(p == INSAN ? insanAtisi : bilgisayarAtisi);
    dene([&] { d_.discarded(m, p, t); });
  }
  void finished(const Masa& m, int p, BitisTuru tur, int miktar, const Kod& tas) override {
    ++bitisler;
    dene([&] { d_.finished(m, p, tur, miktar, tas); });
  }
  void pileOut(const Masa& m) override {
    ++kesintiler;
    dene([&] { d_.pileOut(m); });
  }
  void scored(const Masa& m, int ki, int miktar, int a, int b, bool bitti, int kazanan) override {
    dene([&] { d_.scored(m, ki, miktar, a, b, bitti, kazanan); });
  }

  /// After an action: the checks of the human's turn on the model, and the rack's
  /// check on what the widgets show.
  void eylemSonrasi(const Masa& m, const Foyun& w) {
    if (m.oyunda && m.sira != INSAN)
      bildir("the action returned with the turn on seat " + std::to_string(m.sira));
    dene([&] { d_.denetle(m, sim::Denetci::Adim::InsanSirasi, INSAN); });
    if (!m.oyunda || !hata_.empty()) return;
    Masa gorunen = m;
    for (int s = 0; s < RAF_YUVASI; ++s) gorunen.kendi[static_cast<size_t>(s)] = w.kendi(s)->gorunum();
    for (int i = 1; i <= OYUNCU; ++i) gorunen.attas[static_cast<size_t>(i)] = w.attas(i)->gorunum();
    if (auto h = sim::rafHatasi(gorunen); !h.empty()) bildir("the window: " + h);
    if (w.yuzenTas()->isVisible()) bildir("the window: the dragged tile's copy stays on the table");
  }

 private:
  sim::Denetci d_;
  std::string hata_;

  template <class F>
  void dene(F f) {
    if (!hata_.empty()) return;
    try {
      f();
    } catch (const sim::DenetimHatasi& e) {
      hata_ = e.what();
    }
  }
};

/// One seeded run of the window: its own table, platform, settings folder and dice.
class RastgeleOyuncu : public QObject {
  Q_OBJECT
 public:
  /// Called after every action; true when it has broken the table (the fault tests).
  using Bozucu = bool (*)(Masa&, Foyun&);

  explicit RastgeleOyuncu(uint64_t tohum) : tohum_(tohum), zar_(tohum) {
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, klasor_.path());
    port_ = std::make_unique<QtPlatform>(QtPlatformAyari{0, tohum, false, {}});
    m_.port = port_.get();
    m_.olay = &bekci_;
    w_ = test::qtPenceresiAc(*port_, m_);
    hazir_ = QTest::qWaitForWindowExposed(w_.get());
    qApp->installEventFilter(this);
    // The help page is caught, not opened in a viewer.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "belgeAc");
  }
  ~RastgeleOyuncu() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    qApp->removeEventFilter(this);
    w_.reset();
  }

  /// Plays up to `adimSayisi` actions; "" when every check held, else the failure report.
  QString oyna(int adimSayisi, Bozucu bozucu = nullptr) {
    if (!hazir_) return QStringLiteral("the window was never shown");
    // The table as the load leaves it: the checks learn the starting scores here.
    bekci_.eylemSonrasi(m_, *w_);
    if (!bekci_.hata().empty()) return rapor();
    for (adim_ = 1; adim_ <= adimSayisi; ++adim_) {
      eylem();
      QCoreApplication::processEvents();
      if (bozucu && bozulanAdim == 0 && adim_ > BOZMA_ONCESI && bozucu(m_, *w_)) {
        bozulanAdim = adim_;
        kaydet(QStringLiteral("the table broken on purpose"));
      }
      bekci_.eylemSonrasi(m_, *w_);
      if (!bekci_.hata().empty()) return rapor();
    }
    return {};
  }

  const Bekci& bekci() const { return bekci_; }
  const Masa& masa() const { return m_; }
  /// A digest of every action and answer of the run.
  QByteArray iz() const { return iz_.result().toHex(); }
  QString ozet() const {
    return QStringLiteral(
               "seed %1: %2 hands, %3 human and %4 computer discards, %5 finishes, %6 pile ends, "
               "%7 dialogs, %8 help pages")
        .arg(tohum_)
        .arg(bekci_.eller)
        .arg(bekci_.insanAtisi)
        .arg(bekci_.bilgisayarAtisi)
        .arg(bekci_.bitisler)
        .arg(bekci_.kesintiler)
        .arg(diyaloglar)
        .arg(belgeler);
  }

  int bozulanAdim = 0;  ///< the action after which the table was broken, 0 for none
  int diyaloglar = 0;   ///< message boxes and dialogs answered
  int belgeler = 0;     ///< help pages asked for

 public slots:
  void belgeAc(const QUrl& url) {
    ++belgeler;
    kaydet(QStringLiteral("  help page ") + url.fileName());
  }

 protected:
  // Every dialog is answered from inside its own modal loop, as soon as it shows.
  bool eventFilter(QObject* nesne, QEvent* olay) override {
    if (olay->type() == QEvent::Show)
      if (auto* d = qobject_cast<QDialog*>(nesne); d && d->isWindow()) {
        QPointer<QDialog> p(d);
        QTimer::singleShot(0, this, [this, p] {
          if (p && p->isVisible()) yanitla(p);
        });
      }
    return false;
  }

 private:
  struct Yer {
    QPoint nokta;  ///< in the window
    QString ad;
  };

  uint64_t tohum_;
  std::mt19937_64 zar_;
  QTemporaryDir klasor_;
  std::unique_ptr<QtPlatform> port_;
  Masa m_;
  Bekci bekci_;
  std::unique_ptr<Foyun> w_;
  bool hazir_ = false;
  const bool yazdir_ = qEnvironmentVariableIsSet("KELVORA_RASTGELE_IZ");  ///< print every action
  int adim_ = 0;
  std::deque<QString> kuyruk_;
  QCryptographicHash iz_{QCryptographicHash::Sha256};

  // --- dice ---
  int zar(int n) { return std::uniform_int_distribution<int>(0, n - 1)(zar_); }
  bool yuzde(int p) { return zar(100) < p; }
  template <class T>
  T agirlikla(std::span<const std::pair<T, int>> secenekler) {
    int toplam = 0;
    for (const auto& s : secenekler) toplam += s.second;
    int r = zar(toplam);
    for (const auto& s : secenekler) {
      if (r < s.second) return s.first;
      r -= s.second;
    }
    return secenekler.back().first;
  }

  // --- the record ---
  void kaydet(const QString& ne) {
    const QString satir = QStringLiteral("#%1 %2").arg(adim_).arg(ne);
    iz_.addData(satir.toUtf8());
    if (yazdir_) std::fprintf(stderr, "%s\n", qPrintable(satir));
    kuyruk_.push_back(satir);
    if (kuyruk_.size() > KUYRUK) kuyruk_.pop_front();
  }
  QString rapor() const {
    QString r = QStringLiteral("seed %1, action %2: %3\nlast actions:\n")
                    .arg(tohum_)
                    .arg(adim_)
                    .arg(QString::fromStdString(bekci_.hata()));
    for (const QString& k : kuyruk_) r += QStringLiteral("  ") + k + u'\n';
    r += QStringLiteral(
             "replay: QT_QPA_PLATFORM=offscreen KELVORA_RASTGELE_TOHUM=%1 KELVORA_RASTGELE_ADIM=%2 "
             "./test_rastgele_oyun randomPlayKeepsTheInvariants")
             .arg(tohum_)
             .arg(adim_);
    return r;
  }

  // --- places ---
  QWindow* pencere() const { return w_->windowHandle(); }

  /// A point inside the control, clear of its edges, where a hand would put the pointer.
  Yer icinde(QWidget* c) {
    const QRect r = c->rect().adjusted(KENAR, KENAR, -KENAR, -KENAR);
    const QPoint p(r.left() + zar(r.width()), r.top() + zar(r.height()));
    return {c->mapTo(w_.get(), p), c->objectName()};
  }
  Yer herhangi() {
    const QPoint p(zar(w_->width()), zar(w_->height()));
    const QWidget* c = w_->childAt(p);
    return {p, QStringLiteral("%1 (%2,%3)").arg(adi(c ? c : w_.get())).arg(p.x()).arg(p.y())};
  }
  /// A widget's name for the record: its object name, else its class.
  static QString adi(const QWidget* c) {
    return c->objectName().isEmpty() ? QString::fromLatin1(c->metaObject()->className()) : c->objectName();
  }
  /// A rack slot showing a tile (`dolu`) or none; any slot when there is no such one.
  Yer yuva(std::optional<bool> dolu) {
    std::vector<int> uyan;
    for (int s = 0; s < RAF_YUVASI; ++s)
      if (!dolu || m_.kendi[static_cast<size_t>(s)].yazi.empty() != *dolu) uyan.push_back(s);
    const int s =
        uyan.empty() ? zar(RAF_YUVASI) : uyan[static_cast<size_t>(zar(static_cast<int>(uyan.size())))];
    return icinde(w_->kendi(s));
  }
  Yer yer(std::span<const Agirlik> secenekler) {
    switch (agirlikla<Nokta>(secenekler)) {
      case Nokta::DoluYuva:
        return yuva(true);
      case Nokta::BosYuva:
        return yuva(false);
      case Nokta::Yuva:
        return yuva(std::nullopt);
      case Nokta::Attas1:
        return icinde(w_->attas(1));
      case Nokta::Attas4:
        return icinde(w_->attas(4));
      case Nokta::Attas:
        return icinde(w_->attas(1 + zar(OYUNCU)));
      case Nokta::Yertas:
        return icinde(w_->yertas());
      case Nokta::Gosterge:
        return icinde(w_->gosterge());
      case Nokta::Herhangi:
        break;
    }
    return herhangi();
  }

  /// A widget that may hold the focus when a key is pressed: the key preview must catch it anywhere.
  QWidget* odak() {
    switch (zar(3)) {
      case 0:
        return w_->kendi(zar(RAF_YUVASI));
      case 1:
        return w_->masaAlani();
      default:
        return w_.get();
    }
  }

  // --- actions ---
  void eylem() {
    switch (agirlikla<Eylem>(EYLEMLER)) {
      case Eylem::Gez:
        return gez();
      case Eylem::Surukle:
        return surukle();
      case Eylem::CiftTik:
        return tikla(true);
      case Eylem::Tik:
        return tikla(false);
      case Eylem::Ok:
        return tus(OKLAR[zar(static_cast<int>(std::size(OKLAR)))], {}, odak());
      case Eylem::F2:
        // The key code alone counts: a modifier held with it changes nothing.
        return tus(Qt::Key_F2, yuzde(20) ? Qt::ShiftModifier : Qt::NoModifier, odak());
      case Eylem::BaskaTus:
        return tus(BASKA_TUSLAR[zar(static_cast<int>(std::size(BASKA_TUSLAR)))], {}, w_.get());
      case Eylem::Menu:
        return menuSec();
    }
  }

  void gez() {
    const Yer a = yer(GEZINTILER);
    kaydet(QStringLiteral("move to ") + a.ad);
    QTest::mouseMove(pencere(), a.nokta);
  }

  // The pointer comes over the place before the button goes down, as a hand moves it.
  // Now and then a key goes down while the tile is carried: the rack may change under the drag.
  void surukle() {
    const Yer a = yer(KAYNAKLAR), b = yer(BIRAKMALAR);
    kaydet(QStringLiteral("drag %1 -> %2").arg(a.ad, b.ad));
    QTest::mouseMove(pencere(), a.nokta);
    QTest::mousePress(pencere(), Qt::LeftButton, {}, a.nokta);
    const int ara = 1 + zar(3);
    for (int i = 1; i <= ara; ++i) {
      QTest::mouseMove(pencere(), a.nokta + (b.nokta - a.nokta) * i / (ara + 1));
      if (yuzde(SURUKLERKEN_TUS))
        tus(yuzde(80) ? OKLAR[zar(static_cast<int>(std::size(OKLAR)))] : Qt::Key_F2, {}, odak());
    }
    QTest::mouseMove(pencere(), b.nokta);
    QTest::mouseRelease(pencere(), Qt::LeftButton, {}, b.nokta);
  }

  void tikla(bool cift) {
    const Yer a = cift ? yer(CIFT_TIKLAR) : yer(GEZINTILER);
    kaydet((cift ? QStringLiteral("double-click ") : QStringLiteral("click ")) + a.ad);
    QTest::mouseMove(pencere(), a.nokta);
    if (cift)
      QTest::mouseDClick(pencere(), Qt::LeftButton, {}, a.nokta);
    else
      QTest::mouseClick(pencere(), Qt::LeftButton, {}, a.nokta);
  }

  void tus(Qt::Key k, Qt::KeyboardModifiers kip, QWidget* hedef) {
    kaydet(QStringLiteral("key %1 on %2").arg(QKeySequence(k | kip).toString(), adi(hedef)));
    QTest::keyClick(hedef, k, kip);
  }

  // A command is chosen on the menu bar itself, with the mouse.
  void menuSec() {
    QAction* a = w_->menu(agirlikla<Menu>(MENULER));
    kaydet(QStringLiteral("menu %1%2")
               .arg(a->objectName(), a->isEnabled() ? QString() : QStringLiteral(" (disabled)")));
    const QRect r = w_->menuBar()->actionGeometry(a);
    const QPoint p = w_->menuBar()->mapTo(w_.get(), r.center());
    QTest::mouseMove(pencere(), p);
    QTest::mouseClick(pencere(), Qt::LeftButton, {}, p);
  }

  // --- answers ---
  void yanitla(QDialog* d) {
    ++diyaloglar;
    if (auto* k = qobject_cast<QMessageBox*>(d))
      kutuyuKapat(k);
    else if (auto* s = qobject_cast<Fsecenek*>(d))
      secenekleriDene(s);
    else if (auto* r = qobject_cast<Frenk*>(d))
      renkSec(r);
    else if (auto* h = qobject_cast<Frmhak*>(d))
      dugmeyleKapat(h, h->cmdOK(), "about box");
    else if (auto* i = qobject_cast<IstatistikDialog*>(d))
      dugmeyleKapat(i, i->kapat(), "record");
    if (d->isVisible()) {
      bekci_.bildir("the dialog \"" + d->windowTitle().toStdString() + "\" stayed open");
      d->done(QDialog::Rejected);
    }
  }

  // An impatient hand clicks the table and presses F2 first; the box keeps them off the
  // game, which may be in the middle of the computer turns.
  void kutuyuKapat(QMessageBox* k) {
    if (yuzde(SABIRSIZ)) {
      const Yer a = yer(CIFT_TIKLAR);
      kaydet(QStringLiteral("  double-click %1 and F2 behind the box").arg(a.ad));
      QTest::mouseDClick(pencere(), Qt::LeftButton, {}, a.nokta);
      QTest::keyClick(pencere(), Qt::Key_F2);
    }
    QAbstractButton* ok = k->button(QMessageBox::Ok);
    static const char* const yollar[] = {"OK clicked", "Enter", "Escape", "Space on OK"};
    const int yol = zar(ok ? 4 : 3);
    kaydet(
        QStringLiteral("  box [%1] \"%2\": %3").arg(k->windowTitle(), k->text(), QLatin1String(yollar[yol])));
    switch (yol) {
      case 0:
        QTest::mouseClick(ok, Qt::LeftButton);
        break;
      case 1:
        QTest::keyClick(k, Qt::Key_Return);
        break;
      case 2:
        QTest::keyClick(k, Qt::Key_Escape);
        break;
      default:
        QTest::keyClick(ok, Qt::Key_Space);
        break;
    }
  }

  // A few edits, sometimes saved, then "Kapat" or Escape.
  void secenekleriDene(Fsecenek* s) {
    kaydet(QStringLiteral("  options dialog"));
    for (int n = zar(6); n > 0; --n) {
      switch (zar(5)) {
        case 0:
        case 1:
          isimYaz(s);
          break;
        case 2:
          kaydet(QStringLiteral("  Renkleri Sıfırla"));
          QTest::mouseClick(s->sifirla(), Qt::LeftButton);
          break;
        case 3: {
          const int i = zar(KUTU_SAYISI);
          kaydet(QStringLiteral("  swatch %1").arg(i));
          QTest::mouseClick(s->kendi(i), Qt::LeftButton);
          break;
        }
        default:
          kaydet(s->kaydet()->isEnabled() ? QStringLiteral("  Kaydet")
                                          : QStringLiteral("  Kaydet (disabled)"));
          QTest::mouseClick(s->kaydet(), Qt::LeftButton);
          break;
      }
    }
    if (yuzde(60)) {
      kaydet(QStringLiteral("  Kapat"));
      QTest::mouseClick(s->kapat(), Qt::LeftButton);
    } else {
      kaydet(QStringLiteral("  Escape"));
      QTest::keyClick(s, Qt::Key_Escape);
    }
  }

  void isimYaz(Fsecenek* s) {
    const int i = 1 + zar(ISIM_SAYISI);
    QLineEdit* e = s->oyuncuisim(i);
    if (yuzde(25)) {
      kaydet(QStringLiteral("  name %1 emptied").arg(i));
      QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(e, Qt::Key_Backspace);
      return;
    }
    const std::string_view harfler(ISIM_HARFLERI);
    QString yazi;
    for (int n = 1 + zar(3); n > 0; --n)
      yazi += QLatin1Char(harfler[static_cast<size_t>(zar(static_cast<int>(harfler.size())))]);
    kaydet(QStringLiteral("  name %1 += \"%2\"").arg(i).arg(yazi));
    QTest::keyClick(e, Qt::Key_End);
    QTest::keyClicks(e, yazi);
  }

  // The bars moved by their keys, then "Tamam", Escape or the close box.
  void renkSec(Frenk* r) {
    static constexpr Qt::Key tuslar[] = {Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown};
    for (int k = 0; k < BILESEN_SAYISI; ++k)
      if (yuzde(60)) QTest::keyClick(r->bar(k), tuslar[zar(static_cast<int>(std::size(tuslar)))]);
    const int32_t o = r->model().onizleme();
    const QString renk =
        QStringLiteral("rgb(%1,%2,%3)").arg(bileseni(o, 0)).arg(bileseni(o, 1)).arg(bileseni(o, 2));
    switch (zar(4)) {
      case 0:
        kaydet(QStringLiteral("  colour %1, Escape").arg(renk));
        QTest::keyClick(r, Qt::Key_Escape);
        break;
      case 1:
        kaydet(QStringLiteral("  colour %1, close box").arg(renk));
        r->close();
        break;
      default:
        kaydet(QStringLiteral("  colour %1, Tamam").arg(renk));
        QTest::mouseClick(r->tamam(), Qt::LeftButton);
        break;
    }
  }

  /// A dialog with one closing button: the button clicked, Enter or Escape.
  void dugmeyleKapat(QDialog* d, QAbstractButton* dugme, const char* ne) {
    const int yol = zar(3);
    static const char* const yollar[] = {"button", "Enter", "Escape"};
    kaydet(QStringLiteral("  %1: %2").arg(QLatin1String(ne), QLatin1String(yollar[yol])));
    if (yol == 0)
      QTest::mouseClick(dugme, Qt::LeftButton);
    else
      QTest::keyClick(d, yol == 1 ? Qt::Key_Return : Qt::Key_Escape);
  }
};

namespace {

// --- faults put in on purpose: the checks must report each ---

bool bozulabilir(const Masa& m) {
  return m.oyunda && m.sira == INSAN;
}

int doluYuva(const Masa& m) {
  for (int s = 0; s < RAF_YUVASI; ++s)
    if (!m.kendi[static_cast<size_t>(s)].yazi.empty()) return s;
  return -1;
}

struct Ariza {
  const char* ad;
  RastgeleOyuncu::Bozucu boz;
  const char* beklenen;  ///< what the report must say
};

const Ariza ARIZALAR[] = {
    {"a rack slot's view blanked",
     [](Masa& m, Foyun&) {
       const int s = doluYuva(m);
       if (!bozulabilir(m) || s < 0) return false;
       m.kendi[static_cast<size_t>(s)].yazi.clear();
       return true;
     },
     "the rack shows"},
    {"a rack slot's widget blanked",
     [](Masa& m, Foyun& w) {
       const int s = doluYuva(m);
       if (!bozulabilir(m) || s < 0) return false;
       w.kendi(s)->goster(TasGorunum{}, QString());
       return true;
     },
     "the window: the rack shows"},
    {"a tile doubled in a computer hand",
     [](Masa& m, Foyun&) {
       if (!bozulabilir(m)) return false;
       for (int k = 2; k <= EL_TASI; ++k)
         if (m.eller[1][static_cast<size_t>(k)] != m.eller[1][1]) {
           m.eller[1][1] = m.eller[1][static_cast<size_t>(k)];
           return true;
         }
       return false;
     },
     "the indicator, pile, hands and discards hold"},
    {"a pile tile lost",
     [](Masa& m, Foyun&) {
       if (!bozulabilir(m)) return false;
       m.yerdeki[YER_SAYISI] = Kod();
       return true;
     },
     "the undrawn pile"},
    {"the turn taken from the human",
     [](Masa& m, Foyun&) {
       if (!bozulabilir(m)) return false;
       m.sira = 2;
       return true;
     },
     "turn on seat 2"},
    {"East plays in the human's turn",
     [](Masa& m, Foyun&) {
       if (!bozulabilir(m) || !m.eller[INSAN][ONBESINCI].empty()) return false;
       // The turn itself says East: only the order of the seats shows the skip.
       m.sira = 1;
       yerdencek(m, 1);
       return true;
     },
     "(draw by player 1): plays out of turn"},
    {"a side's score changed without a deduction",
     [](Masa& m, Foyun&) {
       if (!bozulabilir(m)) return false;
       --m.puanlar[1][2];
       --m.puanlar[3][2];
       return true;
     },
     "the scores changed outside a deduction"},
};

/// The seed and action count asked for on the environment, else none.
std::optional<std::pair<quint64, int>> tekrar() {
  bool tamam = false;
  const quint64 tohum = qEnvironmentVariable("KELVORA_RASTGELE_TOHUM").toULongLong(&tamam);
  if (!tamam) return std::nullopt;
  const int adim = qEnvironmentVariableIntValue("KELVORA_RASTGELE_ADIM", &tamam);
  return std::pair{tohum, tamam && adim > 0 ? adim : VARSAYILAN_ADIM};
}

QtMessageHandler oncekiYazici = nullptr;

/// The offscreen platform warns of every message box it sizes, and a run shows hundreds.
void sessizUyari(QtMsgType tur, const QMessageLogContext& yer, const QString& metin) {
  if (metin.contains(QLatin1String("does not support propagateSizeHints"))) return;
  oncekiYazici(tur, yer, metin);
}

}  // namespace

class TestRastgeleOyun : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { oncekiYazici = qInstallMessageHandler(sessizUyari); }
  void cleanupTestCase() { qInstallMessageHandler(oncekiYazici); }
  void randomPlayKeepsTheInvariants_data() {
    QTest::addColumn<quint64>("tohum");
    QTest::addColumn<int>("adim");
    if (const auto t = tekrar()) {
      QTest::newRow("replay") << t->first << t->second;
      return;
    }
    for (const quint64 tohum : {1, 2, 3, 4}) QTest::addRow("seed %llu", tohum) << tohum << VARSAYILAN_ADIM;
  }
  void randomPlayKeepsTheInvariants() {
    QFETCH(quint64, tohum);
    QFETCH(int, adim);
    RastgeleOyuncu o(tohum);
    const QString rapor = o.oyna(adim);
    qInfo("%s", qPrintable(o.ozet()));
    // Qt Test cuts long messages: the whole report goes to stderr, its first line to the failure.
    if (!rapor.isEmpty()) std::fprintf(stderr, "%s\n", qPrintable(rapor));
    QVERIFY2(rapor.isEmpty(), qPrintable(rapor.section(u'\n', 0, 0)));
    if (tekrar()) return;
    // The run really played: hands dealt and ended, turns on both sides, dialogs answered.
    const Bekci& b = o.bekci();
    QVERIFY2(b.eller >= 3 && b.bitisler + b.kesintiler >= 2, qPrintable(o.ozet()));
    QVERIFY2(b.insanAtisi >= 20 && b.bilgisayarAtisi >= 20, qPrintable(o.ozet()));
    QVERIFY2(o.diyaloglar >= 20, qPrintable(o.ozet()));
  }

  // The record is what makes a failure replayable: one seed, one run.
  void aSeedReplaysTheSameRun() {
    struct Sonuc {
      QByteArray iz;
      std::array<std::array<Kod, 16>, 5> eller;
      std::array<int, 5> atsayi;
    };
    // One run at a time: each player answers every dialog that shows.
    const auto oyna = [](quint64 tohum) {
      RastgeleOyuncu o(tohum);
      const QString rapor = o.oyna(300);
      return std::pair{rapor, Sonuc{o.iz(), o.masa().eller, o.masa().atsayi}};
    };
    const auto [raporA, a] = oyna(7);
    const auto [raporB, b] = oyna(7);
    const auto [raporC, c] = oyna(8);
    for (const QString& r : {raporA, raporB, raporC})
      QVERIFY2(r.isEmpty(), qPrintable(r.section(u'\n', 0, 0)));
    QCOMPARE(a.iz, b.iz);
    QVERIFY(a.eller == b.eller);
    QVERIFY(a.atsayi == b.atsayi);
    QVERIFY(a.iz != c.iz);
  }

  void aBrokenTableIsReported_data() {
    QTest::addColumn<int>("no");
    for (int i = 0; i < static_cast<int>(std::size(ARIZALAR)); ++i) QTest::newRow(ARIZALAR[i].ad) << i;
  }
  void aBrokenTableIsReported() {
    QFETCH(int, no);
    const Ariza& ariza = ARIZALAR[no];
    constexpr quint64 TOHUM = 1;
    RastgeleOyuncu o(TOHUM);
    const QString rapor = o.oyna(VARSAYILAN_ADIM, ariza.boz);
    QVERIFY2(o.bozulanAdim > 0, "the run never reached a hand to break");
    QVERIFY2(rapor.startsWith(QStringLiteral("seed %1, action %2: ").arg(TOHUM).arg(o.bozulanAdim)),
             qPrintable(rapor));
    QVERIFY2(rapor.contains(QLatin1String(ariza.beklenen)), qPrintable(rapor));
    QVERIFY2(rapor.contains(QStringLiteral("#%1 the table broken on purpose").arg(o.bozulanAdim)),
             qPrintable(rapor));
  }
};

QTEST_MAIN(TestRastgeleOyun)
#include "test_rastgele_oyun.moc"
