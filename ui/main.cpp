// Kelvora: the program. Builds the table, the Qt platform and the main window, loads it,
// and runs the game (with --watch, the computer rules play the human's seat too); or, with
// --screenshot, writes a picture of the window and quits.

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "flow/akis.h"
#include "settings/ayar.h"
#include "table/masa.h"
#include "table/tas.h"
#include "ui/foyun.h"
#include "ui/geometri.h"
#include "ui/gorunum.h"
#include "ui/izleyici.h"
#include "ui/komut_satiri.h"
#include "ui/olcek.h"
#include "ui/qt_platform.h"
#include "ui/yardimci.h"

namespace {

/// What Qt says while it looks for a display is kept back. When it finds none it ends the
/// program with an abort; then one line of ours says why, and the exit status is 1.
QStringList ekranArayisi;
void ekranYoksa(QtMsgType tur, const QMessageLogContext&, const QString& ileti) {
  if (tur != QtFatalMsg) {
    ekranArayisi << ileti;
    return;
  }
  std::fputs("kelvora: no usable display: set DISPLAY to a running X server (or give -platform offscreen).\n",
             stderr);
  std::fflush(stderr);
  std::_Exit(1);
}

/// Runs `kur`, which starts a Qt application, with the fatal end of a missing display caught.
/// What Qt said meanwhile goes to stderr afterwards, as it would have.
template <typename F>
auto ekranlaKur(F kur) {
  ekranArayisi.clear();
  const QtMessageHandler onceki = qInstallMessageHandler(ekranYoksa);
  auto sonuc = kur();
  qInstallMessageHandler(onceki);
  for (const QString& ileti : std::as_const(ekranArayisi)) std::fprintf(stderr, "%s\n", qPrintable(ileti));
  return sonuc;
}

/// The available area of the primary screen, asked of a short-lived application: Qt reads
/// the scale factor once, when the real application starts.
std::optional<QSize> kullanilabilirAlan(int argc, char** argv) {
  std::vector<char*> kopya(argv, argv + argc);  // the probe takes Qt's options out of its copy
  kopya.push_back(nullptr);
  int n = argc;
  return ekranlaKur([&]() -> std::optional<QSize> {
    const QGuiApplication yoklama(n, kopya.data());
    const QScreen* ekran = QGuiApplication::primaryScreen();
    if (!ekran) return std::nullopt;
    return ekran->availableGeometry().size();
  });
}

/// Sets the scale the application will start with: the asked one or one chosen to fit the
/// screen, never one that puts the window outside the screen. A scale set outside, in
/// QT_SCALE_FACTOR, is left alone when none is asked. Returns the scale set.
double olcegiKur(int argc, char** argv, std::optional<double> istenen) {
  if (!istenen && qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
    bool sayi = false;
    const double dis = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&sayi);
    return sayi && dis > 0 ? dis : 1.0;
  }
  qunsetenv("QT_SCALE_FACTOR");
  const auto alan = kullanilabilirAlan(argc, argv);
  if (!alan) {
    if (istenen) qputenv("QT_SCALE_FACTOR", QByteArray::number(*istenen));
    return istenen.value_or(1.0);
  }
  const kelvora::Olcek o =
      kelvora::olcekSec(kelvora::pencereTabani(), kelvora::PENCERE_CERCEVESI, *alan, istenen);
  if (o.kucultuldu)
    std::fprintf(stderr, "--scale %g does not fit the screen (%dx%d available); using %g.\n", *istenen,
                 alan->width(), alan->height(), o.deger);
  qputenv("QT_SCALE_FACTOR", QByteArray::number(o.deger));
  return o.deger;
}

/// The window opens at the size the player left it at, unless a scale was asked; never
/// larger than the screen.
void boyutuGeriYukle(kelvora::Foyun& w, kelvora::Platform& port) {
  const auto b = kelvora::pencereBoyutuOku(port);
  if (!b) return;
  QSize boyut = QSize(b->genislik, b->yukseklik) / w.devicePixelRatioF();
  if (const QScreen* ekran = w.screen())
    boyut = boyut.boundedTo(ekran->availableGeometry().size() - kelvora::PENCERE_CERCEVESI);
  w.resize(boyut.expandedTo(w.minimumSize()));
}

/// Writes a PNG. A file is written beside its place and renamed over it when complete, so a
/// failed write leaves no truncated picture; a device or a pipe is written in place, never
/// replaced by a file. False with the reason when any write fails.
bool pngYaz(const QImage& resim, const QString& yol, QString& hata) {
  const QFileInfo hedef(yol);
  if (hedef.exists() && !hedef.isFile()) {
    QFile aygit(yol);
    const bool yazildi = aygit.open(QIODevice::WriteOnly) && resim.save(&aygit, "PNG") && aygit.flush();
    hata = aygit.errorString();
    return yazildi && aygit.error() == QFileDevice::NoError;
  }
  QSaveFile dosya(yol);
  const bool tamam = dosya.open(QIODevice::WriteOnly) && resim.save(&dosya, "PNG") && dosya.commit();
  hata = dosya.errorString();
  return tamam;
}

int ekranGoruntusuAl(kelvora::Foyun& w, const kelvora::KomutSatiri& k) {
  if (k.dagit) w.tusaBasildi(kelvora::TUS_F2);
  QCoreApplication::processEvents();
  // A prepared rack is pictured alone, wood and all: the help page shows finished racks.
  const QPixmap resim = k.raf ? w.masaAlani()->grab(kelvora::piksel(kelvora::RAF_ZEMINI)) : w.grab();
  QString hata;
  if (!pngYaz(resim.toImage(), k.ekranGoruntusu, hata)) {
    std::fprintf(stderr, "Cannot write %s: %s\n", qPrintable(k.ekranGoruntusu), qPrintable(hata));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The command line is read before QApplication exists: --help and a wrong option are
  // answered without a display, and Qt reads the scale factor once, when it starts.
  const QStringList argumanlar = kelvora::argumanListesi(argc, argv);
  QCommandLineParser ayristirici;
  kelvora::secenekleriTanit(ayristirici);
  QString hata;
  const auto k = kelvora::secenekleriOku(ayristirici, argumanlar, hata);
  if (kelvora::yardimIstendi(ayristirici)) {
    std::fputs(qPrintable(kelvora::yardimMetni(ayristirici, argumanlar.first())), stdout);
    return 0;
  }
  if (!k) {
    std::fprintf(stderr, "%s\n\n%s", qPrintable(hata),
                 qPrintable(kelvora::yardimMetni(ayristirici, argumanlar.first())));
    return 1;
  }
  const double olcek = olcegiKur(argc, argv, k->olcek);

  const auto uygulama = ekranlaKur([&] { return std::make_unique<QApplication>(argc, argv); });
  QApplication::setApplicationName(kelvora::uygulamaAdi());
  QApplication::setWindowIcon(kelvora::pencereSimgesi());
  kelvora::qtTurkcesiniKur();  // without it the game's boxes still say "Tamam"

  kelvora::QtPlatformAyari ayar;
  ayar.bekleMs = k->bekleMs;
  ayar.tohum = k->tohum;
  ayar.mesajlariYanitla = !k->ekranGoruntusu.isEmpty();
  ayar.mesajlariKapat = k->izle;
  kelvora::QtPlatform port(ayar);
  kelvora::Masa m;
  m.port = &port;
  kelvora::Foyun w(m);
  w.enKucukOlcegiKoy(1.0 / olcek);
  port.pencereyiBagla(&w);
  if (!k->olcek) boyutuGeriYukle(w, port);
  kelvora::formyukle(m);
  if (k->raf)
    for (int s = 0; s < kelvora::RAF_YUVASI; ++s)
      kelvora::taskoy(m, m.kendi[static_cast<size_t>(s)], (*k->raf)[static_cast<size_t>(s)].view());
  w.senkronla();
  kelvora::ortala(w, nullptr);
  w.show();
  if (!k->ekranGoruntusu.isEmpty()) return ekranGoruntusuAl(w, *k);
  kelvora::Izleyici izleyici(w, m, k->bekleMs);
  if (k->izle) {
    QObject::connect(&izleyici, &kelvora::Izleyici::hataVerdi, [](const QString& neden) {
      std::fprintf(stderr, "kelvora --watch: %s\n", qPrintable(neden));
      QCoreApplication::exit(1);
    });
    izleyici.basla();
  }
  return QApplication::exec();
}
