// The options menu: the table is repainted from the store after the dialog, and every
// tile keeps its letter; the help menu.

#include "flow/akis.h"
#include "settings/secenek.h"
#include "support/masa_test.h"

namespace kelvora {
namespace {

// Runs the options menu around a table with tiles on it and checks that they can still be
// identified afterwards. A tile view carries its letter only as a foreground colour looked up in
// the palette, so palette and tiles must change together. secenekmenu runs the dialog function it
// is given, then loads names and palette from the store and repaints tiles and seat labels. What
// was edited but not saved is therefore lost at that point.
constexpr int32_t MAVI = 0xFF0000;
constexpr int32_t GRI = 0x808080;
// A dot is an empty slot. The row holds all four letters, the false joker in slot 4 and gaps, so
// each kind of slot goes through the repaint.
constexpr const char* RAF = "b1 r2 y3 g4 S b13 . r13 . . . . . . g1 y12 b7";
// The discards are numbered from 1, so entry 0 is a filler.
constexpr std::array<const char*, 5> ATTAS = {"", "b9", "r8", "S", "g10"};
constexpr const char* GOSTERGE = "b5";

struct SecenekMenuTest : test::MasaTest {
  /// A dealt table under the palette in the store.
  void masaKur() {
    // The palette has to be loaded before any tile is laid, because taskoy paints with the colours
    // in force at that moment.
    ayaryukle(m);
    labrenk(m);
    rafaKoy(RAF);
    for (int i = 1; i <= 4; ++i) taskoy(m, m.attas[i], ATTAS[i]);
    taskoy(m, m.gosterge, GOSTERGE);
    m.oyunda = true;
  }
  /// Every tile view that shows a tile, with the code it should read back as.
  std::vector<std::pair<TasGorunum*, std::string>> taslar() {
    // The pointers lead into m itself, so a list made before the menu would still show the
    // repainted views.
    std::vector<std::pair<TasGorunum*, std::string>> v;
    const auto raf = test::kodlar(RAF);
    for (size_t s = 0; s < raf.size(); ++s)
      if (!raf[s].empty()) v.push_back({&m.kendi[s], raf[s]});
    for (int i = 1; i <= 4; ++i) v.push_back({&m.attas[i], ATTAS[i]});
    v.push_back({&m.gosterge, GOSTERGE});
    return v;
  }
  /// The dialog, played: one swatch gets a colour and the whole is saved.
  void renkKaydet(int kutu, int32_t renk) {
    secenekmenu(m, [&] {
      SecenekModel d(m);
      d.kutuTikla(kutu, [&] { m.secrenk = renk; });
      ASSERT_TRUE(d.kaydet());
    });
  }
};

TEST_F(SecenekMenuTest, ASavedColourRepaintsTheTilesOfItsLetter) {
  masaKur();
  renkKaydet(0, MAVI);
  EXPECT_EQ(m.renkler[1], MAVI);
  for (auto [v, kod] : taslar()) {
    // The false joker has no colour letter of its own; paletGirdisi gives it entry 1, as the check
    // of slot 4 confirms.
    const int32_t beklenen = m.renkler[paletGirdisi(kod)];
    EXPECT_EQ(v->onrenk, beklenen) << kod;
    EXPECT_EQ(kodu(*v), kod) << "tasbul still reads the same code";
  }
  EXPECT_EQ(m.kendi[4].onrenk, MAVI) << "the false joker is drawn in colour 1";
  EXPECT_EQ(m.attas[3].onrenk, MAVI);
  EXPECT_EQ(m.gosterge.onrenk, MAVI);
  EXPECT_EQ(m.kendi[1].onrenk, 192) << "other letters keep their colour";
}

TEST_F(SecenekMenuTest, ASavedFaceColourRepaintsEveryFace) {
  masaKur();
  renkKaydet(4, GRI);
  // Empty rack slots are included: they have a face to repaint although they show no code.
  for (const auto& v : m.kendi) EXPECT_EQ(v.arkarenk, GRI);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(m.attas[i].arkarenk, GRI);
  EXPECT_EQ(m.gosterge.arkarenk, GRI);
  EXPECT_EQ(m.yertas.arkarenk, GRI);
  for (auto [v, kod] : taslar()) EXPECT_EQ(kodu(*v), kod);
}

TEST_F(SecenekMenuTest, ColoursFollowTheirLettersAcrossTwoChanges) {
  masaKur();
  // The order is needed: 192 is refused for b as long as r still holds it. Slot 0 is b1 and slot 1
  // is r2.
  renkKaydet(1, MAVI);  // r becomes blue
  renkKaydet(0, 192);   // b takes r's old colour, now free
  EXPECT_EQ(m.kendi[0].onrenk, 192);
  EXPECT_EQ(m.kendi[1].onrenk, MAVI);
  for (auto [v, kod] : taslar()) EXPECT_EQ(kodu(*v), kod);
}

TEST_F(SecenekMenuTest, OpeningAndClosingChangesOnlyTheHighlight) {
  masaKur();
  m.sira = 2;
  m.isim[2] = {"Balno*", SARI};
  m.kendi[5].arkarenk = SECIM_RENGI;
  std::vector<int32_t> onceki;
  for (auto [v, kod] : taslar()) onceki.push_back(v->onrenk);
  secenekmenu(m, [&] { SecenekModel d(m); });
  size_t i = 0;
  for (auto [v, kod] : taslar()) {
    EXPECT_EQ(v->onrenk, onceki[i++]) << kod;
    EXPECT_EQ(v->arkarenk, 0xFFFFFF) << kod;
  }
  EXPECT_EQ(m.kendi[5].arkarenk, 0xFFFFFF) << "the highlight is gone";
  EXPECT_EQ(m.isim[2].yazi, "Balno*") << "the seat that has the turn keeps its marker";
  EXPECT_EQ(m.isim[2].onrenk, SARI) << "and its colour";
  EXPECT_EQ(m.isim[4].yazi, "Selmo");
}

// A name saved during the human's turn: the new name carries the marker, the others none.
TEST_F(SecenekMenuTest, ASavedNameKeepsTheMarkerOfTheSeatThatHasTheTurn) {
  masaKur();
  m.sira = 4;
  yeniparti(m);
  ASSERT_EQ(m.isim[4].yazi, "Selmo*");
  secenekmenu(m, [&] {
    SecenekModel d(m);
    d.isimDegisti(4, "Ben");
    d.isimDegisti(1, "Ali");
    ASSERT_TRUE(d.kaydet());
  });
  EXPECT_EQ(m.isim[4].yazi, "Ben*");
  EXPECT_EQ(m.isim[1].yazi, "Ali");
  EXPECT_EQ(m.isim[4].onrenk, SARI);
  yeniparti(m);
  EXPECT_EQ(m.isim[4].yazi, "Ben*") << "the next refresh agrees";
}

TEST_F(SecenekMenuTest, AResetThatIsNotSavedLeavesTheStoredColours) {
  port.ayarlar[{"Renk", "1"}] = std::to_string(MAVI);
  port.ayarlar[{"Renk", "5"}] = std::to_string(GRI);
  // Laid only after the store is filled, so the tiles start in the stored colours and not in the
  // defaults.
  masaKur();
  ASSERT_EQ(m.kendi[0].onrenk, MAVI);
  secenekmenu(m, [&] {
    SecenekModel d(m);
    // Only the palette changes here, as nothing is saved. Loading from the store when the dialog
    // closes brings it back in line with the tiles.
    d.renksifirla();
    EXPECT_EQ(m.renkler[1], 0) << "the shared palette is reset at once";
  });
  EXPECT_EQ(m.renkler[1], MAVI);
  EXPECT_EQ(m.kendi[0].onrenk, MAVI);
  EXPECT_EQ(m.gosterge.onrenk, MAVI);
  EXPECT_EQ(m.kendi[0].arkarenk, GRI);
  for (auto [v, kod] : taslar()) EXPECT_EQ(kodu(*v), kod);
}

TEST_F(SecenekMenuTest, SavedNamesLabelTheSeatsAndUnsavedOnesAreDropped) {
  masaKur();
  secenekmenu(m, [&] {
    SecenekModel d(m);
    d.isimDegisti(1, "Doğu");
    ASSERT_TRUE(d.kaydet());
    d.isimDegisti(2, "Kuzey");  // edited after the save, then closed
  });
  EXPECT_EQ(m.isimler[1], "Doğu");
  EXPECT_EQ(m.isim[1].yazi, "Doğu");
  EXPECT_EQ(m.isimler[2], "Balno");
  EXPECT_EQ(m.isim[2].yazi, "Balno");
}

}  // namespace
}  // namespace kelvora
