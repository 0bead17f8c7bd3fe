#pragma once
// Rack geometry and the texts of the human's finish; shared by the rack's files only.

#include <string_view>

#include "table/masa.h"

namespace kelvora::raf {

constexpr int SIRA_YUVASI = 14;         ///< slots in one row; column k holds slots k and k + 14
constexpr int CIFT_SUTUNU = 7;          ///< the seven pairs stand in columns 0..6
constexpr int BITIS_LISTESI = EL_TASI;  ///< tiles left to group besides the dropped one

static_assert(2 * SIRA_YUVASI == RAF_YUVASI);

// Title words of the finish, as puandus shows them after "Tovrek_Okey -> ".
constexpr std::string_view BITTIM = "Bittim";
constexpr std::string_view OKEY_ATTIM = "Okey Attım";
constexpr std::string_view CIFT_BITTIM = " Çift Bittim !";

constexpr std::string_view HATALI_DIZIM = "Hatalı Dizim Yada El Bitmedi, Dizim Kuralları için Yardıma bakın";

/// The row start (0 or 14) and row end (13 or 27) of slot s.
constexpr int siraBasi(int s) {
  return s < SIRA_YUVASI ? 0 : SIRA_YUVASI;
}
constexpr int siraSonu(int s) {
  return siraBasi(s) + SIRA_YUVASI - 1;
}

}  // namespace kelvora::raf
