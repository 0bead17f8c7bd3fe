// The rack written as text, and the help page's pictures of finished racks drawn from it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>

#include "rack/raf.h"

namespace kelvora {
namespace {

TEST(RafMetni, ReadsSlotsInOrderAndRefusesWhatIsNoRack) {
  const struct {
    const char* ad;
    const char* metin;
    bool gecerli;
  } satirlar[] = {
      {"empty text: an empty rack", "", true},
      {"tiles and gaps", "b3 . r13 S", true},
      {"blanks of any kind between", "  b3\t.\n r13 ", true},
      {"all 28 slots", ". . . . . . . . . . . . . . . . . . . . . . . . . . . g1", true},
      {"a 29th entry", ". . . . . . . . . . . . . . . . . . . . . . . . . . . . g1", false},
      {"no colour letter", "x5", false},
      {"number out of range", "b14", false},
      {"the pile's mark", "YOK", false},
      {"lower-case joker", "s", false},
  };
  for (const auto& r : satirlar) {
    SCOPED_TRACE(r.ad);
    const auto raf = rafOku(r.metin);
    ASSERT_EQ(raf.has_value(), r.gecerli);
  }
  const auto raf = rafOku("b3 . r13 S");
  ASSERT_TRUE(raf);
  EXPECT_EQ((*raf)[0], "b3");
  EXPECT_TRUE((*raf)[1].empty());
  EXPECT_EQ((*raf)[2], "r13");
  EXPECT_EQ((*raf)[3], "S");
  for (int s = 4; s < RAF_YUVASI; ++s) EXPECT_TRUE((*raf)[s].empty()) << s;
  EXPECT_EQ((*rafOku(". . . . . . . . . . . . . . . . . . . . . . . . . . . g1"))[27], "g1");
}

// Each picture on the help page shows a rack the game would take as finished: the
// fourteen tiles left after the finishing tile, which is put back on a free slot here and
// laid down. The page shows the pictures, and they lie beside it.
TEST(YardimResimleri, ShowFinishedRacks) {
  const std::filesystem::path yardim = std::filesystem::path(KELVORA_KAYNAK) / "help";
  // Title words of the finish each picture stands for.
  const std::map<std::string, std::string> beklenen = {
      {"raf-gruplar.png", "Bittim"}, {"raf-ciftler.png", " Çift Bittim !"}, {"raf-okeyli.png", "Bittim"}};
  std::ifstream sayfaDosyasi(yardim / "index.html");
  const std::string sayfa((std::istreambuf_iterator<char>(sayfaDosyasi)), std::istreambuf_iterator<char>());
  std::ifstream liste(yardim / "raflar.txt");
  ASSERT_TRUE(liste) << "help/raflar.txt";
  std::map<std::string, bool> goruldu;
  for (std::string satir; std::getline(liste, satir);) {
    if (satir.empty() || satir[0] == '#') continue;
    std::istringstream in(satir);
    std::string dosya, okey;
    in >> dosya >> okey;
    std::string metin;
    std::getline(in, metin);
    SCOPED_TRACE(dosya);
    ASSERT_TRUE(beklenen.count(dosya)) << "a picture the test does not know";
    goruldu[dosya] = true;
    EXPECT_TRUE(std::filesystem::is_regular_file(yardim / dosya));
    EXPECT_NE(sayfa.find("src=\"" + dosya + "\""), std::string::npos) << "index.html does not show it";

    auto raf = rafOku(metin);
    ASSERT_TRUE(raf);
    int taslar = 0;
    for (const Kod& k : *raf) taslar += !k.empty();
    EXPECT_EQ(taslar, 14);
    // The finishing tile goes back on the last slot, outside the seven pair columns.
    constexpr int DUSEN = RAF_YUVASI - 1;
    ASSERT_TRUE((*raf)[DUSEN].empty());
    (*raf)[DUSEN] = "b8";
    const InsanBitis b = insanbitis(*raf, DUSEN, okey);
    EXPECT_TRUE(b.bitti);
    EXPECT_EQ(b.baslik, beklenen.at(dosya));
  }
  EXPECT_EQ(goruldu.size(), beklenen.size());
}

}  // namespace
}  // namespace kelvora
