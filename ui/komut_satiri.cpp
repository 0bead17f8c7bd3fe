#include "ui/komut_satiri.h"

#include <QCommandLineParser>
#include <cstring>

namespace kelvora {

namespace {

std::optional<double> olcekDegeri(const QString& metin) {
  bool tamam = false;
  const double d = metin.toDouble(&tamam);
  if (!tamam || d < EN_KUCUK_OLCEK || d > EN_BUYUK_OLCEK) return std::nullopt;
  return d;
}

}  // namespace

void secenekleriTanit(QCommandLineParser& a) {
  a.setApplicationDescription(QStringLiteral("Kelvora: Okey against three computer seats."));
  a.addHelpOption();
  a.addOption({QStringLiteral("scale"),
               QStringLiteral("Enlarge the window by F, from 1 to 4 (fractions allowed)."),
               QStringLiteral("F")});
  a.addOption({QStringLiteral("pause-ms"),
               QStringLiteral("Pause N milliseconds after each tile shown during a hand (default %1).")
                   .arg(VARSAYILAN_BEKLEME_MS),
               QStringLiteral("N")});
  a.addOption({QStringLiteral("seed"),
               QStringLiteral("Seed the random numbers with S for a reproducible run."),
               QStringLiteral("S")});
  a.addOption({QStringLiteral("screenshot"),
               QStringLiteral("Write a PNG of the window to FILE and quit; message boxes are answered "
                              "at once and printed to stderr."),
               QStringLiteral("FILE")});
  a.addOption({QStringLiteral("deal"), QStringLiteral("With --screenshot: deal as F2 does first.")});
}

std::optional<KomutSatiri> secenekleriOku(QCommandLineParser& a, const QStringList& argumanlar,
                                          QString& hata) {
  if (!a.parse(argumanlar)) {
    hata = a.errorText();
    return std::nullopt;
  }
  KomutSatiri k;
  if (a.isSet(QStringLiteral("scale"))) {
    k.olcek = olcekDegeri(a.value(QStringLiteral("scale")));
    if (!k.olcek) {
      hata = QStringLiteral("--scale wants a number from 1 to 4.");
      return std::nullopt;
    }
  }
  if (a.isSet(QStringLiteral("pause-ms"))) {
    bool tamam = false;
    k.bekleMs = a.value(QStringLiteral("pause-ms")).toInt(&tamam);
    if (!tamam || k.bekleMs < 0) {
      hata = QStringLiteral("--pause-ms wants a whole number of milliseconds, 0 or more.");
      return std::nullopt;
    }
  }
  if (a.isSet(QStringLiteral("seed"))) {
    bool tamam = false;
    k.tohum = a.value(QStringLiteral("seed")).toULongLong(&tamam);
    if (!tamam) {
      hata = QStringLiteral("--seed wants a whole number, 0 or more.");
      return std::nullopt;
    }
  }
  k.ekranGoruntusu = a.value(QStringLiteral("screenshot"));
  k.dagit = a.isSet(QStringLiteral("deal"));
  if (k.dagit && k.ekranGoruntusu.isEmpty()) {
    hata = QStringLiteral("--deal goes with --screenshot.");
    return std::nullopt;
  }
  if (!a.positionalArguments().isEmpty()) {
    hata = QStringLiteral("Unexpected argument: %1").arg(a.positionalArguments().first());
    return std::nullopt;
  }
  return k;
}

std::optional<double> olcekOnOku(int argc, const char* const* argv) {
  constexpr const char* SECENEK = "--scale";
  const size_t uzunluk = std::strlen(SECENEK);
  for (int i = 1; i < argc; ++i) {
    const char* a = argv[i];
    if (std::strcmp(a, "--") == 0) break;
    if (std::strcmp(a, SECENEK) == 0) {
      if (i + 1 < argc) return olcekDegeri(QString::fromLocal8Bit(argv[i + 1]));
      return std::nullopt;
    }
    if (std::strncmp(a, SECENEK, uzunluk) == 0 && a[uzunluk] == '=')
      return olcekDegeri(QString::fromLocal8Bit(a + uzunluk + 1));
  }
  return std::nullopt;
}

}  // namespace kelvora
