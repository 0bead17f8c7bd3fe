#pragma once
// The two sides' scores: deductions, the score query and the human's declaration of the indicator.

#include <string>
#include <string_view>

#include "scoring/miktar.h"
#include "table/masa.h"

namespace kelvora {

/// puandus: the other side of ki loses miktar points; shows the scores or the winners
void puandus(Masa& m, int ki, int miktar, const std::string& baslik);
/// Menu "&Puan": the score query.
void puanmenu(Masa& m);
/// Whether a drop on the indicator would declare it now: the highlighted tile is the
/// indicator's twin, dealt to the human, not yet declared and no tile drawn this hand.
bool gostergeyeBirakilir(const Masa& m);
/// The end of the score box's title after the human's declaration.
constexpr std::string_view GOSTERGE_YAPTIM = " Gösterge Yaptım !";

/// The body a box of puandus is shown with: the words of its title after "Tovrek_Okey -> "
/// (who did what) as its first line, then its text; many desktops cut a title short or do not
/// show it. Any other box keeps its text as it is.
std::string kutuGovdesi(const std::string& baslik, const std::string& metin);

}  // namespace kelvora
