#pragma once
// The one door from the game core to the outside world: message boxes, repaint,
// beep, pause, random numbers, the per-user settings store and opening a document.
// The Qt binding implements it for the real window; RecordingPlatform for tests and the simulator.

#include <optional>
#include <string>
#include <string_view>

#include "table/rastgele.h"

namespace kelvora {

/// Key codes of the key events the window passes in: F2 deals, the arrows move on the rack.
constexpr int TUS_F2 = 113;
constexpr int TUS_SOL = 37, TUS_YUKARI = 38, TUS_SAG = 39, TUS_ASAGI = 40;

/// Message box icons, by their flag value; the port takes nothing else.
enum Simge : int {
  SIMGE_YOK = 0,     ///< no icon
  SIMGE_HATA = 16,   ///< error
  SIMGE_UYARI = 48,  ///< warning
  SIMGE_BILGI = 64,  ///< information
};

/// The random numbers a decision draws. The Platform gives the game's; a test or a search
/// may give its own, so a decision runs without a Platform.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  /// A uniform number in [0, 1).
  virtual double random() = 0;
  /// Reseed the generator from the clock (or, in a seeded run, from the seed).
  virtual void reseed() = 0;
};

class Platform : public RandomSource {
 public:
  /// Modal message box with an OK button. An empty title means the application's own title ("Kelvora").
  /// The text is always shown as plain text.
  virtual void messageBox(const std::string& text, Simge icon, const std::string& title) = 0;
  /// A notice that asks nothing of the player: a computer seat took tile `kod` from its left.
  /// By default the modal box the game has always shown (OK button, no icon, the application's
  /// title), so whatever counts boxes counts these too; a window may show it on the table instead.
  virtual void notice(const std::string& text, std::string_view kod) {
    (void)kod;
    messageBox(text, SIMGE_YOK, "");
  }
  /// Repaint the main window from the model at once.
  virtual void repaintNow() = 0;
  /// The system beep.
  virtual void beep() = 0;
  /// The short wait after a tile is shown; no user input is handled during it.
  virtual void pause() = 0;

  /// The generator the next random() calls would draw from, or nullptr when they would not
  /// (numbers scripted, or no such generator). A caller drawing many numbers in a row, the
  /// shuffle, draws them from it directly, in the same order, without a call each.
  virtual Rastgele* uretec() { return nullptr; }

  /// Per-user settings store, application "tovrek_okey". nullopt when the key is missing.
  virtual std::optional<std::string> readSetting(const std::string& section, const std::string& key) = 0;
  /// Write a text of the settings store.
  virtual void writeSetting(const std::string& section, const std::string& key, const std::string& value) = 0;
  /// Flush the writes made so far. Returns false with a reason when they could not be stored.
  virtual bool flushSettings(std::string& error) = 0;

  /// Open a document with the desktop's default viewer; a missing file or viewer is silently ignored.
  virtual void openDocument(const std::string& path) = 0;
};

}  // namespace kelvora
