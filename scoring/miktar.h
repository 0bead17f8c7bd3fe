#pragma once
// The points of the game's events, and the score every game starts from. The rules that
// declare an event read them here; only puandus (scoring/puan.h) deducts them.

namespace kelvora {

constexpr int BASLANGIC_PUANI = 30;  ///< every score at the start of a game
constexpr int GOSTERGE_PUANI = 2;
constexpr int BITIS_PUANI = 4;
constexpr int OKEY_BITIS_PUANI = 8;
constexpr int CIFT_BITIS_PUANI = 8;
constexpr int CIFT_OKEY_BITIS_PUANI = 16;

}  // namespace kelvora
