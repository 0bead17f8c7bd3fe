/*
 * Declares the program's options on a QCommandLineParser and turns an argument list into a checked
 * KomutSatiri. secenekleriTanit has to run first on the same parser; secenekleriOku then parses,
 * validates each value and refuses combinations that do not go together. The first problem found
 * ends the reading with an empty result and its message in hata. Help is only an option that
 * yardimIstendi looks up on the parsed parser, and yardimMetni supplies its text.
 */
#include "ui/komut_satiri.h"

#include <QCommandLineParser>
#include <cmath>

#include "rack/raf.h"

namespace kelvora {

namespace {

constexpr const char* YARDIM = "help";

// The command-line options QGuiApplication, QApplication and the X11 platform read for
// themselves, with a value and without; they are accepted here and left to Qt.
constexpr const char* QT_DEGERLI_SECENEKLERI =
    "platform platformpluginpath platformtheme plugin qwindowgeometry qwindowicon qwindowtitle session "
    "style stylesheet qmljsdebugger display geometry title icon name visual";
constexpr const char* QT_BAYRAK_SECENEKLERI = "reverse widgetcount testability nograb dograb";

/// Qt's options, known to the parser so that they are no error, and left out of the help.
void qtSecenekleri(QCommandLineParser& a, const char* adlar, bool degerli) {
  // The names are parted by single spaces, so a list continued on a further line needs the space
  // at the end of each piece: without it "session" and "style" would become one unknown name.
  for (const QString& ad : QString::fromLatin1(adlar).split(u' ')) {
    // A value name makes the parser take the next argument as the option's value. Were "platform"
    // listed as a flag, the "xcb" of "-platform xcb" would be left over as a positional argument
    // and refused.
    QCommandLineOption s(ad, QString(), degerli ? QStringLiteral("value") : QString());
    s.setFlags(QCommandLineOption::HiddenFromHelp);
    a.addOption(s);
  }
}

std::optional<double> olcekDegeri(const QString& metin) {
  bool tamam = false;
  const double d = metin.toDouble(&tamam);
  // "nan" and "inf" read as numbers; nan passes every comparison by failing it.
  if (!tamam || !std::isfinite(d) || d < EN_KUCUK_OLCEK || d > EN_BUYUK_OLCEK) return std::nullopt;
  return d;
}

}  // namespace

void secenekleriTanit(QCommandLineParser& a) {
  a.setApplicationDescription(QStringLiteral("Kelvora: Okey against three computer seats."));
  // Qt's options are single-dash words; "-h" still asks for help.
  a.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Declared by hand as an ordinary option, so that parsing merely records it and the caller
  // decides when to print the text and leave.
  a.addOption(
      {{QStringLiteral("h"), QString::fromLatin1(YARDIM)}, QStringLiteral("Show this help and quit.")});
  a.addOption({QStringLiteral("scale"),
               QStringLiteral("Enlarge the window by F, from 1 to 4 (fractions allowed); by default the "
                              "largest step of 0.25 that fits the screen."),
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
  a.addOption({QStringLiteral("rack"),
               QStringLiteral("With --screenshot: picture the rack alone, its slots filled from TEXT "
                              "(tile codes such as b3, r13, S; \".\" leaves a slot empty)."),
               QStringLiteral("TEXT")});
  a.addOption({QStringLiteral("watch"),
               QStringLiteral("Let the computer rules play your seat as well, hand after hand: with --seed S "
                              "the game kelvora-sim --seed S plays. Message boxes close after the pause; "
                              "Escape or closing the window ends it.")});
  qtSecenekleri(a, QT_DEGERLI_SECENEKLERI, true);
  qtSecenekleri(a, QT_BAYRAK_SECENEKLERI, false);
}

std::optional<KomutSatiri> secenekleriOku(QCommandLineParser& a, const QStringList& argumanlar,
                                          QString& hata) {
  // parse reports unknown options and lacking values through its result; process would print the
  // error and end the program itself.
  if (!a.parse(argumanlar)) {
    hata = a.errorText();
    return std::nullopt;
  }
  // Options that are not given keep the defaults of KomutSatiri.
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
    // toInt gives 0 for text it cannot read, so the flag is what tells "abc" from a valid "0".
    k.bekleMs = a.value(QStringLiteral("pause-ms")).toInt(&tamam);
    if (!tamam || k.bekleMs < 0 || k.bekleMs > EN_UZUN_BEKLEME_MS) {
      hata = QStringLiteral("--pause-ms wants a whole number of milliseconds from 0 to %1.")
                 .arg(EN_UZUN_BEKLEME_MS);
      return std::nullopt;
    }
  }
  if (a.isSet(QStringLiteral("seed"))) {
    bool tamam = false;
    // 0 is a valid seed, and a minus sign makes the conversion fail, so the flag alone decides.
    k.tohum = a.value(QStringLiteral("seed")).toULongLong(&tamam);
    if (!tamam) {
      hata = QStringLiteral("--seed wants a whole number, 0 or more.");
      return std::nullopt;
    }
  }
  // value is empty when the option is absent, so from here on an empty path means no screenshot.
  // That is why an empty name given explicitly is refused: it would pass for no request at all.
  k.ekranGoruntusu = a.value(QStringLiteral("screenshot"));
  if (a.isSet(QStringLiteral("screenshot")) && k.ekranGoruntusu.isEmpty()) {
    hata = QStringLiteral("--screenshot wants a file name.");
    return std::nullopt;
  }
  k.dagit = a.isSet(QStringLiteral("deal"));
  if (k.dagit && k.ekranGoruntusu.isEmpty()) {
    hata = QStringLiteral("--deal goes with --screenshot.");
    return std::nullopt;
  }
  if (a.isSet(QStringLiteral("rack"))) {
    // The check below needs ekranGoruntusu and dagit, which must be filled in by now. Unreadable
    // codes and a wrong combination share one message.
    k.raf = rafOku(a.value(QStringLiteral("rack")).toStdString());
    if (!k.raf || k.ekranGoruntusu.isEmpty() || k.dagit) {
      hata =
          QStringLiteral("--rack wants up to 28 tile codes or \".\", with --screenshot and without --deal.");
      return std::nullopt;
    }
  }
  k.izle = a.isSet(QStringLiteral("watch"));
  // --deal and --rack need no check against --watch: each demands --screenshot, which is refused
  // here.
  if (k.izle && !k.ekranGoruntusu.isEmpty()) {
    hata = QStringLiteral("--watch does not go with --screenshot.");
    return std::nullopt;
  }
  // Values of known options were consumed by the parser, so what remains is a stray word or
  // something written after "--".
  if (!a.positionalArguments().isEmpty()) {
    hata = QStringLiteral("Unexpected argument: %1").arg(a.positionalArguments().first());
    return std::nullopt;
  }
  return k;
}

// Meaningful only once the parser has parsed, which secenekleriOku does before its own checks.
bool yardimIstendi(const QCommandLineParser& a) {
  return a.isSet(QString::fromLatin1(YARDIM));
}

QString yardimMetni(const QCommandLineParser& a, const QString& program) {
  // Without an application object Qt writes a placeholder for the program's name.
  QString metin = a.helpText();
  metin.replace(QStringLiteral("<executable_name>"), program);
  return metin;
}

// The parser takes the first entry for the program's name and skips it, so the list must not be
// empty even when argc is 0. Decoding by the local 8-bit encoding keeps accented letters in a file
// name.
QStringList argumanListesi(int argc, const char* const* argv) {
  QStringList liste;
  for (int i = 0; i < argc; ++i) liste << QString::fromLocal8Bit(argv[i]);
  if (liste.isEmpty()) liste << QStringLiteral("kelvora");
  return liste;
}

}  // namespace kelvora
