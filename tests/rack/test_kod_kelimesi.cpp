// The code numbers found from a code's word agree with the numbering of the tile module.

#include <gtest/gtest.h>

#include "rack/kod_kelimesi.h"
#include "table/tas.h"

namespace kelvora {
namespace {

TEST(KodKelimesi, NumbersEveryCodeAsTheTileModuleDoes) {
  for (int no = 1; no <= KOD_ADEDI; ++no) EXPECT_EQ(kodNumarasi(tasKodu(no)), no) << tasKodu(no);
  for (const char* yazi : {"", "YOK", "b0", "b14", "b01", "x5", "S1", "s", "B5", "r130", "g1 "})
    EXPECT_EQ(kodNumarasi(Kod(yazi)), 0) << '"' << yazi << '"';
}

}  // namespace
}  // namespace kelvora
