#pragma once
// QtPlatform: the game's door to the desktop. Message boxes, repaint, beep and the pause
// go to the real window; random numbers come from a seeded generator; the settings live
// in a per-user INI file of QSettings.

#include <QSettings>
#include <cstdint>
#include <optional>
#include <random>

#include "table/platform.h"

namespace kelvora {

class Foyun;

constexpr int VARSAYILAN_BEKLEME_MS = 150;  ///< the pause after a tile is shown

struct QtPlatformAyari {
  int bekleMs = VARSAYILAN_BEKLEME_MS;  ///< length of the pause
  std::optional<uint64_t> tohum;        ///< a seeded, reproducible run
  bool mesajlariYanitla = false;        ///< answer message boxes at once, printing them to stderr
};

class QtPlatform : public Platform {
 public:
  explicit QtPlatform(QtPlatformAyari ayar = {});

  /// The window that repaintNow refreshes and that owns the message boxes.
  void pencereyiBagla(Foyun* pencere) { pencere_ = pencere; }

  void messageBox(const std::string& text, Simge icon, const std::string& title) override;
  void repaintNow() override;
  void beep() override;
  void pause() override;
  double random() override;
  void reseed() override;
  std::optional<std::string> readSetting(const std::string& section, const std::string& key) override;
  void writeSetting(const std::string& section, const std::string& key, const std::string& value) override;
  bool flushSettings(std::string& error) override;
  void openDocument(const std::string& path) override;

 private:
  QtPlatformAyari ayar_;
  Foyun* pencere_ = nullptr;
  std::mt19937_64 uretec_;
  uint64_t tohumlamaSayisi_ = 0;
  QSettings ayarlar_;
};

}  // namespace kelvora
