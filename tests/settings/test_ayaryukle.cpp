// ayaryukle: names and palette from the settings store.

#include "support/masa_test.h"

namespace kelvora {
namespace {

struct AyarYukleTest : test::MasaTest {
  void sakla(const char* bolum, const char* anahtar, const std::string& deger) {
    port.ayarlar[{bolum, anahtar}] = deger;
  }
  /// Leaves something in the shared state that a load must replace.
  void bozukDurum() {
    for (auto& i : m.isimler) i = "eski";
    m.renkler = {0, 1, 2, 3, 4, 5};
  }
};

TEST_F(AyarYukleTest, EmptyStoreGivesTheDefaults) {
  bozukDurum();
  ayaryukle(m);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(m.isimler[p], VARSAYILAN_ISIMLER[p]) << p;
  EXPECT_EQ(m.renkler, VARSAYILAN_RENKLER);
  EXPECT_TRUE(port.yazilanlar.empty()) << "loading never writes";
}

TEST_F(AyarYukleTest, ZorlukMakesTheComputerSeatsUstaOnlyWhenItSaysUsta) {
  const struct {
    const char* metin;  ///< nullptr: not stored
    bool usta;
  } satirlar[] = {{nullptr, false}, {"Kahvehane", false}, {"Usta", true},
                  {"usta", false},  {"", false},          {"Usta ", false}};
  for (const auto& s : satirlar) {
    port.ayarlar.erase({"Oyun", "Zorluk"});
    if (s.metin) sakla("Oyun", "Zorluk", s.metin);
    m.usta = {false, !s.usta, !s.usta, !s.usta, true};
    ayaryukle(m);
    for (int p = 1; p <= 3; ++p)
      EXPECT_EQ(m.usta[p], s.usta) << (s.metin ? s.metin : "(missing)") << " seat " << p;
    EXPECT_TRUE(m.usta[4]) << "the player's own seat is not the choice's";
  }
}

TEST_F(AyarYukleTest, TheMarksSwitchIsOnUnlessStoredOff) {
  const std::pair<const char*, bool> SATIRLAR[] = {{nullptr, true}, {"0", false},    {"1", true},
                                                   {"", true},      {"hayir", true}, {" 0", true}};
  for (const auto& [metin, acik] : SATIRLAR) {
    SCOPED_TRACE(metin ? metin : "missing");
    port.ayarlar.clear();
    if (metin) sakla("Gorunum", "Gruplar", metin);
    m.gruplariGoster = !acik;
    ayaryukle(m);
    EXPECT_EQ(m.gruplariGoster, acik);
    EXPECT_EQ(m.renkler, VARSAYILAN_RENKLER) << "the other keys are untouched";
  }
}

TEST_F(AyarYukleTest, OnlyTheHumansNameStored) {
  sakla("Isim", "4", "Oyuncu");
  bozukDurum();
  ayaryukle(m);
  EXPECT_EQ(m.isimler[1], "Kemso");
  EXPECT_EQ(m.isimler[2], "Balno");
  EXPECT_EQ(m.isimler[3], "Tirvani");
  EXPECT_EQ(m.isimler[4], "Oyuncu");
  EXPECT_EQ(m.renkler, VARSAYILAN_RENKLER);
}

TEST_F(AyarYukleTest, StoredNamesAreTakenUnchanged) {
  const std::string adlar[] = {"", "<b>x</b>", "UzunİsimliOyuncu", "   "};
  for (int p = 1; p <= 4; ++p) sakla("Isim", std::to_string(p).c_str(), adlar[p - 1]);
  ayaryukle(m);
  for (int p = 1; p <= 4; ++p) EXPECT_EQ(m.isimler[p], adlar[p - 1]) << p;
}

// A name of megabytes would be laid out by every box that names the player: it is cut to
// 64 characters (letters, not bytes) when read, and the store keeps it until a save.
TEST_F(AyarYukleTest, AStoredNameIsCutToItsBound) {
  const std::string uzun = std::string(2 << 20, 'a');
  std::string turkce;
  for (int i = 0; i < 70; ++i) turkce += "ş";
  const std::pair<std::string, std::string> satirlar[] = {
      {uzun, std::string(64, 'a')},
      {std::string(64, 'b'), std::string(64, 'b')},
      {std::string(65, 'c'), std::string(64, 'c')},
      {turkce, turkce.substr(0, 128)},  // two bytes a letter
  };
  for (const auto& [kayitli, beklenen] : satirlar) {
    sakla("Isim", "2", kayitli);
    ayaryukle(m);
    EXPECT_EQ(m.isimler[2], beklenen) << kayitli.size();
    EXPECT_EQ(port.ayarlar.at({"Isim", "2"}), kayitli) << "the store keeps what it holds";
  }
}

// The window's section: a missing or damaged value reads as the default.
TEST_F(AyarYukleTest, TheWindowSizeAndItsDamagedForms) {
  EXPECT_EQ(pencereBoyutuOku(port), std::nullopt) << "nothing stored";
  const std::pair<const char*, std::optional<PencereBoyutu>> satirlar[] = {
      {"800x600", PencereBoyutu{800, 600}},
      {"407x345", PencereBoyutu{407, 345}},
      {"800", std::nullopt},
      {"800x", std::nullopt},
      {"x600", std::nullopt},
      {"-800x600", std::nullopt},
      {"800x-600", std::nullopt},
      {"0x600", std::nullopt},
      {"800x600x2", std::nullopt},
      {" 800x600", std::nullopt},
      {"800.5x600", std::nullopt},
      {"99999999999x600", std::nullopt},
      {"abc", std::nullopt},
  };
  for (const auto& [metin, beklenen] : satirlar) {
    sakla("Pencere", "Boyut", metin);
    EXPECT_EQ(pencereBoyutuOku(port), beklenen) << '"' << metin << '"';
  }
  pencereBoyutuYaz(port, {1024, 768});
  EXPECT_EQ(port.ayarlar.at({"Pencere", "Boyut"}), "1024x768");
  EXPECT_EQ(pencereBoyutuOku(port), (PencereBoyutu{1024, 768}));
}

TEST_F(AyarYukleTest, ColourTexts) {
  struct Satir {
    const char* metin;
    int32_t beklenen;  // renkler(2) after the load; 192 is the default
  };
  const Satir satirlar[] = {
      {"255", 255},  // pure red
      {"192", 192},  // equal to the default
      {"1", 1},
      {"16777214", 0xFFFFFE},
      {"00255", 255},     // leading zeros are still a whole decimal number
      {"0", 192},         // the colour of "b": a palette with two alike keeps the defaults
      {"16777215", 192},  // the face colour
      {"16777216", 192},  // above 24 bits
      {"99999999999999999999999", 192},
      {"-1", 192},
      {"abc", 192},
      {"12a", 192},
      {"2.5", 192},
      {" 255", 192},
      {"&HFF", 192},
      {"", 192},
  };
  for (const auto& s : satirlar) {
    sakla("Renk", "2", s.metin);
    ayaryukle(m);
    EXPECT_EQ(m.renkler[2], s.beklenen) << '"' << s.metin << '"';
    EXPECT_EQ(m.renkler[1], 0) << "other entries keep their defaults";
  }
}

// A hand-edited file can give two keys one colour; tasbul would then read one letter as
// another. Unless all five differ, all five keep their defaults; the names are not touched.
TEST_F(AyarYukleTest, ColoursThatAreNotAllDifferentKeepTheDefaults) {
  using Palet = std::array<int32_t, 6>;
  struct Satir {
    const char* ad;
    std::vector<std::pair<const char*, const char*>> saklanan;  // "Renk" key, text
    Palet beklenen;
  };
  const Palet varsayilan = VARSAYILAN_RENKLER;
  const Satir satirlar[] = {
      {"red stored as black", {{"2", "0"}}, varsayilan},
      {"two stored letters alike", {{"1", "255"}, {"3", "255"}}, varsayilan},
      {"a letter in the face colour", {{"4", "16777215"}}, varsayilan},
      {"the face in a letter's colour", {{"5", "65535"}}, varsayilan},
      {"a good colour beside a clash is dropped too", {{"1", "128"}, {"2", "65280"}}, varsayilan},
      {"black and red swapped", {{"1", "192"}, {"2", "0"}}, {0, 192, 0, 0xFFFF, 0xFF00, 0xFFFFFF}},
      {"a bad text beside a free colour", {{"2", "abc"}, {"3", "255"}}, {0, 0, 192, 255, 0xFF00, 0xFFFFFF}},
  };
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.ad);
    port.ayarlar.clear();
    sakla("Isim", "1", "Ali");
    for (const auto& [anahtar, metin] : s.saklanan) sakla("Renk", anahtar, metin);
    ayaryukle(m);
    EXPECT_EQ(m.renkler, s.beklenen);
    EXPECT_EQ(m.isimler[1], "Ali");
    for (const char* kod : {"b7", "r7", "y7", "g7"}) {
      TasGorunum v;
      taskoy(m, v, kod);
      EXPECT_EQ(kodu(v), kod) << "every letter reads back as itself";
    }
  }
}

TEST_F(AyarYukleTest, EveryKeyReplacesItsDefaultAndLoadingTwiceChangesNothing) {
  const int32_t renkler[] = {0x800000, 0x0000FF, 0x00FFFF, 0x008000, 0xC0C0C0};
  for (int i = 1; i <= 5; ++i) sakla("Renk", std::to_string(i).c_str(), std::to_string(renkler[i - 1]));
  sakla("Isim", "2", "Ayşe");
  ayaryukle(m);
  const auto isimler = m.isimler;
  const auto palet = m.renkler;
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(palet[i], renkler[i - 1]) << i;
  EXPECT_EQ(palet[0], 0) << "entry 0 stays black";
  m.renkler[1] = VARSAYILAN_RENKLER[1];  // as an unsaved reset would leave it
  ayaryukle(m);
  EXPECT_EQ(m.isimler, isimler);
  EXPECT_EQ(m.renkler, palet);
}

}  // namespace
}  // namespace kelvora
