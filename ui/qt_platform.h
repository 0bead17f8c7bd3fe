#pragma once
// QtPlatform: the game's door to the desktop. Message boxes, repaint, beep and the pause
// go to the real window; random numbers come from the game's shared generator; the settings live
// in a per-user INI file of QSettings.

#include <QPointer>
#include <QSettings>
#include <QString>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "table/platform.h"
#include "table/rastgele.h"

namespace kelvora {

class Foyun;
class YardimPenceresi;

constexpr int VARSAYILAN_BEKLEME_MS = 150;  ///< the pause after a tile is shown

struct QtPlatformAyari {
  int bekleMs = VARSAYILAN_BEKLEME_MS;  ///< length of the pause
  std::optional<uint64_t> tohum;        ///< a seeded, reproducible run
  bool mesajlariYanitla = false;        ///< answer message boxes at once, printing them to stderr
  /// Hands a document to the desktop; false when it cannot. Empty: QDesktopServices::openUrl.
  std::function<bool(const QUrl&)> belgeAcici;
  /// Close each message box after the pause, as if OK were pressed: a watched game goes on by itself.
  bool mesajlariKapat = false;
};

class QtPlatform : public Platform {
 public:
  explicit QtPlatform(QtPlatformAyari ayar = {});

  /// The window that repaintNow refreshes and that owns the message boxes.
  void pencereyiBagla(Foyun* pencere) { pencere_ = pencere; }

  void messageBox(const std::string& text, Simge icon, const std::string& title) override;
  /// A box, or with "Bildirimler" set to "Masada" a line on the felt for the pause.
  void notice(const std::string& text, std::string_view kod) override;
  void repaintNow() override;
  void beep() override;
  void pause() override;
  double random() override;
  void reseed() override;
  std::optional<std::string> readSetting(const std::string& section, const std::string& key) override;
  void writeSetting(const std::string& section, const std::string& key, const std::string& value) override;
  bool flushSettings(std::string& error) override;
  /// Opens a document beside the program in the desktop's viewer. Where the desktop has
  /// none, the game shows the page itself, in one window reused on every later call.
  void openDocument(const std::string& path) override;

  /// The game's own help window, once it has been needed; null before.
  YardimPenceresi* yardimPenceresi() const;

 private:
  /// The settings object, made on first use; null while the path holds no regular file.
  QSettings* ayarlar();
  /// The file on disk holds every value written since the last flush.
  bool dosyadaDurur() const;

  QtPlatformAyari ayar_;
  Foyun* pencere_ = nullptr;
  Rastgele uretec_;
  /// The settings file; null when something other than a regular file stands at its path
  /// (a FIFO would block the first read): then nothing is read and every save fails.
  std::unique_ptr<QSettings> ayarlar_;
  QString ayarDosyasi_;
  std::map<QString, QString> bekleyenler_;  ///< "section/key" to value, written since the last flush
  QPointer<YardimPenceresi> yardim_;
};

}  // namespace kelvora
