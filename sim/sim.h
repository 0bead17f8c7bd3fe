#pragma once
// The headless simulator: whole games at full speed, seat 4 played by the computer
// seats' rules through the human's own actions. Shared constants of the folder.

#include <cstdint>
#include <string_view>

namespace kelvora::sim {

constexpr int GOSTERGE_SINIRI = 31;             ///< the dice put the indicator at 1..31
constexpr int64_t VARSAYILAN_EL_SAYISI = 1000;  ///< hands of a run without --hands
constexpr int EL_TUR_SINIRI = 1000;             ///< seat-4 turns after which a hand counts as stuck

}  // namespace kelvora::sim
