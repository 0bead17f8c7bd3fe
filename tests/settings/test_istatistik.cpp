// The record of the games in the settings store: what a damaged section reads as, a reset,
// and a store that cannot be written.

#include <string>

#include "settings/istatistik.h"
#include "support/masa_test.h"

namespace kelvora {
namespace {

struct IstatistikTest : test::MasaTest {
  void sakla(const std::string& anahtar, const std::string& deger) {
    port.ayarlar[{"Istatistik", anahtar}] = deger;
  }
  std::string saklanan(const std::string& anahtar) { return port.ayarlar.at({"Istatistik", anahtar}); }
};

TEST_F(IstatistikTest, ADamagedOrHostileValueReadsAsZero) {
  const std::pair<const char*, int> SATIRLAR[] = {
      {"12", 12},
      {"0", 0},
      {"", 0},
      {"-3", 0},
      {"1e3", 0},
      {"12 ", 0},
      {" 12", 0},
      {"0x10", 0},
      {"1000000000", 1000000000},
      {"1000000001", 0},
      {"99999999999999999999999", 0},
      {"<b>9</b>", 0},
      {"٣", 0},
      {"7,5", 0},
  };
  for (const auto& [metin, sayi] : SATIRLAR) {
    SCOPED_TRACE(metin);
    sakla("El", metin);
    sakla("Bitis4Cift", metin);
    EXPECT_EQ(istatistikOku(port).oynanan, sayi);
    EXPECT_EQ(istatistikOku(port).bitis[4][2], sayi);
  }
  EXPECT_EQ(istatistikOku(port).seri, 0) << "a missing key reads as 0";
}

TEST_F(IstatistikTest, TheRecordReadsBackWhatItWrote) {
  Istatistik s;
  s.oynanan = 9;
  s.bitis[1][0] = 2, s.bitis[3][1] = 1, s.bitis[4][2] = 3;
  s.yerBitti = 3, s.gosterge[2] = 4, s.kazanilan[1] = 1, s.kazanilan[2] = 5, s.enUzunSeri = 4, s.seri = 2;
  std::string neden;
  ASSERT_TRUE(istatistikYaz(port, s, neden));
  EXPECT_EQ(istatistikOku(port), s);
  EXPECT_EQ(saklanan("Bitis4Cift"), "3");
  EXPECT_EQ(saklanan("Kazanan24"), "5");
  for (const auto& [anahtar, deger] : port.ayarlar)
    EXPECT_EQ(anahtar.first, "Istatistik") << "the record writes only its own section";
}

TEST_F(IstatistikTest, SifirlaStoresZeros) {
  sakla("El", "40");
  sakla("Gosterge3", "7");
  IstatistikKaydi k(port);
  EXPECT_EQ(k.sayilar().oynanan, 40);
  k.sifirla();
  EXPECT_EQ(k.sayilar(), Istatistik{});
  EXPECT_EQ(saklanan("El"), "0");
  EXPECT_EQ(saklanan("Gosterge3"), "0");
  EXPECT_EQ(istatistikOku(port), Istatistik{});
}

/// A store that keeps unflushed writes where reads see them, as QSettings does, and cannot flush.
struct DoluPlatform : RecordingPlatform {
  bool dolu = true;
  void writeSetting(const std::string& b, const std::string& a, const std::string& d) override {
    ayarlar[{b, a}] = d;
  }
  bool flushSettings(std::string& neden) override {
    if (!dolu) return true;
    neden = "disk dolu";
    return false;
  }
};

TEST(IstatistikKayit, AFailedWriteIsReportedOnceAndKeepsTheOldTexts) {
  DoluPlatform port;
  port.ayarlar[{"Istatistik", "El"}] = "5";
  Masa m;
  m.port = &port;
  IstatistikKaydi k(port);
  k.pileOut(m);
  k.declared(m, 4);
  ASSERT_EQ(port.mesajlar().size(), 1u) << "one box, not one a write";
  EXPECT_EQ(port.mesajlar()[0].metin, "Ayarlar kaydedilemedi: disk dolu");
  EXPECT_EQ(port.mesajlar()[0].simge, SIMGE_HATA);
  EXPECT_EQ(port.ayarlar.at({"Istatistik", "El"}), "5") << "what was stored stays";
  EXPECT_EQ(k.sayilar().oynanan, 6) << "the count goes on in the running game";
  port.dolu = false;
  k.pileOut(m);
  EXPECT_EQ(port.ayarlar.at({"Istatistik", "El"}), "7") << "a later write stores it all";
  EXPECT_EQ(port.ayarlar.at({"Istatistik", "Gosterge4"}), "1");
}

}  // namespace
}  // namespace kelvora
