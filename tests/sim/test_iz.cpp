// The trace: one JSON line per event, with exactly the fields and order it promises.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "sim/iz.h"
#include "table/masa.h"

namespace kelvora::sim {
namespace {

// One writer and one stream serve a whole test, so what the writer remembers between events, such
// as its hand number, carries from one call of yaz to the next. The stream is declared before the
// writer because members are built in that order and the writer is given the stream.
struct IzTest : ::testing::Test {
  std::ostringstream cikis;
  IzYazici iz{cikis};
  Masa m;

  /// The lines one event wrote.
  std::string yaz(const std::function<void()>& olay) {
    // Without emptying the stream first, the result would also hold the lines of earlier events.
    cikis.str("");
    olay();
    return cikis.str();
  }
};

TEST_F(IzTest, EachEventIsOneLineWithItsFields) {
  m.beklenen[2][1] = "b8";
  m.beklenen[2][2] = "b4";
  m.bostaslar[2][1] = "S";
  m.bostaslar[2][2] = "y1";
  std::array<Kod, 16> once{};
  for (int s = 1; s <= 15; ++s) {
    // Slots 1 to 13 get r1 to r13 and slot 14 gets r1 again; slot 15 is overwritten with S after
    // the loop.
    once[s] = "r" + std::to_string(s < 14 ? s : 1);
    // The hand after the turn differs from the one before only in slot 15, which must still be
    // written, as an empty string.
    m.eller[2][s] = s == 15 ? "" : once[s];
  }
  once[15] = "S";
  const std::string onceYazi =
      R"(["r1","r2","r3","r4","r5","r6","r7","r8","r9","r10","r11","r12","r13","r1","S"])";
  const std::string sonraYazi =
      R"(["r1","r2","r3","r4","r5","r6","r7","r8","r9","r10","r11","r12","r13","r1",""])";
  struct Satir {
    const char* ad;
    std::function<void()> olay;
    std::string satir;
  };
  const Satir satirlar[] = {
      {"declare", [&] { iz.declared(m, 3); }, R"({"ev":"declare","player":3})"},
      {"take", [&] { iz.took(m, 2, "S"); }, R"({"ev":"take","player":2,"tile":"S"})"},
      {"draw", [&] { iz.drew(m, 4, "g13"); }, R"({"ev":"draw","player":4,"tile":"g13"})"},
      {"turn", [&] { iz.arranged(m, 2, once); },
       R"({"ev":"turn","player":2,"before":)" + onceYazi + R"(,"after":)" + sonraYazi +
           R"(,"beklenen":["b8","b4"],"bostaslar":["S","y1"]})"},
      {"discard", [&] { iz.discarded(m, 1, "b5"); }, R"({"ev":"discard","player":1,"tile":"b5"})"},
      {"finish", [&] { iz.finished(m, 2, BitisTuru::Okey, 8, "b5"); },
       R"({"ev":"finish","player":2,"kind":"okey","amount":8})"},
      {"pileout", [&] { iz.pileOut(m); }, R"({"ev":"pileout"})"},
      {"score going on", [&] { iz.scored(m, 4, 2, 28, 30, false, 0); },
       R"({"ev":"score","ki":4,"miktar":2,"a":28,"b":30,"over":false,"winner":0})"},
      {"score over", [&] { iz.scored(m, 1, 8, 30, -2, true, 1); },
       R"({"ev":"score","ki":1,"miktar":8,"a":30,"b":-2,"over":true,"winner":1})"},
  };
  // The events run here, not when the table is built, and each must write its line with the
  // closing newline and nothing more.
  for (const auto& s : satirlar) EXPECT_EQ(yaz(s.olay), s.satir + "\n") << s.ad;
}

TEST_F(IzTest, TheDealListsAllPositionsAndCountsTheHands) {
  // The numbers repeat every 13 positions: 14 gives 13 % 13 + 1 = 1, so b1 again.
  for (int i = 1; i <= TAS_SAYISI; ++i) m.taslar[i] = i <= 104 ? "b" + std::to_string((i - 1) % 13 + 1) : "S";
  m.dagitan = 4;
  m.sira = 1;
  // Position 31 holds b5, since 30 % 13 + 1 = 5.
  m.gostergeno = 31;
  m.okeytas = "b6";
  std::string taslar;
  for (int i = 1; i <= TAS_SAYISI; ++i) taslar += (i > 1 ? ",\"" : "\"") + m.taslar[i] + "\"";
  EXPECT_EQ(yaz([&] { iz.dealt(m); }), R"({"ev":"deal","hand":1,"dealer":4,"first":1,"taslar":[)" + taslar +
                                           R"(],"gostergeno":31,"okey":"b6"})"
                                           "\n");
  // The table is unchanged, so the new hand number comes from the writer's own count of deals.
  EXPECT_NE(yaz([&] { iz.dealt(m); }).find(R"("hand":2,)"), std::string::npos);
}

TEST_F(IzTest, OnlySeatFoursReplacementDiscardIsMarkedRefused) {
  // Set once for all three discards: seat 3's must neither show the mark nor use it up, seat 4's
  // first one uses it up, and seat 4's next is plain again.
  iz.yedekAtis = true;
  EXPECT_EQ(yaz([&] { iz.discarded(m, 3, "b5"); }), R"({"ev":"discard","player":3,"tile":"b5"})"
                                                    "\n");
  EXPECT_EQ(yaz([&] { iz.discarded(m, 4, "r2"); }),
            R"({"ev":"discard","player":4,"tile":"r2","refused":true})"
            "\n");
  EXPECT_EQ(yaz([&] { iz.discarded(m, 4, "r3"); }), R"({"ev":"discard","player":4,"tile":"r3"})"
                                                    "\n");
}

TEST(JsonYazi, QuotesAndControlCharactersAreEscaped) {
  std::string s;
  jsonYazi(s, "a\"b\\c\nd\x01\xc3\xa7");
  // The two bytes above 0x7f pass through unchanged, while the newline gets its short escape and
  // 0x01 the four-digit form.
  EXPECT_EQ(s, "\"a\\\"b\\\\c\\nd\\u0001\xc3\xa7\"");
}

}  // namespace
}  // namespace kelvora::sim
