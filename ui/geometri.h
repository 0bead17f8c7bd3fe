#pragma once
// The main window's layout, kept in twips as the table was drawn. 15 twips make one
// pixel at 96 dpi; Qt's high-dpi scaling enlarges the whole window on dense screens.

#include <QPoint>
#include <QRect>
#include <array>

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

/// The room of each seat label: up to the control on its right, or the window's edge, less
/// a gap. A longer name is shown cut.
constexpr int ISIM_ARASI = 30;
constexpr std::array<int, 5> ISIM_GENISLIGI = {
    0, MASA_GENISLIK - ISIM[1][0] - ISIM_ARASI, ATTAS[2].sol - ISIM[2][0] - ISIM_ARASI,
    CERYERTAS.sol - ISIM[3][0] - ISIM_ARASI, ATTAS[1].sol - ISIM[4][0] - ISIM_ARASI};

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
