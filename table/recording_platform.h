#pragma once
// A Platform that shows nothing: it records every message box, repaint, beep and pause
// in order, serves scripted random numbers (then the shared seeded generator) and keeps the
// settings store in memory. Used by the core tests and by the simulator.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "table/platform.h"
#include "table/rastgele.h"

namespace kelvora {

class RecordingPlatform : public Platform {
 public:
  struct Kayit {
    enum Tur { Mesaj, Tazele, Bip, Bekle } tur;
    std::string metin;        ///< message text
    Simge simge = SIMGE_YOK;  ///< message icon
    std::string baslik;       ///< message title as given ("" = the application's title)
  };

  explicit RecordingPlatform(uint64_t seed = 1) : uretec_(seed) {}

  // What the game did, in order. With keepLog false only the counters grow (the simulator).
  bool keepLog = true;
  std::vector<Kayit> log;
  std::map<std::string, int> mesajSayisi;  ///< message boxes by text
  int bipSayisi = 0, bekleSayisi = 0, tazeleSayisi = 0;

  // Scripted random numbers are served first, then the seeded generator.
  std::deque<double> rastgeleler;
  // The settings store, keyed by (section, key); writes land here in order.
  std::map<std::pair<std::string, std::string>, std::string> ayarlar;
  std::vector<std::pair<std::string, std::string>> yazilanlar;  ///< (section/key, value) in write order
  bool ayarYazmaHatasi = false;  ///< make flushSettings fail, as a read-only store would
  std::vector<std::string> acilanBelgeler;

  void messageBox(const std::string& text, Simge icon, const std::string& title) override {
    ++mesajSayisi[text];
    if (keepLog) log.push_back({Kayit::Mesaj, text, icon, title});
  }
  void repaintNow() override {
    ++tazeleSayisi;
    if (keepLog) log.push_back({Kayit::Tazele, {}, SIMGE_YOK, {}});
  }
  void beep() override {
    ++bipSayisi;
    if (keepLog) log.push_back({Kayit::Bip, {}, SIMGE_YOK, {}});
  }
  void pause() override {
    ++bekleSayisi;
    if (keepLog) log.push_back({Kayit::Bekle, {}, SIMGE_YOK, {}});
  }
  double random() override {
    if (!rastgeleler.empty()) {
      const double r = rastgeleler.front();
      rastgeleler.pop_front();
      return r;
    }
    return uretec_.sayi();
  }
  Rastgele* uretec() override { return rastgeleler.empty() ? &uretec_ : nullptr; }
  // A seeded run stays reproducible: each reseed derives the next state from the seed.
  void reseed() override { uretec_.yenile(); }
  std::optional<std::string> readSetting(const std::string& section, const std::string& key) override {
    auto it = ayarlar.find({section, key});
    if (it == ayarlar.end()) return std::nullopt;
    return it->second;
  }
  void writeSetting(const std::string& section, const std::string& key, const std::string& value) override {
    if (ayarYazmaHatasi) return;
    ayarlar[{section, key}] = value;
    yazilanlar.push_back({section + "/" + key, value});
  }
  bool flushSettings(std::string& error) override {
    if (ayarYazmaHatasi) {
      error = "read-only";
      return false;
    }
    return true;
  }
  void openDocument(const std::string& path) override { acilanBelgeler.push_back(path); }

  /// The message boxes only, in order.
  std::vector<Kayit> mesajlar() const {
    std::vector<Kayit> v;
    for (const auto& k : log)
      if (k.tur == Kayit::Mesaj) v.push_back(k);
    return v;
  }
  void temizle() {
    log.clear();
    mesajSayisi.clear();
    bipSayisi = bekleSayisi = tazeleSayisi = 0;
  }

 private:
  Rastgele uretec_;
};

}  // namespace kelvora
