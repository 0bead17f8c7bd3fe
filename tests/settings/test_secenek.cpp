// The options dialog's behaviour: load, names, swatches and the chooser, reset, save.

#include <optional>

#include "settings/ayar.h"
#include "settings/renk.h"
#include "settings/secenek.h"
#include "support/masa_test.h"

namespace kelvora {
namespace {

// Plays the options dialog through its model. Building the model loads the store into the shared
// table and fills the boxes from it; later edits stay inside the model, except that a reset also
// changes the shared palette at once. kaydet checks the names, writes names and colours to the
// store and disables itself only on success. Swatches 0 to 3 are the tile letters, stored under
// keys 1 to 4, and swatch 4 is the tile face under key 5. Colours keep red in the lowest byte, so
// this one is pure blue.
constexpr int32_t MAVI = 0xFF0000;
// Like MAVI, this is not in the default palette, so a swatch can take it without a clash.
constexpr int32_t GRI = 0x808080;

struct SecenekTest : test::MasaTest {
  // Optional because building the model already reads the store: a test first fills the store,
  // then calls ac.
  std::optional<SecenekModel> d;

  // Replaces an earlier model, so a loop can reload the dialog for each of its rows.
  void ac() { d.emplace(m); }
  /// Clicks a swatch; the chooser answers `cevap` and records what it was opened with.
  void renkSec(int kutu, int32_t cevap) {
    // The order matters: kutuTikla fills rgbdeger before it runs the chooser and reads secrenk
    // after the chooser returns.
    d->kutuTikla(kutu, [&] {
      acilis = {m.rgbdeger[0], m.rgbdeger[1], m.rgbdeger[2]};
      m.secrenk = cevap;
    });
  }
  std::array<int32_t, 5> onrenkler() const {
    std::array<int32_t, 5> r{};
    for (int i = 0; i < 5; ++i) r[i] = d->kutu(i).onrenk;
    return r;
  }
  std::array<int32_t, 5> arkarenkler() const {
    std::array<int32_t, 5> r{};
    for (int i = 0; i < 5; ++i) r[i] = d->kutu(i).arkarenk;
    return r;
  }
  void tekMesaj(const std::string& metin, int simge) {
    const auto k = mesajlar();
    // A wrong count leaves only this helper; the calling test carries on.
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0].metin, metin);
    EXPECT_EQ(k[0].simge, simge);
    EXPECT_EQ(k[0].baslik, "Tovrek_Okey");
  }

  std::array<int, 3> acilis{-1, -1, -1};  ///< rgbdeger as the chooser saw it
};

TEST_F(SecenekTest, LoadFillsTheDialogFromTheStore) {
  port.ayarlar[{"Isim", "2"}] = "Ayşe";
  port.ayarlar[{"Renk", "1"}] = std::to_string(MAVI);
  port.ayarlar[{"Renk", "5"}] = std::to_string(GRI);
  m.renkler[3] = 7;  // stale shared state: the load starts from the store
  ac();
  EXPECT_EQ(d->isim(1), "Kemso");
  EXPECT_EQ(d->isim(2), "Ayşe");
  EXPECT_EQ(d->isim(4), "Selmo");
  // Swatch i shows palette entry i + 1. The face swatch has the face colour as its foreground too,
  // so a stored grey appears in both lists.
  EXPECT_EQ(onrenkler(), (std::array<int32_t, 5>{MAVI, 192, 0xFFFF, 0xFF00, GRI}));
  EXPECT_EQ(arkarenkler(), (std::array<int32_t, 5>{GRI, GRI, GRI, GRI, GRI}));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(d->kutu(i).yazi, "12") << i;
  EXPECT_EQ(d->kutu(4).yazi, "");
  EXPECT_EQ(m.renkler[3], 0xFFFF);
  EXPECT_FALSE(d->kaydetAcik());
}

TEST_F(SecenekTest, ANameBoxHoldsSevenCharacters) {
  // The name has eleven letters. Counted in UTF-8 bytes, a cut at seven would already stop after
  // "Çağla", because Ç and ğ take two bytes each.
  port.ayarlar[{"Isim", "1"}] = "Çağlayanlar";
  ac();
  EXPECT_EQ(d->isim(1), "Çağlaya") << "seven letters, Turkish ones counted once";
  EXPECT_EQ(m.isimler[1], "Çağlayanlar") << "the table keeps the stored name";
  d->isimDegisti(2, "Abcdefghij");
  EXPECT_EQ(d->isim(2), "Abcdefg");
  // "Ali" uses three places and the two emoji four, which makes seven, so "xy" no longer fits.
  d->isimDegisti(3, "Ali\U0001F600\U0001F600xy");  // two places each, as in the Qt box
  EXPECT_EQ(d->isim(3), "Ali\U0001F600\U0001F600");
}

// The box shows a long stored name cut to seven; a save of anything else keeps it whole.
TEST_F(SecenekTest, AStoredNameLongerThanItsBoxSurvivesASave) {
  struct Satir {
    const char* ad;
    void (*duzenle)(SecenekTest&);
    const char* isim1;  // what "Isim" key "1" holds after "Kaydet"
  };
  const Satir satirlar[] = {
      {"a colour changed", [](SecenekTest& t) { t.renkSec(0, MAVI); }, "Çağlayanlar"},
      {"another name edited", [](SecenekTest& t) { t.d->isimDegisti(2, "Veli"); }, "Çağlayanlar"},
      {"its box edited", [](SecenekTest& t) { t.d->isimDegisti(1, "Çağlar"); }, "Çağlar"},
      {"its box edited and typed back",
       [](SecenekTest& t) {
         // The box ends with the text it showed after loading, and the long name is kept: the
         // final text decides, not whether the box was touched.
         t.d->isimDegisti(1, "Ça");
         t.d->isimDegisti(1, "Çağlaya");
       },
       "Çağlayanlar"},
  };
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.ad);
    // The save of an earlier row has changed the store, so each row starts again from the long
    // name alone.
    port.ayarlar.clear();
    port.yazilanlar.clear();
    port.ayarlar[{"Isim", "1"}] = "Çağlayanlar";
    ac();
    ASSERT_EQ(d->isim(1), "Çağlaya");
    s.duzenle(*this);
    ASSERT_TRUE(d->kaydet());
    EXPECT_EQ(port.ayarlar.at({"Isim", "1"}), s.isim1);
    EXPECT_EQ(port.ayarlar.at({"Isim", "3"}), "Tirvani") << "a name that fits is written as shown";
    ayaryukle(m);
    EXPECT_EQ(m.isimler[1], s.isim1);
  }
}

TEST_F(SecenekTest, EditingANameEnablesKaydet) {
  ac();
  d->isimDegisti(3, "Veli");
  EXPECT_TRUE(d->kaydetAcik());
  EXPECT_EQ(d->isim(3), "Veli");
  EXPECT_EQ(m.isimler[3], "Tirvani") << "the shared names change only after the dialog closes";
}

TEST_F(SecenekTest, AColourInUseIsRefused) {
  struct Satir {
    const char* neden;
    int kutu;
    int32_t renk;
  };
  // Each colour here belongs to a different swatch than the one clicked; the clicked swatch's own
  // colour is accepted, as a later test shows.
  const Satir satirlar[] = {
      {"a tile swatch takes another tile's colour", 1, 0xFFFF},
      {"a tile swatch takes the face colour", 1, 0xFFFFFF},
      {"the face swatch takes a tile colour", 4, 192},
      {"the face swatch takes the last tile colour", 4, 0xFF00},
  };
  for (const auto& s : satirlar) {
    port.temizle();
    ac();
    const auto on = onrenkler();
    const auto arka = arkarenkler();
    renkSec(s.kutu, s.renk);
    tekMesaj("Bu renk seçili", 64);
    EXPECT_EQ(onrenkler(), on) << s.neden;
    EXPECT_EQ(arkarenkler(), arka) << s.neden;
    EXPECT_FALSE(d->kaydetAcik()) << s.neden;
  }
}

TEST_F(SecenekTest, ASwatchOpensTheChooserOnItsColour) {
  ac();
  renkSec(2, MAVI);
  EXPECT_EQ(acilis, (std::array<int, 3>{255, 255, 0})) << "yellow split into red, green, blue";
  EXPECT_EQ(d->kutu(2).onrenk, MAVI);
  EXPECT_EQ(d->kutu(2).arkarenk, 0xFFFFFF);
  EXPECT_TRUE(d->kaydetAcik());
  EXPECT_TRUE(mesajlar().empty());
  // The face colour is the background of all five swatches, so this one choice repaints every
  // background but no letter colour.
  renkSec(4, GRI);
  EXPECT_EQ(acilis, (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(arkarenkler(), (std::array<int32_t, 5>{GRI, GRI, GRI, GRI, GRI}));
  EXPECT_EQ(d->kutu(4).onrenk, GRI);
  EXPECT_EQ(d->kutu(0).onrenk, 0) << "the tile colours stay";
}

TEST_F(SecenekTest, ChoosingTheColourASwatchAlreadyHasIsAccepted) {
  ac();
  // The search for a clash has to leave out the clicked swatch itself. Confirming the same colour
  // still counts as an edit and enables "Kaydet".
  renkSec(1, 192);
  EXPECT_TRUE(mesajlar().empty());
  EXPECT_TRUE(d->kaydetAcik());
}

TEST_F(SecenekTest, NoColourAndConfirmedBlackChangeNothing) {
  port.ayarlar[{"Renk", "1"}] = std::to_string(MAVI);  // so that black is free
  ac();
  const auto on = onrenkler();
  // The real chooser, confirmed with all bars at 0.
  d->kutuTikla(0, [&] {
    RenkModel r(m);
    for (int k = 0; k < 3; ++k) r.barDegisti(k, 0);
    r.tamam();
  });
  d->kutuTikla(4, [&] {
    RenkModel r(m);
    r.barDegisti(0, 10);
    r.vazgec();
  });
  // With secrenk left alone, the click has to count as no colour.
  d->kutuTikla(1, [] {});  // a chooser that never answers
  EXPECT_EQ(onrenkler(), on);
  EXPECT_FALSE(d->kaydetAcik());
  EXPECT_TRUE(mesajlar().empty());
}

TEST_F(SecenekTest, ResetChangesTheSharedPaletteAtOnceButNotTheNames) {
  port.ayarlar[{"Renk", "2"}] = "255";
  port.ayarlar[{"Renk", "5"}] = std::to_string(GRI);
  ac();
  d->isimDegisti(1, "Ali");
  renkSec(0, MAVI);
  // The reset has to override both a stored colour (key 2) and one chosen in this dialog (swatch
  // 0), while the edited name stays.
  d->renksifirla();
  EXPECT_EQ(onrenkler(), (std::array<int32_t, 5>{0, 192, 0xFFFF, 0xFF00, 0xFFFFFF}));
  EXPECT_EQ(arkarenkler(), (std::array<int32_t, 5>{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}));
  EXPECT_EQ(m.renkler, VARSAYILAN_RENKLER);
  EXPECT_EQ(d->isim(1), "Ali");
  EXPECT_TRUE(d->kaydetAcik());
  EXPECT_TRUE(port.yazilanlar.empty()) << "a reset is not a save";
}

TEST_F(SecenekTest, KaydetWritesInOrderAndLeavesTheDialogOpen) {
  ac();
  d->isimDegisti(4, "Ben");
  renkSec(1, MAVI);
  renkSec(4, GRI);
  ASSERT_TRUE(d->kaydet());
  const std::vector<std::pair<std::string, std::string>> beklenen = {
      {"Isim/1", "Kemso"},
      {"Isim/2", "Balno"},
      {"Isim/3", "Tirvani"},
      {"Isim/4", "Ben"},
      {"Renk/1", "0"},
      {"Renk/2", std::to_string(MAVI)},
      {"Renk/3", "65535"},
      {"Renk/4", "65280"},
      {"Renk/5", std::to_string(GRI)},
      {"Pencere/Bildirim", "Kutu"},
      {"Gorunum/Gruplar", "1"},
      {"Oyun/Zorluk", "Kahvehane"},
  };
  EXPECT_EQ(port.yazilanlar, beklenen);
  EXPECT_FALSE(d->kaydetAcik());
  EXPECT_TRUE(mesajlar().empty());
  EXPECT_EQ(m.isimler[4], "Selmo") << "the table changes only after the dialog closes";
  EXPECT_EQ(m.renkler[2], 192);
  d->isimDegisti(4, "Benn");
  EXPECT_TRUE(d->kaydetAcik()) << "a further edit enables it again";
}

TEST_F(SecenekTest, TheMarksSwitchIsSavedLikeTheOtherControls) {
  port.ayarlar[{"Gorunum", "Gruplar"}] = "0";
  ac();
  EXPECT_FALSE(d->gruplar()) << "the box shows what is stored";
  EXPECT_FALSE(d->kaydetAcik());
  d->gruplarDegisti(true);
  EXPECT_TRUE(d->kaydetAcik());
  EXPECT_FALSE(m.gruplariGoster) << "the table changes only after the dialog closes";
  ASSERT_TRUE(d->kaydet());
  EXPECT_EQ(port.ayarlar.at({"Gorunum", "Gruplar"}), "1");
  EXPECT_EQ(port.ayarlar.at({"Isim", "1"}), "Kemso") << "the other keys are written as they stand";
}

TEST_F(SecenekTest, ZorlukShowsTheStoredChoiceAndIsSavedWithTheRest) {
  port.ayarlar[{"Oyun", "Zorluk"}] = "Usta";
  ac();
  EXPECT_EQ(d->zorluk(), Zorluk::Usta);
  EXPECT_FALSE(d->kaydetAcik());
  d->zorlukSecildi(Zorluk::Usta);
  EXPECT_FALSE(d->kaydetAcik()) << "choosing what is shown changes nothing";
  d->zorlukSecildi(Zorluk::Kahvehane);
  EXPECT_TRUE(d->kaydetAcik());
  ASSERT_TRUE(d->kaydet());
  EXPECT_EQ(port.ayarlar.at({"Oyun", "Zorluk"}), "Kahvehane");
  EXPECT_TRUE(m.usta[1]) << "the seats change only after the dialog closes";
}

// "Bildirimler": loaded from the store (anything but "Masada" or "Kutu" reads as "Kutu"),
// a choice enables "Kaydet", and only a save stores it.
TEST_F(SecenekTest, TheNoticeModeIsLoadedChosenAndSaved) {
  const std::pair<const char*, Bildirim> satirlar[] = {{"Masada", Bildirim::Masada},
                                                       {"Kutu", Bildirim::Kutu},
                                                       {"masada", Bildirim::Kutu},
                                                       {"", Bildirim::Kutu},
                                                       {"Masada ", Bildirim::Kutu}};
  for (const auto& [metin, beklenen] : satirlar) {
    port.ayarlar[{"Pencere", "Bildirim"}] = metin;
    ac();
    EXPECT_EQ(d->bildirim(), beklenen) << '"' << metin << '"';
    EXPECT_FALSE(d->kaydetAcik());
  }
  port.ayarlar.erase({"Pencere", "Bildirim"});
  ac();
  EXPECT_EQ(d->bildirim(), Bildirim::Kutu) << "the boxes are the default";
  d->bildirimDegisti(Bildirim::Masada);
  EXPECT_TRUE(d->kaydetAcik());
  EXPECT_FALSE(port.ayarlar.contains({"Pencere", "Bildirim"})) << "a choice is not a save";
  ASSERT_TRUE(d->kaydet());
  EXPECT_EQ(port.ayarlar.at({"Pencere", "Bildirim"}), "Masada");
  EXPECT_EQ(bildirimOku(port), Bildirim::Masada);
}

TEST_F(SecenekTest, AnEmptyNameRefusesTheWholeSave) {
  ac();
  renkSec(0, MAVI);
  d->isimDegisti(1, "   ");  // blanks are a name
  d->isimDegisti(3, "");
  EXPECT_FALSE(d->kaydet());
  tekMesaj("Boş İsim Olmaz", 16);
  EXPECT_TRUE(port.yazilanlar.empty()) << "not even the other names or the colours";
  EXPECT_TRUE(d->kaydetAcik());
  d->isimDegisti(3, "Can");
  EXPECT_TRUE(d->kaydet());
  EXPECT_EQ(port.ayarlar.at({"Isim", "1"}), "   ");
}

TEST_F(SecenekTest, AFailedSaveSaysWhyAndKeepsKaydetEnabled) {
  port.ayarlar[{"Isim", "4"}] = "Eski";
  ac();
  d->isimDegisti(4, "Yeni");
  // Makes the port refuse to store settings until the flag is cleared again.
  port.ayarYazmaHatasi = true;
  EXPECT_FALSE(d->kaydet());
  tekMesaj("Ayarlar kaydedilemedi: read-only", 16);
  EXPECT_TRUE(d->kaydetAcik()) << "a failed save must not look like a done one";
  EXPECT_EQ(port.ayarlar.at({"Isim", "4"}), "Eski") << "what was stored stays";
  port.ayarYazmaHatasi = false;
  EXPECT_TRUE(d->kaydet()) << "it can be tried again";
  EXPECT_EQ(port.ayarlar.at({"Isim", "4"}), "Yeni");
}

/// A store that keeps what it could not flush where reads see it, as QSettings does.
struct TutanPlatform : RecordingPlatform {
  // The text is readable at once, although flushSettings below reports failure every time. A
  // failed save can therefore leave new values behind in this store.
  void writeSetting(const std::string& bolum, const std::string& anahtar, const std::string& deger) override {
    ayarlar[{bolum, anahtar}] = deger;
  }
  bool flushSettings(std::string& neden) override {
    neden = "disk dolu";
    return false;
  }
};

TEST(SecenekKayit, AFailedSaveLeavesNoUnsavedTextForTheNextLoad) {
  TutanPlatform port;
  port.ayarlar[{"Isim", "4"}] = "Eski";
  port.ayarlar[{"Renk", "1"}] = "255";
  Masa m;
  m.port = &port;
  // The menu loads from the store again once the dialog function returns. Any text of the failed
  // save still there would turn up in the table as if it had been saved.
  secenekmenu(m, [&] {
    SecenekModel d(m);
    d.isimDegisti(4, "Yeni");
    d.isimDegisti(1, "Ali");
    // Swatch 1 belongs to key 2, which was not stored before, so the later load must give its
    // default, 192.
    d.kutuTikla(1, [&] { m.secrenk = 0x808000; });
    EXPECT_FALSE(d.kaydet());
    EXPECT_TRUE(d.kaydetAcik());
  });
  ASSERT_EQ(port.mesajlar().size(), 1u);
  EXPECT_EQ(port.mesajlar()[0].metin, "Ayarlar kaydedilemedi: disk dolu");
  EXPECT_EQ(m.isimler[4], "Eski");
  EXPECT_EQ(m.isimler[1], "Kemso") << "a key that was missing reads as its default";
  EXPECT_EQ(m.renkler[1], 255);
  EXPECT_EQ(m.renkler[2], 192);
  EXPECT_EQ(m.isim[4].yazi, "Eski");
}

}  // namespace
}  // namespace kelvora
