// The drops of a rack tile and the question they ask first: for every table state, a place
// that says it would take the tile is exactly a place whose drop then acts (moves a tile,
// discards, judges a finish or declares), and the answers are the ones the rules give.

#include <string>

#include "flow/akis_test.h"
#include "rack/raf.h"
#include "scoring/puan.h"

namespace kelvora {
namespace {

using test::AkisTest;

/// The places a test drops on: two rack slots, three discard spots, the pile, the indicator.
struct Yer {
  const char* ad;
  Hedef hedef;
  int no;
};
constexpr Yer YERLER[] = {
    {"empty rack slot 20", Hedef::Raf, 20}, {"rack slot 1", Hedef::Raf, 1}, {"attas 1", Hedef::Atilan, 1},
    {"attas 2", Hedef::Atilan, 2},          {"attas 4", Hedef::Atilan, 4},  {"pile", Hedef::Yer, 0},
    {"indicator", Hedef::Gosterge, 0},
};
constexpr int YER_SAYISI_ = sizeof(YERLER) / sizeof(YERLER[0]);

/// The calm deal with the human first, holding fifteen tiles in slots 0..14; slot 0 selected.
struct BirakTest : AkisTest {
  BirakTest() {
    sakinDagit(3);
    vurgula(0);
    port.temizle();
  }
  /// Makes the tile on slot s the indicator's twin, dealt to the human.
  void ikiziVer(int s) {
    m.taslar[m.gostergeno] = kodu(m.kendi[s]);
    m.gostergebende = true;
  }
};

TEST_F(BirakTest, APlaceSaysItTakesTheTileExactlyWhenItsDropActs) {
  struct Satir {
    const char* ad;
    bool ikiz;  // first the tile on slot 0 becomes the indicator's twin, dealt to the human
    void (*kur)(BirakTest&);
    const char* beklenen;  // per place of YERLER: 1 takes the tile, 0 refuses it
  };
  const Satir satirlar[] = {
      {"the human's turn with fifteen tiles", false, [](BirakTest&) {}, "1010010"},
      {"no highlight: slot 0 is dropped", false, [](BirakTest& t) { t.vurgula(-1); }, "1010010"},
      {"the highlighted slot is empty", false, [](BirakTest& t) { t.vurgula(21); }, "1000000"},
      {"the tile just taken from the left: the discard answers with its warning", false,
       [](BirakTest& t) { t.m.alinan[INSAN] = t.kodu(t.m.kendi[0]); }, "1010010"},
      {"fourteen tiles after the discard", false,
       [](BirakTest& t) {
         attasBirak(t.m, 1);
         t.vurgula(1);
       },
       "1000000"},
      {"a computer seat's turn", false, [](BirakTest& t) { t.m.sira = 2; }, "1000000"},
      {"between hands, one tile on the rack", false,
       [](BirakTest& t) {
         bitir(t.m);
         t.rafaKoy("b3");
         t.vurgula(0);
       },
       "1100000"},
      {"the indicator's twin selected before any draw", true, [](BirakTest&) {}, "1010011"},
      {"the twin held, another tile selected", true, [](BirakTest& t) { t.vurgula(1); }, "1010010"},
      {"the twin after a draw from the pile", true, [](BirakTest& t) { t.m.tascekildi = true; }, "1010010"},
      {"the twin already declared", true, [](BirakTest& t) { t.m.gostergeyapildi = true; }, "1010010"},
      {"the twin's tile not dealt to the human", true, [](BirakTest& t) { t.m.gostergebende = false; },
       "1010010"},
  };
  for (const auto& satir : satirlar) {
    sakinDagit(3);
    vurgula(0);
    if (satir.ikiz) ikiziVer(0);
    satir.kur(*this);
    port.temizle();
    const Masa once = m;
    const int kaynak = doluYuva();  // a drag takes a tile: an empty slot cannot be dragged
    for (int y = 0; y < YER_SAYISI_; ++y) {
      const Yer& yer = YERLER[y];
      SCOPED_TRACE(std::string(satir.ad) + ", drop on " + yer.ad);
      const bool alir = satir.beklenen[y] == '1';
      EXPECT_EQ(birakilabilir(m, yer.hedef, yer.no), alir);
      birak(m, yer.hedef, yer.no, kaynak);
      const bool etti = m != once || !port.log.empty();
      EXPECT_EQ(etti, alir) << "the drop " << (etti ? "acted" : "did nothing");
      m = once;
      port.temizle();
    }
  }
}

}  // namespace
}  // namespace kelvora
