// Kelvora: the program. Builds the table, the Qt platform and the main window, loads it,
// and runs the game; or, with --screenshot, writes a picture of the window and quits.

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>
#include <QScreen>
#include <cstdio>

#include "flow/akis.h"
#include "table/masa.h"
#include "ui/foyun.h"
#include "ui/gorunum.h"
#include "ui/komut_satiri.h"
#include "ui/qt_platform.h"

namespace {

void ortala(QWidget& w) {
  if (const QScreen* ekran = QGuiApplication::primaryScreen())
    w.move(ekran->availableGeometry().center() - w.rect().center());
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
  QString hata;
  if (!pngYaz(w.grab().toImage(), k.ekranGoruntusu, hata)) {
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
  if (k->olcek) qputenv("QT_SCALE_FACTOR", QByteArray::number(*k->olcek));

  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kelvora"));
  QApplication::setWindowIcon(kelvora::pencereSimgesi());

  kelvora::QtPlatform port({k->bekleMs, k->tohum, !k->ekranGoruntusu.isEmpty()});
  kelvora::Masa m;
  m.port = &port;
  kelvora::Foyun w(m);
  port.pencereyiBagla(&w);
  kelvora::formyukle(m);
  w.senkronla();
  ortala(w);
  w.show();
  if (!k->ekranGoruntusu.isEmpty()) return ekranGoruntusuAl(w, *k);
  return QApplication::exec();
}
