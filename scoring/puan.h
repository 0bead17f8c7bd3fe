#pragma once
// The two sides' scores: deductions, the score query and the human's declaration of the indicator.

#include <string>

#include "table/masa.h"

namespace kelvora {

constexpr int BASLANGIC_PUANI = 30;  ///< every score at the start of a game
constexpr int GOSTERGE_PUANI = 2;
constexpr int BITIS_PUANI = 4;
constexpr int OKEY_BITIS_PUANI = 8;
constexpr int CIFT_BITIS_PUANI = 8;
constexpr int CIFT_OKEY_BITIS_PUANI = 16;

/// puandus: the other side of ki loses miktar points; shows the scores or the winners
void puandus(Masa& m, int ki, int miktar, const std::string& baslik);
/// Menu "&Puan": the score query.
void puanmenu(Masa& m);
/// Whether a drop on the indicator would declare it now: the highlighted tile is the
/// indicator's twin, dealt to the human, not yet declared and no tile drawn this hand.
bool gostergeyeBirakilir(const Masa& m);
/// Drop on the indicator view: the human declares the indicator.
void gostergeBirak(Masa& m);

/// The body a box of puandus is shown with: the words of its title after "Tovrek_Okey -> "
/// (who did what) as its first line, then its text; many desktops cut a title short or do not
/// show it. Any other box keeps its text as it is.
std::string kutuGovdesi(const std::string& baslik, const std::string& metin);

}  // namespace kelvora
