#pragma once
// The program's command line. It is read in full before any Qt application object exists,
// so that --help and a wrong option are answered without a display.

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

#include "table/masa.h"
#include "ui/qt_platform.h"

class QCommandLineParser;

namespace kelvora {

constexpr double EN_KUCUK_OLCEK = 1.0;
constexpr double EN_BUYUK_OLCEK = 4.0;
constexpr int EN_UZUN_BEKLEME_MS = 10000;  ///< a longer pause would leave the window unanswering

struct KomutSatiri {
  std::optional<double> olcek;  ///< --scale: the whole window enlarged
  int bekleMs = VARSAYILAN_BEKLEME_MS;
  std::optional<uint64_t> tohum;
  QString ekranGoruntusu;                          ///< --screenshot: write a PNG of the window and quit
  bool dagit = false;                              ///< --deal: deal as F2 does before the screenshot
  std::optional<std::array<Kod, RAF_YUVASI>> raf;  ///< --rack: the screenshot is of this rack alone
  bool izle = false;                               ///< --watch: the computer rules play the human's seat too
};

/// Declares the options on a parser, Qt's own (-platform, -style…) among them, hidden from
/// the help: QApplication takes those later from the same command line.
void secenekleriTanit(QCommandLineParser& ayristirici);

/// Reads the options of arguments (program name first). nullopt with `hata` set when they are wrong;
/// --help is left to the caller (yardimIstendi).
std::optional<KomutSatiri> secenekleriOku(QCommandLineParser& ayristirici, const QStringList& argumanlar,
                                          QString& hata);

/// Whether -h or --help was given (looked at even when the rest is wrong).
bool yardimIstendi(const QCommandLineParser& ayristirici);

/// The help text, with the program's name in its usage line.
QString yardimMetni(const QCommandLineParser& ayristirici, const QString& program);

/// argv as a list of strings, the program's name first.
QStringList argumanListesi(int argc, const char* const* argv);

}  // namespace kelvora
