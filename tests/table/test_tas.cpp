// Tile codes and tile views: the codes and their numbering, taskoy, tasOku and tasbul.

#include "support/masa_test.h"

namespace kelvora {
namespace {

using test::MasaTest;

std::vector<std::string> tumKodlar() {
  std::vector<std::string> v{"S"};
  for (int c = 1; c <= 4; ++c)
    for (int n = 1; n <= 13; ++n) v.push_back(kodYap(c, n));
  return v;
}

using TasTest = MasaTest;

TEST_F(TasTest, EveryCodeReadsBackAsShown) {
  m.renkler = {0, 0x000001, 0x0000C0, 0x00FFFF, 0x00FF00, 0xFFFFFF};
  const auto kodlar = tumKodlar();
  ASSERT_EQ(kodlar.size(), 53u);
  for (const auto& k : kodlar) {
    TasGorunum v;
    taskoy(m, v, k);
    EXPECT_EQ(tasbul(m, v, v.yazi), k) << k;
  }
}

TEST_F(TasTest, ShowingNothingKeepsTheView) {
  TasGorunum v;
  taskoy(m, v, "r2");
  taskoy(m, v, "");
  EXPECT_EQ(v.yazi, "2");
  EXPECT_EQ(v.onrenk, m.renkler[2]);
}

TEST_F(TasTest, OddCodesOnAView) {
  struct Satir {
    const char* kod;
    const char* yazi;
    int32_t onrenk;
  };
  const int32_t eski = 0x123456;
  const Satir satirlar[] = {
      {"S", "S", m.renkler[1]},  // false joker in colour 1
      {"x", "S", m.renkler[1]},  // any one-character code shows as a false joker
      {"x7", "7", eski},         // unknown letter keeps the old fore colour
      {"g13", "13", m.renkler[4]},
  };
  for (const auto& s : satirlar) {
    TasGorunum v;
    v.onrenk = eski;
    taskoy(m, v, s.kod);
    EXPECT_EQ(v.yazi, s.yazi) << s.kod;
    EXPECT_EQ(v.onrenk, s.onrenk) << s.kod;
  }
}

TEST_F(TasTest, ReadingBackOddViews) {
  TasGorunum joker{"S", 0x00FF00, BEYAZ};
  EXPECT_EQ(tasbul(m, joker, joker.yazi), "S");
  EXPECT_EQ(joker.onrenk, m.renkler[1]) << "a false joker is repainted in colour 1";

  TasGorunum bos{"", SIYAH, BEYAZ};
  EXPECT_EQ(tasbul(m, bos, bos.yazi), "b") << "black is the colour of b by default";
  m.renkler[1] = 0x800000;
  EXPECT_EQ(tasbul(m, bos, bos.yazi), "") << "no letter is black";

  TasGorunum yabanci{"2", 0x654321, BEYAZ};
  EXPECT_EQ(tasbul(m, yabanci, yabanci.yazi), "2");
  TasGorunum uzun{"123", m.renkler[4], BEYAZ};
  EXPECT_EQ(tasbul(m, uzun, uzun.yazi), "g123") << "a caption no tile has keeps every character";

  m.renkler[3] = m.renkler[2];
  TasGorunum ayni{"4", m.renkler[2], BEYAZ};
  EXPECT_EQ(tasbul(m, ayni, ayni.yazi), "r4") << "equal colours read as the earlier letter";
}

// Every kind of view: reading leaves it as it was, and the game's reading differs only
// by the repaint of a false joker, which then reads the same.
TEST_F(TasTest, ReadingLeavesTheViewAndOnlyTasbulRepaintsAFalseJoker) {
  m.renkler = {0, 0x000001, 0x0000C0, 0x00FFFF, 0x00FF00, 0xFFFFFF};
  std::vector<TasGorunum> gorunumler = {{"", SIYAH, BEYAZ},           {"", 0x000001, BEYAZ},
                                        {"S", 0x00FF00, BEYAZ},       {"S", 0x123456, SECIM_RENGI},
                                        {"7", 0x123456, BEYAZ},       {"12", 0x0000C0, BEYAZ},
                                        {"13", 0x00FF00, SECIM_RENGI}};
  for (const auto& k : tumKodlar()) {
    TasGorunum v;
    taskoy(m, v, k);
    gorunumler.push_back(v);
  }
  for (const auto& v : gorunumler) {
    const std::string ad = '"' + v.yazi + "\" in " + std::to_string(v.onrenk);
    const TasGorunum once = v;
    const Kod okunan = tasOku(m, v);
    EXPECT_TRUE(v == once) << ad;
    TasGorunum boyanan = v;
    EXPECT_EQ(tasbul(m, boyanan, boyanan.yazi), okunan) << ad;
    TasGorunum beklenen = v;
    if (v.yazi == "S") beklenen.onrenk = m.renkler[1];
    EXPECT_TRUE(boyanan == beklenen) << ad;
    EXPECT_EQ(gosterilen(m, v), v.yazi.empty() ? Kod() : okunan) << ad;
  }
}

TEST_F(TasTest, BeepAndPauseOnlyDuringAHand) {
  TasGorunum v;
  taskoy(m, v, "b1");
  EXPECT_EQ(port.bipSayisi, 0);
  EXPECT_EQ(port.bekleSayisi, 0);
  m.oyunda = true;
  taskoy(m, v, "b2");
  taskoy(m, v, "");
  EXPECT_EQ(port.bipSayisi, 1);
  EXPECT_EQ(port.bekleSayisi, 1);
  EXPECT_EQ(port.tazeleSayisi, 1);
  // The window shows the tile before the beep and the wait.
  using K = RecordingPlatform::Kayit;
  std::vector<K::Tur> sira;
  for (const auto& k : port.log) sira.push_back(k.tur);
  EXPECT_EQ(sira, (std::vector<K::Tur>{K::Tazele, K::Bip, K::Bekle}));
}

// The 53 codes by their written form: a letter of "bryg" and 1..13 without a leading zero,
// or "S"; the numbering goes colour by colour and ends with "S".
TEST(TasKodlari, TheOneNumberingCoversTheFiftyThreeCodes) {
  const std::string harfler = "bryg";
  std::vector<std::string> gecerli;
  for (char h : harfler)
    for (int n = 1; n <= 13; ++n) gecerli.push_back(std::string(1, h) + std::to_string(n));
  gecerli.push_back("S");
  ASSERT_EQ(gecerli.size(), static_cast<size_t>(KOD_ADEDI));
  for (size_t i = 0; i < gecerli.size(); ++i) {
    const std::string& k = gecerli[i];
    EXPECT_EQ(kodNo(k), static_cast<int>(i) + 1) << k;
    EXPECT_EQ(kodunNo(Kod(k)), static_cast<int>(i) + 1) << k << ", looked up without parsing";
    EXPECT_EQ(tasKodu(static_cast<int>(i) + 1), k);
    int col = 0, n = 0;
    const bool olagan = kodCoz(k, col, n);
    EXPECT_EQ(olagan, k != "S") << k;
    if (!olagan) continue;
    EXPECT_EQ(harfler[col - 1], k[0]) << k;
    EXPECT_EQ(std::to_string(n), k.substr(1)) << k;
    EXPECT_EQ(tasNo(col, n), kodNo(k));
    EXPECT_EQ(tasRengi(kodNo(k)), col);
    EXPECT_EQ(tasSayisi(kodNo(k)), n);
  }
}

TEST(TasKodlari, TextsNoTileHasAreNoCode) {
  for (const char* k :
       {"", "b0", "b14", "b99", "x5", "B5", "b", "s", "SS", "YOK", "b01", "b5 ", "b-1", "r130", "10", "S1"}) {
    int col = 0, n = 0;
    EXPECT_EQ(kodNo(k), 0) << '"' << k << '"';
    EXPECT_EQ(kodunNo(Kod(k)), 0) << '"' << k << "\", looked up without parsing";
    EXPECT_FALSE(kodCoz(k, col, n)) << '"' << k << '"';
  }
}

TEST(TasKodlari, AFalseJokerShowsTheOkeysFace) {
  EXPECT_EQ(yuz("S", "r5"), "r5");
  EXPECT_EQ(yuz("b7", "r5"), "b7");
  EXPECT_EQ(yuz("r5", "r5"), "r5") << "the okey itself keeps its own face";
  EXPECT_EQ(yuz("", "r5"), "") << "no tile has no face";
}

// A caption's short word tells apart every caption of up to three characters (all the
// tile captions, and the code texts), and equal texts give equal words whatever their length.
TEST(KisaYazi, TellsShortTextsApartAndEqualTextsAlike) {
  std::vector<std::string> kisalar = {"",    "1",  "10",  "13",  "S",  "b1",  "b10",
                                      "b13", "g1", "g10", "101", "1 ", "yazi"};
  for (const std::string& a : kisalar)
    for (const std::string& b : kisalar) {
      if (a.size() > 3 || b.size() > 3) continue;
      EXPECT_EQ(kisaYazi(a.data(), a.size()) == kisaYazi(b.data(), b.size()), a == b) << a << " / " << b;
    }
  const std::string uzun1 = "Selmo*", uzun2 = "Selmo*";
  EXPECT_EQ(kisaYazi(uzun1.data(), uzun1.size()), kisaYazi(uzun2.data(), uzun2.size()));
  // Read from a code, whose padding follows the text.
  const Kod kod("g13");
  const std::string sayi = "13";
  EXPECT_EQ(kisaYazi(kod.data() + 1, 2), kisaYazi(sayi.data(), sayi.size()));
  EXPECT_NE(kisaYazi(kod.data(), kod.size()), kisaYazi(sayi.data(), sayi.size()));
}

}  // namespace
}  // namespace kelvora
