#pragma once
// Test fixture: a table wired to a recording platform, with the default names and palette.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "settings/ayar.h"
#include "table/masa.h"
#include "table/recording_platform.h"
#include "table/tas.h"

namespace kelvora::test {

/// Splits "b3 b4 . r5" into codes; "." stands for an empty slot.
inline std::vector<std::string> kodlar(const std::string& metin) {
  std::istringstream in(metin);
  std::vector<std::string> v;
  for (std::string k; in >> k;) v.push_back(k == "." ? "" : k);
  return v;
}

struct MasaTest : ::testing::Test {
  RecordingPlatform port;
  Masa m;

  MasaTest() {
    m.port = &port;
    for (int p = 1; p <= 4; ++p) m.isimler[p] = std::string(VARSAYILAN_ISIMLER[p]);
    m.renkler = VARSAYILAN_RENKLER;
    for (int p = 1; p <= 4; ++p) puan(m, p) = 30;
    for (auto& v : m.kendi) v.arkarenk = m.renkler[5];
  }

  /// Puts codes on the rack from slot `ilk` on, silently ("." leaves a slot empty).
  void rafaKoy(const std::string& metin, int ilk = 0) {
    const bool oyunda = m.oyunda;
    m.oyunda = false;
    int s = ilk;
    for (const auto& k : kodlar(metin)) {
      m.kendi[s].yazi.clear();
      m.kendi[s].onrenk = SIYAH;
      taskoy(m, m.kendi[s], k);
      ++s;
    }
    m.oyunda = oyunda;
  }

  /// The code shown on a view, read back as the game reads it.
  std::string kodu(const TasGorunum& v) { return tasOku(m, v); }

  std::vector<RecordingPlatform::Kayit> mesajlar() const { return port.mesajlar(); }
};

}  // namespace kelvora::test
