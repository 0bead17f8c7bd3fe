#pragma once
// Constants and small helpers shared by the hand-flow files; not part of the folder's contract.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "table/masa.h"

namespace kelvora::akis {

constexpr int ZAR_YUZU = 6;       ///< faces of a die
constexpr int ZAR_CARPANI = 5;    ///< gostergeno = 5 (d1 - 1) + d2, so 1..31
constexpr int YER_BASI = 58;      ///< the pile starts 58 positions after the indicator
constexpr int DEKLARE_ESIGI = 2;  ///< the deal lets a seat declare only while both sides are above this

// Pile bars: ten bars of five tiles each, 60 twips a tile, on one bottom edge.
constexpr std::string_view BALYA_YAZISI = "OKEY OYUNU";  ///< one banner character per bar
static_assert(BALYA_YAZISI.size() == 10);
constexpr int BALYA_TABANI = 1950;
constexpr int TAS_BOYU = 60;
constexpr int BALYA_TASI = 5;
constexpr int TAM_BALYA = BALYA_TASI * TAS_BOYU;  ///< 300
constexpr int ILK_BALYA = 360;                    ///< bar 0 of the start layout
constexpr int SON_BALYA = 180;                    ///< bar 9 of the start layout
constexpr std::array<int, 10> BALYA_SOLU = {420, 660, 915, 1155, 1410, 1665, 1905, 2160, 2415, 2640};
constexpr int BALYA_ENI = 195;
constexpr int DAR_BALYA = 8;  ///< the one bar that is narrower
constexpr int DAR_BALYA_ENI = 180;

/// The help page, beside the program.
constexpr std::string_view YARDIM_BELGESI = "index.html";

/// The window caption between two hands.
constexpr std::string_view ARA_BASLIGI_EKI = " <> F2 ile Yeni Ele Başlayabilirsin";
/// The window caption while the hand clock runs, before the time.
constexpr std::string_view SAAT_BASLIGI_EKI = " <> Geçen El Süresi -> ";

/// araliga: a whole number 1..n from a uniform number r in [0, 1), kept inside 1..n.
constexpr int araliga(double r, int n) {
  return std::clamp(static_cast<int>(r * n) + 1, 1, n);
}
/// araliga(x, n) of the generator's number x made from its raw output w (Rastgele::sayi), in
/// one multiplication: x is (w >> 11) * 2^-53 exactly, so x * n rounds as (w >> 11) * (n * 2^-53)
/// does. The largest x times n still rounds below n, so the result needs no clamp.
constexpr int ciktidanAraliga(uint64_t w, int n) {
  return static_cast<int>(static_cast<double>(w >> 11) * (n * 0x1.0p-53)) + 1;
}
/// A whole number 1..n from the port's uniform number.
inline int rastgele(Masa& m, int n) {
  return araliga(m.port->random(), n);
}

}  // namespace kelvora::akis
