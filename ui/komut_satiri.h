#pragma once
// The program's command line.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "ui/qt_platform.h"

class QCommandLineParser;

namespace kelvora {

constexpr double EN_KUCUK_OLCEK = 1.0;
constexpr double EN_BUYUK_OLCEK = 4.0;

struct KomutSatiri {
  std::optional<double> olcek;  ///< --scale: the whole window enlarged
  int bekleMs = VARSAYILAN_BEKLEME_MS;
  std::optional<uint64_t> tohum;
  QString ekranGoruntusu;  ///< --screenshot: write a PNG of the window and quit
  bool dagit = false;      ///< --deal: deal as F2 does before the screenshot
};

/// Declares the options on a parser.
void secenekleriTanit(QCommandLineParser& ayristirici);

/// Reads the options of arguments (program name first). nullopt with `hata` set when they are wrong;
/// --help is left to the caller (ayristirici.isSet("help")).
std::optional<KomutSatiri> secenekleriOku(QCommandLineParser& ayristirici, const QStringList& argumanlar,
                                          QString& hata);

/// The value of --scale, looked up before any Qt object exists (Qt reads the scale at start).
/// nullopt when it is missing or outside 1..4.
std::optional<double> olcekOnOku(int argc, const char* const* argv);

}  // namespace kelvora
