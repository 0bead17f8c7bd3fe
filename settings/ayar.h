#pragma once
// Names and colours that live between runs, and the repaint of the table with the palette.

#include <array>
#include <cstdint>
#include <string_view>

#include "table/masa.h"

namespace kelvora {

/// The store: application, sections and defaults. Nobody else spells them.
constexpr std::string_view AYAR_UYGULAMA = "tovrek_okey";
constexpr std::string_view BOLUM_ISIM = "Isim";
constexpr std::string_view BOLUM_RENK = "Renk";
constexpr std::array<std::string_view, 5> VARSAYILAN_ISIMLER = {"", "Kemso", "Balno", "Tirvani", "Selmo"};
constexpr std::array<int32_t, 6> VARSAYILAN_RENKLER = {0, 0, 192, 0xFFFF, 0xFF00, 0xFFFFFF};

// ayaryukle: load names and palette from the settings store (defaults where missing or bad)
void ayaryukle(Masa& m);
// labrenk: repaint every tile view of the table from the palette and the recorded indexes
void labrenk(Masa& m);

}  // namespace kelvora
