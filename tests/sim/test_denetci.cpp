// The invariant checks: a sound table passes, and every kind of damage is named.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flow/akis.h"
#include "scoring/puan.h"
#include "sim/denetci.h"
#include "sim/simulasyon.h"
#include "support/masa_test.h"
#include "table/tas.h"

namespace kelvora::sim {
namespace {

/// A table in the middle of a hand: the deal played the computer seats up to seat 4's turn.
struct DenetciTest : ::testing::Test {
  Simulasyon sim{7};
  Masa& m = sim.m;

  DenetciTest() {
    // A hand in which seat 4 is not first, so every spot but one has seen a discard.
    while (true) {
      dagitkomutu(m);
      if (m.oyunda && m.sira == 4 && m.atsayi[3] > 0 && m.cekilen > 0) break;
      if (m.oyunda) bitir(m);
    }
  }

  /// The next pile tile, moved out of the pile as a draw would.
  std::string yerdenAl() {
    const std::string t = m.yerdeki[++m.cekilen];
    m.yerdeki[m.cekilen] = "YOK";
    return t;
  }
};

TEST_F(DenetciTest, ASoundTablePassesEveryCheck) {
  EXPECT_EQ(taslarHatasi(m), "");
  EXPECT_EQ(ellerHatasi(m), "");
  EXPECT_EQ(listelerHatasi(m), "");
  EXPECT_EQ(puanHatasi(m), "");
  EXPECT_EQ(rafHatasi(m), "");
  Denetci d;
  EXPECT_NO_THROW(d.denetle(m, Denetci::Adim::InsanSirasi, 4));
}

TEST_F(DenetciTest, EveryKindOfDamageIsFound) {
  using Kontrol = std::function<std::string(const Masa&)>;
  struct Satir {
    const char* ad;
    std::function<void(DenetciTest&)> boz;
    Kontrol kontrol;
    const char* soz;  ///< a word the message must hold
  };
  const Satir satirlar[] = {
      {"a tile changed into another",
       [](DenetciTest& t) { t.m.eller[1][3] = t.m.eller[1][3] == "b1" ? "b2" : "b1"; }, taslarHatasi,
       "expected 2"},
      {"a tile lost from a hand", [](DenetciTest& t) { t.m.eller[2][5].clear(); }, taslarHatasi,
       "expected 2"},
      {"a code no tile has", [](DenetciTest& t) { t.m.eller[3][1] = "b14"; }, taslarHatasi, "b14"},
      {"a drawn pile position refilled", [](DenetciTest& t) { t.m.yerdeki[1] = t.m.taslar[t.m.gostergeno]; },
       taslarHatasi, "pile position 1"},
      {"an undrawn pile tile gone", [](DenetciTest& t) { t.m.yerdeki[t.m.cekilen + 1] = "YOK"; },
       taslarHatasi, "YOK"},
      {"a discard kept in the history and in the hand",
       [](DenetciTest& t) { t.m.atilan[1][++t.m.atsayi[1]] = t.m.eller[1][1]; }, taslarHatasi, "expected 2"},
      {"an empty slot in a hand", [](DenetciTest& t) { std::swap(t.m.eller[2][4], t.m.eller[2][15]); },
       ellerHatasi, "empty slot 4"},
      {"fifteen tiles out of turn", [](DenetciTest& t) { t.m.eller[1][15] = t.yerdenAl(); }, ellerHatasi,
       "out of turn"},
      {"a gap in a waiting list",
       [](DenetciTest& t) {
         t.m.beklenen[1] = {};
         t.m.beklenen[1][2] = "b5";
       },
       listelerHatasi, "gap"},
      {"a false joker waited for",
       [](DenetciTest& t) {
         t.m.beklenen[2] = {"", "S"};
       },
       listelerHatasi, "\"S\""},
      {"an odd code among the loose tiles",
       [](DenetciTest& t) {
         t.m.bostaslar[3] = {"", "g0"};
       },
       listelerHatasi, "g0"},
      {"partners apart", [](DenetciTest& t) { puan(t.m, 3) = puan(t.m, 1) - 1; }, puanHatasi, "different"},
      {"a score above the start", [](DenetciTest& t) { puan(t.m, 2) = puan(t.m, 4) = 31; }, puanHatasi,
       "outside"},
      {"a side at nothing", [](DenetciTest& t) { puan(t.m, 1) = puan(t.m, 3) = 0; }, puanHatasi, "outside"},
      {"the rack missing a tile",
       [](DenetciTest& t) {
         for (auto& v : t.m.kendi)
           if (!v.yazi.empty()) {
             v.yazi.clear();
             break;
           }
       },
       rafHatasi, "rack"},
      {"a spot that lost its tile", [](DenetciTest& t) { t.m.attas[4].yazi.clear(); }, rafHatasi, "spot 4"},
  };
  const Masa saglam = m;
  for (const auto& s : satirlar) {
    s.boz(*this);
    const std::string h = s.kontrol(m);
    EXPECT_NE(h.find(s.soz), std::string::npos) << s.ad << ": \"" << h << '"';
    m = saglam;
  }
}

// The count kept from step to step looks again only where a step may change the table (the
// named seat's hand, the pile and the histories near their counts): after a sound step it
// must still find every damage the full count finds, with its message, whichever seat the
// step names and wherever the damage lies.
TEST_F(DenetciTest, TheCountKeptFromStepToStepFindsWhatTheFullCountFinds) {
  struct Satir {
    const char* ad;
    std::function<void(DenetciTest&)> boz;
  };
  const Satir satirlar[] = {
      {"a hand's tile changed into another",
       [](DenetciTest& t) { t.m.eller[2][7] = t.m.eller[2][7] == "b1" ? "b2" : "b1"; }},
      {"a tile copied past a history's count",
       [](DenetciTest& t) { t.m.atilan[3][t.m.atsayi[3] + 2] = t.m.eller[3][1]; }},
      {"a discard moved past its history's count",
       [](DenetciTest& t) {
         Kod& son = t.m.atilan[3][t.m.atsayi[3]];
         std::swap(son, t.m.atilan[3][t.m.atsayi[3] + 2]);
       }},
      {"a history's count past its capacity", [](DenetciTest& t) { t.m.atsayi[1] = ATILAN_KAPASITE + 1; }},
      {"a drawn pile position refilled", [](DenetciTest& t) { t.m.yerdeki[1] = t.m.taslar[t.m.gostergeno]; }},
      {"the last pile tile gone", [](DenetciTest& t) { t.m.yerdeki[YER_SAYISI].clear(); }},
      {"a draw counted without its tile leaving", [](DenetciTest& t) { ++t.m.cekilen; }},
      {"a pile tile drawn without the count", [](DenetciTest& t) { t.m.yerdeki[t.m.cekilen + 1] = "YOK"; }},
      {"a discard swapped for a hand's tile",
       [](DenetciTest& t) { t.m.atilan[3][t.m.atsayi[3]] = t.m.eller[1][1]; }},
      {"the indicator changed", [](DenetciTest& t) { t.m.taslar[t.m.gostergeno] = t.m.eller[4][2]; }},
      {"the first discard of a history changed",
       [](DenetciTest& t) { t.m.atilan[3][1] = t.m.atilan[3][1] == "b1" ? "b2" : "b1"; }},
      {"a drawn and an undrawn pile position swapped",
       [](DenetciTest& t) { std::swap(t.m.yerdeki[1], t.m.yerdeki[YER_SAYISI]); }},
      {"the last pile tile changed into another",
       [](DenetciTest& t) { t.m.yerdeki[YER_SAYISI] = t.m.yerdeki[YER_SAYISI] == "b1" ? "b2" : "b1"; }},
  };
  for (int tur = 0; tur < 3 && m.oyunda && m.atsayi[3] < 2; ++tur) sim.insanOyna();
  const Masa saglam = m;
  ASSERT_GE(m.atsayi[3], 2) << "the history's first entry lies away from its count";
  ASSERT_LT(m.cekilen, YER_SAYISI - 1) << "the pile's last tile lies away from the count drawn";
  for (const auto& s : satirlar)
    for (int p = 0; p <= OYUNCU; ++p) {
      SCOPED_TRACE(std::string(s.ad) + ", the step's seat " + std::to_string(p));
      TasSayimi sayim;
      ASSERT_EQ(sayim.hatasi(m, p), "");
      s.boz(*this);
      const std::string h = sayim.hatasi(m, p);
      EXPECT_NE(h, "");
      EXPECT_EQ(h, taslarHatasi(m));
      m = saglam;
      EXPECT_EQ(sayim.hatasi(m, p), "") << "the table mended";
    }
}

// The checks as a step runs them, after a step that passed: what each one remembered of the
// step before (the views read, the lists that passed) must not hide a damage.
TEST_F(DenetciTest, AStepFindsWhatTheChecksFindAfterASoundStep) {
  using Kontrol = std::function<std::string(const Masa&)>;
  struct Satir {
    const char* ad;
    std::function<void(DenetciTest&)> boz;
    Kontrol kontrol;  ///< the plain check that names the damage
  };
  const Satir satirlar[] = {
      {"the palette changed under the rack's views",
       [](DenetciTest& t) { std::swap(t.m.renkler[1], t.m.renkler[2]); }, rafHatasi},
      {"a rack view repainted in another colour",
       [](DenetciTest& t) {
         for (auto& v : t.m.kendi)
           if (!v.yazi.empty() && v.yazi != "S") {
             v.onrenk = v.onrenk == t.m.renkler[1] ? t.m.renkler[2] : t.m.renkler[1];
             break;
           }
       },
       rafHatasi},
      {"a rack view showing another number",
       [](DenetciTest& t) {
         for (auto& v : t.m.kendi)
           if (!v.yazi.empty() && v.yazi != "S") {
             v.yazi = v.yazi == "1" ? "2" : "1";
             break;
           }
       },
       rafHatasi},
      {"a discard spot showing an older discard",
       [](DenetciTest& t) { t.m.attas[4].yazi = t.m.attas[4].yazi == "1" ? "2" : "1"; }, rafHatasi},
      {"a waiting list of the step's seat with a gap",
       [](DenetciTest& t) {
         t.m.beklenen[4] = {};
         t.m.beklenen[4][3] = "r5";
       },
       listelerHatasi},
      {"another seat's loose list holding an odd code", [](DenetciTest& t) { t.m.bostaslar[2][1] = "y0"; },
       listelerHatasi},
      {"another seat's waiting list holding the false joker",
       [](DenetciTest& t) { t.m.beklenen[1][BEKLENEN_KAPASITE] = "S"; }, listelerHatasi},
  };
  const Masa saglam = m;
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.ad);
    Denetci d;
    ASSERT_NO_THROW(d.denetle(m, Denetci::Adim::InsanSirasi, INSAN));
    s.boz(*this);
    const std::string h = s.kontrol(m);
    ASSERT_NE(h, "") << "the damage breaks no rule";
    try {
      d.denetle(m, Denetci::Adim::InsanSirasi, INSAN);
      ADD_FAILURE() << "went unnoticed";
    } catch (const DenetimHatasi& e) {
      EXPECT_NE(std::string(e.what()).find(h), std::string::npos) << e.what();
    }
    m = saglam;
    EXPECT_NO_THROW(d.denetle(m, Denetci::Adim::InsanSirasi, INSAN)) << "the table mended";
  }
}

/// Loses a tile of the discarding seat at the third discard of the run.
struct Bozucu : Olaylar {
  Masa* m = nullptr;
  int atis = 0;
  void discarded(const Masa&, int p, const Kod&) override {
    if (++atis == 3) m->eller[p][5].clear();
  }
};

TEST(Denetim, AViolationStopsTheRunNamingTheHandAndTheStep) {
  Simulasyon sim(3);
  Bozucu bozucu;
  bozucu.m = &sim.m;
  Denetci denetci;
  sim.gozlemciEkle(bozucu);
  sim.denetciEkle(denetci);
  try {
    for (int el = 0; el < 5; ++el) sim.elOyna();
    FAIL() << "the lost tile went unnoticed";
  } catch (const DenetimHatasi& e) {
    const std::string ne = e.what();
    EXPECT_EQ(ne.rfind("hand 1, step ", 0), 0u) << ne;
    EXPECT_NE(ne.find(" (discard by player "), std::string::npos) << ne;
  }
}

// The turn moved along with the skip: only the order of the seats shows it.
TEST(Denetim, ASeatPlayingInAnothersTurnIsFound) {
  Simulasyon sim(5);
  Denetci denetci;
  sim.denetciEkle(denetci);
  Masa& m = sim.m;
  while (true) {
    dagitkomutu(m);
    if (m.oyunda && m.sira == INSAN && m.eller[INSAN][ONBESINCI].empty()) break;
    if (m.oyunda) bitir(m);
  }
  m.sira = 1;
  try {
    yerdencek(m, 1);
    FAIL() << "East drew in the human's turn unnoticed";
  } catch (const DenetimHatasi& e) {
    EXPECT_NE(std::string(e.what()).find("(draw by player 1): plays out of turn"), std::string::npos)
        << e.what();
  }
}

TEST_F(DenetciTest, ScoresMoveOnlyByTheReportedDeductions) {
  Denetci d;
  d.denetle(m, Denetci::Adim::InsanSirasi, 4);
  const int a = puan(m, 1), b = puan(m, 2);
  // Player 2 earns 2: players 1 and 3 lose them.
  puan(m, 1) = puan(m, 3) = a - 2;
  EXPECT_THROW(d.denetle(m, Denetci::Adim::InsanSirasi, 4), DenetimHatasi) << "a change outside puandus";
  EXPECT_THROW(d.scored(m, 2, 2, a, b - 2, false, 0), DenetimHatasi) << "the wrong side lost";
  EXPECT_THROW(d.scored(m, 2, 2, a - 2, b, true, 0), DenetimHatasi) << "a game over without a winner";
  EXPECT_NO_THROW(d.scored(m, 2, 2, a - 2, b, false, 0));
  EXPECT_NO_THROW(d.denetle(m, Denetci::Adim::InsanSirasi, 4));
  // A game won: everyone is back at 30 by the next step.
  EXPECT_NO_THROW(d.scored(m, 1, 40, a - 2, b - 40, true, 1));
  EXPECT_THROW(d.denetle(m, Denetci::Adim::InsanSirasi, 4), DenetimHatasi) << "the scores were not reset";
  for (int p = 1; p <= 4; ++p) puan(m, p) = BASLANGIC_PUANI;
  EXPECT_NO_THROW(d.denetle(m, Denetci::Adim::InsanSirasi, 4));
}

TEST_F(DenetciTest, TheTurnsOwnerHoldsWhatTheStepSays) {
  Denetci d;
  EXPECT_THROW(d.arranged(m, 4, m.eller[4]), DenetimHatasi) << "an arrangement of 14 tiles";
  m.eller[4][15] = yerdenAl();
  EXPECT_NO_THROW(d.drew(m, 4, m.eller[4][15]));
  EXPECT_THROW(d.took(m, 4, m.eller[4][15]), DenetimHatasi) << "a take that left alinan empty";
  auto once = m.eller[4];
  std::swap(m.eller[4][1], m.eller[4][15]);
  EXPECT_NO_THROW(d.arranged(m, 4, once)) << "the same tiles in a new order";
  m.eller[4][1] = once[1] == "b1" ? "b2" : "b1";
  EXPECT_THROW(d.arranged(m, 4, once), DenetimHatasi) << "the arrangement swapped a tile for another";
}

// The checks remember what they saw of the hands that compared equal with the step before:
// after a sound step every damage to the slots is found, whichever seat the step names.
TEST_F(DenetciTest, TheHandsAreJudgedAfterASoundStepWhicheverSeatItNames) {
  struct Satir {
    const char* ad;
    std::function<void(DenetciTest&)> boz;
  };
  const Satir satirlar[] = {
      {"the turn's owner draws", [](DenetciTest& t) { t.m.eller[4][ONBESINCI] = t.yerdenAl(); }},
      {"an empty slot in a hand",
       [](DenetciTest& t) { std::swap(t.m.eller[2][4], t.m.eller[2][ONBESINCI]); }},
      {"the last slot of a hand moved to slot 15",
       [](DenetciTest& t) { std::swap(t.m.eller[3][EL_TASI], t.m.eller[3][ONBESINCI]); }},
      {"fifteen tiles out of turn", [](DenetciTest& t) { t.m.eller[1][ONBESINCI] = t.yerdenAl(); }},
      {"the turn moved away from the seat holding fifteen",
       [](DenetciTest& t) {
         t.m.eller[4][ONBESINCI] = t.yerdenAl();
         t.m.sira = 3;
       }},
  };
  const Masa saglam = m;
  for (const auto& s : satirlar)
    for (int p = 0; p <= OYUNCU; ++p) {
      SCOPED_TRACE(std::string(s.ad) + ", the step's seat " + std::to_string(p));
      Denetci d;
      ASSERT_NO_THROW(d.denetle(m, Denetci::Adim::Gosterge, p));
      s.boz(*this);
      const std::string h = ellerHatasi(m);
      ASSERT_EQ(taslarHatasi(m), "");
      try {
        d.denetle(m, Denetci::Adim::Gosterge, p);
        EXPECT_EQ(h, "") << "went unnoticed";
      } catch (const DenetimHatasi& e) {
        EXPECT_NE(h, "");
        EXPECT_NE(std::string(e.what()).find("): " + h), std::string::npos) << e.what();
      }
      m = saglam;
      EXPECT_NO_THROW(d.denetle(m, Denetci::Adim::Gosterge, p)) << "the table mended";
    }
}

// The lists that passed are kept to compare the next step with: after a list grew or shrank
// soundly, a damage at the entries it held before or holds now is still found.
TEST_F(DenetciTest, AListThatGrewOrShrankIsJudgedByWhatItHoldsNow) {
  struct Satir {
    const char* ad;
    const char* once;   ///< the waiting list of the step before
    const char* sonra;  ///< the sound list of the next step
    const char* bozuk;  ///< the list of the step after, "-" standing for an empty entry
  };
  const Satir satirlar[] = {
      {"shrank, then an old entry back after a gap", "b1 b2 b3 b4", "b1", "b1 - b3"},
      {"shrank, then an old entry the false joker", "b1 b2 b3", "b1 b2", "b1 b2 S"},
      {"grew, then a gap in the new entries", "b1", "b1 b2 b3 b4", "b1 b2 - b4"},
      {"grew, then a code no tile has", "b1", "b1 b2 b3", "b1 b2 b33"},
  };
  const auto liste = [](const char* metin) {
    std::array<Kod, BEKLENEN_KAPASITE + 1> l{};
    size_t k = 1;
    for (const auto& kod : test::kodlar(metin)) l[k++] = kod == "-" ? Kod() : Kod(kod);
    return l;
  };
  const Masa saglam = m;
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.ad);
    Denetci d;
    m.beklenen[2] = liste(s.once);
    ASSERT_NO_THROW(d.denetle(m, Denetci::Adim::Gosterge, 2));
    m.beklenen[2] = liste(s.sonra);
    ASSERT_NO_THROW(d.denetle(m, Denetci::Adim::Gosterge, 2));
    m.beklenen[2] = liste(s.bozuk);
    const std::string h = listelerHatasi(m);
    ASSERT_NE(h, "");
    try {
      d.denetle(m, Denetci::Adim::Gosterge, 1);
      ADD_FAILURE() << "went unnoticed";
    } catch (const DenetimHatasi& e) {
      EXPECT_NE(std::string(e.what()).find("): " + h), std::string::npos) << e.what();
    }
    m = saglam;
  }
}

// An arrangement whose hand before is the one that passed counts only the slots that moved
// and keeps the tile count without counting again: whatever else changed is still found,
// with the message the full checks give.
TEST_F(DenetciTest, AnArrangementIsJudgedAgainstTheHandThatPassed) {
  using El = std::array<Kod, ONBESINCI + 1>;
  struct Satir {
    const char* ad;
    std::function<void(DenetciTest&, El&)> boz;  ///< changes the hand before and the table
    const char* soz;  ///< "" for a sound step, nullptr for the tile count's message
  };
  const auto degis = [](const Kod& k) { return Kod(k == "b1" ? "b2" : "b1"); };
  const Satir satirlar[] = {
      {"the same tiles in a new order",
       [](DenetciTest& t, El&) { std::swap(t.m.eller[4][2], t.m.eller[4][9]); }, ""},
      {"a tile changed into another",
       [degis](DenetciTest& t, El&) { t.m.eller[4][3] = degis(t.m.eller[4][3]); },
       "the arrangement changed the tiles of the hand"},
      {"a code no tile has", [](DenetciTest& t, El&) { t.m.eller[4][6] = "b14"; },
       "the arrangement changed the tiles of the hand"},
      {"a drawn mark in the hand", [](DenetciTest& t, El&) { t.m.eller[4][15] = "YOK"; },
       "the arrangement changed the tiles of the hand"},
      {"the hand before is not the one that passed",
       [degis](DenetciTest& t, El& once) {
         once[4] = degis(once[4]);
         t.m.eller[4] = once;
         std::swap(t.m.eller[4][1], t.m.eller[4][4]);
       },
       nullptr},
      {"the hand before holds a code no tile has",
       [](DenetciTest& t, El& once) {
         once[5] = "g0";
         t.m.eller[4] = once;
       },
       "the arrangement changed the tiles of the hand"},
      {"another seat's tile changed",
       [degis](DenetciTest& t, El&) {
         std::swap(t.m.eller[4][2], t.m.eller[4][9]);
         t.m.eller[2][7] = degis(t.m.eller[2][7]);
       },
       nullptr},
      {"a tile moved from the hand into the history",
       [](DenetciTest& t, El&) {
         t.m.atilan[1][t.m.atsayi[1] + 1] = t.m.eller[4][1];
         std::swap(t.m.eller[4][2], t.m.eller[4][9]);
       },
       nullptr},
  };
  m.eller[4][ONBESINCI] = yerdenAl();
  const Masa saglam = m;
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.ad);
    Denetci d;
    ASSERT_NO_THROW(d.drew(m, 4, m.eller[4][ONBESINCI]));
    El once = m.eller[4];
    s.boz(*this, once);
    const std::string beklenen = s.soz != nullptr ? s.soz : taslarHatasi(m);
    try {
      d.arranged(m, 4, once);
      EXPECT_EQ(beklenen, "") << "went unnoticed";
    } catch (const DenetimHatasi& e) {
      EXPECT_NE(beklenen, "");
      EXPECT_NE(std::string(e.what()).find("(arrangement by player 4): " + beklenen), std::string::npos)
          << e.what();
    }
    m = saglam;
  }
}

// A declared finish is judged on what stays: a computer seat's slots 1..14, the human's
// rack without the tile laid down.
struct BitisTest : test::MasaTest {
  BitisTest() {
    m.oyunda = true;
    m.okeytas = "g6";
  }
  void eleKoy(int p, const std::string& metin) {
    const auto k = test::kodlar(metin);
    for (int s = 1; s <= ONBESINCI; ++s) m.eller[p][s] = k[s - 1];
  }
};

TEST_F(BitisTest, AFinishKeepsFourteenTilesThatAreFinished) {
  struct Satir {
    const char* ad;
    int p;
    const char* el;  ///< a computer seat's hand, or the human's rack
    const char* tas;
    const char* soz;  ///< "" for a sound finish, else a word of the message
  };
  const Satir satirlar[] = {
      {"the loose tile goes", 1, "b3 b2 b1 r7 r6 r5 r4 y12 y11 y10 y9 b13 r13 g13 g2", "g2", ""},
      {"nothing loose: the end of a long run goes", 2, "b3 b2 b1 r7 r6 r5 r4 y13 y12 y11 y10 g13 b13 r13 y9",
       "y9", ""},
      {"nothing loose: the set's last tile goes and breaks it", 3,
       "b4 b3 b2 b1 r7 r6 r5 r4 y12 y11 y10 y9 b13 r13 g13", "g13", "false finish"},
      {"a set holding red twice", 1, "r11 r10 r9 r8 y11 y10 y9 y8 g3 g2 g1 r7 y7 r7 b7", "b7",
       "false finish"},
      {"the tile laid down is not slot 15", 1, "b3 b2 b1 r7 r6 r5 r4 y12 y11 y10 y9 b13 r13 g13 g2", "b3",
       "slot 15"},
      {"seven pairs are no computer finish", 2, "b2 b2 r9 r9 y1 y1 r13 r13 b7 b7 g3 g3 y5 y5 g1", "g1",
       "false finish"},
      {"the human's seven pairs", 4, "b2 b2 r9 r9 y1 y1 r13 r13 b7 b7 g3 g3 y5 y5 g1", "g1", ""},
      {"the human's groups, any tile of the rack laid down", 4,
       "b1 b3 b2 r7 r6 r5 r4 y12 y11 y10 y9 b13 r13 g13 g2", "g2", ""},
      {"the human lays down a grouped tile", 4, "b1 b3 b2 r7 r6 r5 r4 y12 y11 y10 y9 b13 r13 g13 g2", "b13",
       "false finish"},
      {"the human lays down a tile not on his rack", 4, "b1 b3 b2 r7 r6 r5 r4 y12 y11 y10 y9 b13 r13 g13 g2",
       "y1", "does not hold"},
  };
  for (const auto& s : satirlar) {
    SCOPED_TRACE(s.ad);
    if (s.p == INSAN) {
      rafaKoy(s.el, 3);
    } else {
      eleKoy(s.p, s.el);
    }
    const std::string h = bitisHatasi(m, s.p, s.tas);
    if (*s.soz == '\0') {
      EXPECT_EQ(h, "");
    } else {
      EXPECT_NE(h.find(s.soz), std::string::npos) << '"' << h << '"';
    }
    rafiBosalt(m);
  }
}

TEST_F(BitisTest, TheCheckStopsAtAFalseFinish) {
  eleKoy(3, "b4 b3 b2 b1 r7 r6 r5 r4 y12 y11 y10 y9 b13 r13 g13");
  Denetci d;
  try {
    d.finished(m, 3, BitisTuru::Normal, 4, m.eller[3][ONBESINCI]);
    FAIL() << "the false finish went unnoticed";
  } catch (const DenetimHatasi& e) {
    const std::string ne = e.what();
    EXPECT_NE(
        ne.find("(finish by player 3): a false finish: laid down g13 and kept b4 b3 b2 b1 r7 r6 r5 r4 y12 "
                "y11 y10 y9 b13 r13"),
        std::string::npos)
        << ne;
  }
}

}  // namespace
}  // namespace kelvora::sim
