// The two sides' scores: puandus, the score query and the human's declaration.
// Players 1 and 3 form one side, 2 and 4 the other; partners always hold the same score.

#include "scoring/puan.h"

#include <string>

#include "table/metin.h"
#include "table/tas.h"

namespace kelvora {

namespace {

constexpr std::string_view BASLIK_ONEKI = "Tovrek_Okey -> ";
constexpr std::string_view BITTI_ONEKI = "Tovrek_Okey -> Oyun Bitti, ";
constexpr std::string_view SKOR = " Skor";

/// The side of player p: 1 for players 1 and 3, 2 for players 2 and 4.
constexpr int taraf(int p) {
  return p % 2 == 1 ? 1 : 2;
}

void tarafaYaz(Masa& m, int t, int deger) {
  puan(m, t) = deger;
  puan(m, t + 2) = deger;
}

std::string skorYazisi(const Masa& m) {
  const std::string a = std::to_string(puan(m, 1)), b = std::to_string(puan(m, 2));
  return birlestir({"Puanlar : ", m.isimler[1], "-", m.isimler[3], " : ", a, " <> ", m.isimler[2], "-",
                    m.isimler[4], " : ", b});
}

std::string kazananYazisi(const Masa& m, int t) {
  return birlestir({m.isimler[t], "  ve ", m.isimler[t + 2], " Oyunu Kazandı "});
}

}  // namespace

// puandus: the other side of ki loses miktar. The amount counts once more in the test:
// when the losing side's new score minus miktar is 0 or less the game is over, ki's side
// wins and everyone starts again at 30. The earning side is never tested, so winning a
// hand never loses the game; the score query (miktar 0) never ends one.
void puandus(Masa& m, int ki, int miktar, const std::string& baslik) {
  const int kazanan = taraf(ki);
  const int kaybeden = 3 - kazanan;
  tarafaYaz(m, kaybeden, puan(m, kaybeden) - miktar);
  const bool bitti = miktar > 0 && puan(m, kaybeden) - miktar <= 0;
  if (m.olay) m.olay->scored(m, ki, miktar, puan(m, 1), puan(m, 2), bitti, bitti ? kazanan : 0);
  if (!bitti) {
    m.port->messageBox(skorYazisi(m), SIMGE_BILGI, birlestir({BASLIK_ONEKI, baslik}));
    return;
  }
  m.port->messageBox(kazananYazisi(m, kazanan), SIMGE_BILGI, birlestir({BITTI_ONEKI, baslik}));
  for (int p = 1; p <= 4; ++p) puan(m, p) = BASLANGIC_PUANI;
}

std::string kutuGovdesi(const std::string& baslik, const std::string& metin) {
  if (!baslik.starts_with(BASLIK_ONEKI)) return metin;
  const std::string_view sozler = std::string_view(baslik).substr(BASLIK_ONEKI.size());
  const size_t bas = sozler.find_first_not_of(' ');
  if (bas == std::string_view::npos) return metin;
  return birlestir({sozler.substr(bas), "\n", metin});
}

void puanmenu(Masa& m) {
  puandus(m, 1, 0, std::string(SKOR));
}

bool gostergeyeBirakilir(const Masa& m) {
  if (m.gostergeyapildi) return false;
  if (!m.oyunda || m.tascekildi || !m.gostergebende) return false;
  return tasOku(m, m.kendi[birakilanyuva(m)]) == m.taslar[m.gostergeno];
}

}  // namespace kelvora
