// The invariant checks: a sound table passes, and every kind of damage is named.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "flow/akis.h"
#include "scoring/puan.h"
#include "sim/denetci.h"
#include "sim/simulasyon.h"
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
      {"partners apart", [](DenetciTest& t) { puan(t.m, 3) = puan(t.m, 1) - 1; }, puanHatasi,
       "different"},
      {"a score above the start", [](DenetciTest& t) { puan(t.m, 2) = puan(t.m, 4) = 31; },
       puanHatasi, "outside"},
      {"a side at nothing", [](DenetciTest& t) { puan(t.m, 1) = puan(t.m, 3) = 0; }, puanHatasi,
       "outside"},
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

}  // namespace
}  // namespace kelvora::sim
