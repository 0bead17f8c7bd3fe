#pragma once
// SimPlatform: the simulator's silent port. A hand shows several message boxes, and
// RecordingPlatform's sorted map compares their long texts a dozen times for each; here
// they are counted in a hash table, and sorted once, for the summary.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "table/recording_platform.h"

namespace kelvora::sim {

class SimPlatform : public RecordingPlatform {
 public:
  explicit SimPlatform(uint64_t seed) : RecordingPlatform(seed) { keepLog = false; }

  /// Counted in mesajSayilari (mesajSayisi stays empty); logged too when keepLog is set.
  void messageBox(const std::string& text, Simge icon, const std::string& title) override {
    ++sayilar_[text];
    if (keepLog) log.push_back({Kayit::Mesaj, text, icon, title});
  }

  /// The message boxes shown so far, by text.
  std::map<std::string, int> mesajSayilari() const { return {sayilar_.begin(), sayilar_.end()}; }

 private:
  std::unordered_map<std::string, int> sayilar_;
};

}  // namespace kelvora::sim
