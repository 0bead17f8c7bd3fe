#pragma once
// The main window's layout, kept in twips as the table was drawn. 15 twips make one
// pixel at 96 dpi; Qt's high-dpi scaling enlarges the whole window on dense screens.

#include <QPoint>
#include <QRect>
#include <array>
#include <cmath>

namespace kelvora {

constexpr int TWIP_PIKSEL = 15;  ///< twips per logical pixel

/// Twips to logical pixels.
constexpr int twip(int t) {
  return t / TWIP_PIKSEL;
}

/// A place in twips: left, top, width, height.
struct TwipKutu {
  int sol = 0, ust = 0, genislik = 0, yukseklik = 0;
};

inline QRect piksel(const TwipKutu& k) {
  return QRect(twip(k.sol), twip(k.ust), twip(k.genislik), twip(k.yukseklik));
}

/// Twips to logical pixels on a table drawn at scale `olcek` (at 1 the same as twip(t)).
inline int twip(int t, double olcek) {
  return static_cast<int>(std::floor(t * olcek / TWIP_PIKSEL + 1e-9));
}
inline QRect piksel(const TwipKutu& k, double olcek) {
  return QRect(twip(k.sol, olcek), twip(k.ust, olcek), twip(k.genislik, olcek), twip(k.yukseklik, olcek));
}

// The client area of the window (the menu bar comes on top).
constexpr int MASA_GENISLIK = 6105;
constexpr int MASA_YUKSEKLIK = 4935;

// Every tile view is 450 x 510; rack slot 3 is narrower.
constexpr int TAS_GENISLIK = 450;
constexpr int TAS_YUKSEKLIK = 510;
constexpr int DAR_YUVA = 3;
constexpr int DAR_YUVA_GENISLIK = 435;

constexpr TwipKutu CERYERTAS{1275, 780, 3390, 2130};                 ///< the pile frame, in the window
constexpr TwipKutu FRAME1{75, 60, 900, 870};                         ///< the indicator frame, in ceryertas
constexpr TwipKutu GOSTERGE{225, 255, TAS_GENISLIK, TAS_YUKSEKLIK};  ///< in Frame1
constexpr TwipKutu YERTAS{1440, 750, TAS_GENISLIK, TAS_YUKSEKLIK};   ///< in ceryertas

/// Discard spots attas(1..4), in the window.
constexpr std::array<TwipKutu, 5> ATTAS = {{
    {},
    {5070, 2850, TAS_GENISLIK, TAS_YUKSEKLIK},
    {5055, 240, TAS_GENISLIK, TAS_YUKSEKLIK},
    {225, 255, TAS_GENISLIK, TAS_YUKSEKLIK},
    {225, 2850, TAS_GENISLIK, TAS_YUKSEKLIK},
}};

/// Top-left corners of the seat labels isim(1..4); they size themselves to their text.
constexpr std::array<std::array<int, 2>, 5> ISIM = {
    {{0, 0}, {4695, 1710}, {2595, 255}, {30, 1695}, {2595, 3240}}};

/// The room of each seat label, left and right edge in the window: from its corner up to the
/// control on its right at the height of its text, or the window's edge, less a gap. East's
/// name stands against the window's edge and may grow leftwards, up to the pile, when it needs
/// to. Only a name wider than its room is shown cut.
constexpr int ISIM_ARASI = 30;
constexpr int YERTAS_SOLU = CERYERTAS.sol + YERTAS.sol;  ///< the pile's edges, in the window
constexpr int YERTAS_SAGI = YERTAS_SOLU + YERTAS.genislik;
struct IsimOdasi {
  int sol = 0, sag = 0;
};
constexpr std::array<IsimOdasi, 5> ISIM_ODASI = {{
    {},
    {YERTAS_SAGI + ISIM_ARASI, MASA_GENISLIK - ISIM_ARASI},
    {ISIM[2][0], ATTAS[2].sol - ISIM_ARASI},
    {ISIM[3][0], YERTAS_SOLU - ISIM_ARASI},
    {ISIM[4][0], ATTAS[1].sol - ISIM_ARASI},
}};

/// The line on the felt above the rack, between the two lower discard spots and above the
/// human's name: the notices of the table and whose hand the rack shows.
constexpr TwipKutu MASA_YAZISI{ATTAS[4].sol + TAS_GENISLIK + ISIM_ARASI, CERYERTAS.ust + CERYERTAS.yukseklik,
                               ATTAS[1].sol - ATTAS[4].sol - TAS_GENISLIK - 2 * ISIM_ARASI,
                               ISIM[4][1] - CERYERTAS.ust - CERYERTAS.yukseklik};

// The rack: two rows of 14.
constexpr int RAF_SUTUN_SAYISI = 14;
constexpr std::array<int, RAF_SUTUN_SAYISI> RAF_SUTUNLARI = {75,   495,  915,  1335, 1740, 2160, 2580,
                                                             3000, 3420, 3840, 4260, 4680, 5100, 5520};
constexpr std::array<int, 2> RAF_SATIRLARI = {3795, 4275};

/// The wooden rack behind the two rows: a little wider than the slots and with a lip below
/// them, clear of the table's edges and of the row of names above.
constexpr TwipKutu RAF_ZEMINI{45, 3735, 5955, 1140};

/// Rack slot kendi(s), in the window.
constexpr TwipKutu rafYuvasi(int s) {
  const int sutun = s % RAF_SUTUN_SAYISI;
  const int genislik = sutun == DAR_YUVA ? DAR_YUVA_GENISLIK : TAS_GENISLIK;
  return {RAF_SUTUNLARI[sutun], RAF_SATIRLARI[s / RAF_SUTUN_SAYISI], genislik, TAS_YUKSEKLIK};
}

}  // namespace kelvora
