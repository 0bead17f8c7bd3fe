#pragma once
// Masa: the whole table as plain data. The game state keeps the names and bounds the
// rules use; arrays start at index 0, which stays unused, so the code reads like the rules.
// The controls of the main window are data too: the rack and the discard spots hold
// their tiles only in their tile views, and the Qt window paints this model.

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "table/kod.h"
#include "table/olaylar.h"
#include "table/platform.h"

namespace kelvora {

/// Colours are whole numbers, red in the low byte, blue in the high byte.
constexpr int32_t SIYAH = 0x000000;
constexpr int32_t BEYAZ = 0xFFFFFF;
constexpr int32_t SARI = 0x00FFFF;         ///< yellow: the turn marker, the pile bars
constexpr int32_t MASA_YESILI = 0x008000;  ///< the table's green
/// The system's button-face colour: the back colour of the highlighted rack slot.
constexpr int32_t SECIM_RENGI = static_cast<int32_t>(0x8000000Fu);

constexpr int TAS_SAYISI = 106;             ///< tiles in a hand's set
constexpr int YER_SAYISI = 48;              ///< tiles in the draw pile
constexpr int ATILAN_KAPASITE = 50;         ///< discard history entries per player
constexpr int RAF_YUVASI = 28;              ///< rack slots kendi(0..27)
constexpr int OYUNCU = 4;                   ///< seats at the table, 1..4
constexpr int INSAN = 4;                    ///< the human's seat
constexpr int EL_TASI = 14;                 ///< tiles a seat holds between its turns
constexpr int ONBESINCI = EL_TASI + 1;      ///< the hand's slot of the drawn or taken tile
constexpr int BEKLENEN_KAPASITE = 35;       ///< entries of beklenen(p, 1..35)
constexpr int BOSTAS_KAPASITE = ONBESINCI;  ///< entries of bostaslar(p, 1..15)
/// The application's own title: the window caption, and the title of an untitled message box.
constexpr std::string_view UYGULAMA_ADI = "Kelvora";
/// The title of the game's own message boxes.
constexpr std::string_view OKEY_BASLIGI = "Tovrek_Okey";

/// A tile view: a label showing one tile by caption and fore colour.
struct TasGorunum {
  std::string yazi;          ///< caption: the number text, "S", or "" when empty
  int32_t onrenk = SIYAH;    ///< fore colour
  int32_t arkarenk = BEYAZ;  ///< back colour (face colour, or SECIM_RENGI on the highlighted slot)
  bool operator==(const TasGorunum&) const = default;
};

/// A seat's name label isim(p).
struct IsimEtiketi {
  std::string yazi;        ///< caption: the name, with "*" on the player whose turn it is
  int32_t onrenk = SIYAH;  ///< fore colour: yellow on the turn marker
  bool operator==(const IsimEtiketi&) const = default;
};

/// One pile stack bar balya(i), in twips inside the pile frame.
struct Balya {
  int yukseklik = 0;  ///< height
  int ust = 0;        ///< top
  bool gorunur = true;
  std::string yazi;  ///< one character of the banner
  bool operator==(const Balya&) const = default;
};

struct Masa {
  Platform* port = nullptr;  ///< the outside world; must be set before any procedure runs
  Olaylar* olay = nullptr;   ///< optional observer (the simulator's trace)

  // --- tiles and hands ---
  std::array<Kod, TAS_SAYISI + 1> taslar{};               ///< the 106 codes of the hand in shuffled order
  int gostergeno = 0;                                     ///< position of the indicator in taslar, 1..31
  std::array<Kod, YER_SAYISI + 1> yerdeki{};              ///< the draw pile; a drawn position holds "YOK"
  int cekilen = 0;                                        ///< tiles drawn from the pile this hand
  Kod okeytas;                                            ///< the okey (wild tile) code of this hand
  std::array<std::array<Kod, ONBESINCI + 1>, 5> eller{};  ///< eller(p, 1..14) the hand, (p, 15) the 15th tile
  std::array<std::array<Kod, ATILAN_KAPASITE + 1>, 5> atilan{};  ///< discard history; a taken entry is ""
  std::array<int, 5> atsayi{};  ///< discards made this hand (not lowered by a take)
  std::array<Kod, 5> alinan{};  ///< tile taken from the left this turn, "" after a draw

  // --- turn and hand ---
  int sira = 0;                ///< in a hand: whose turn; between hands: the next dealer
  int dagitan = 0;             ///< the dealer, moves on by one after every hand
  bool oyunda = false;         ///< a hand is in play
  int secili = 0;              ///< rack slot last under the pointer or reached by an arrow key
  std::array<bool, 5> usta{};  ///< seats 1..4 the Usta rules play (the others play the table's own)

  // --- players, colours, scores, dialogs ---
  std::array<std::string, 5> isimler{};         ///< player names 1..4
  std::array<int32_t, 6> renkler{};             ///< palette: letters b, r, y, g, then the face colour
  std::array<std::array<int, 3>, 5> puanlar{};  ///< puanlar(p, 2) is player p's score
  std::array<std::array<Kod, BEKLENEN_KAPASITE + 1>, 5> beklenen{};  ///< tiles a computer seat waits for
  std::array<std::array<Kod, BOSTAS_KAPASITE + 1>, 5>
      bostaslar{};                    ///< tiles a computer seat holds in no group
  int32_t secrenk = 0;                ///< colour chooser result, 0 for none
  std::array<int32_t, 4> rgbdeger{};  ///< colour chooser input: red, green, blue

  // --- variables of the main window ---
  bool tascekildi = false;                   ///< the human has drawn from the pile this hand
  bool gostergeyapildi = false;              ///< the human has declared the indicator this hand
  bool gostergebende = false;                ///< the human was dealt the indicator's twin
  int saat = 0, dakika = 0, saniye = 0;      ///< the hand clock
  std::array<int, 5> atren{};                ///< palette entry of the tile on attas(i)
  std::array<int, 29> kenren{};              ///< palette entry of the tile on kendi(i)
  int gosren = 0;                            ///< palette entry of the indicator's tile
  std::array<Kod, ONBESINCI + 1> dizilis{};  ///< a computer seat's arranged hand, during elkontrol
  bool gruplariGoster = true;                ///< the rack marks its groups and okeys ("Grupları Göster")

  // --- the controls of the main window ---
  std::array<TasGorunum, RAF_YUVASI> kendi{};  ///< the human's rack, two rows of 14
  int acilanEl = 0;                            ///< the seat whose hand the rack shows (a finish), else 0
  std::array<TasGorunum, 5> attas{};           ///< discard spots 1..4
  TasGorunum gosterge;                         ///< the indicator
  TasGorunum yertas;                           ///< the face-down pile (no caption in play)
  std::array<IsimEtiketi, 5> isim{};           ///< seat labels 1..4
  std::array<Balya, 10> balya{};               ///< pile stack bars
  std::string pencereBasligi{UYGULAMA_ADI};    ///< window caption
  bool mnudagit = true;                        ///< the deal command is enabled
  bool timer1 = false;                         ///< the hand clock runs

  /// Field by field, the port and the observer included: "nothing changed" is the whole table.
  bool operator==(const Masa&) const = default;
};

/// sonraki: the player after p (1 after 4).
constexpr int sonraki(int p) {
  return p == 4 ? 1 : p + 1;
}
/// onceki: the player before p (4 before 1).
constexpr int onceki(int p) {
  return p == 1 ? 4 : p - 1;
}

/// puan: player p's score, puanlar(p, 2).
constexpr int puan(const Masa& m, int p) {
  return m.puanlar[p][2];
}
/// puan: player p's score, to be written.
constexpr int& puan(Masa& m, int p) {
  return m.puanlar[p][2];
}

namespace masa_ic {

/// The mask of the highlighted slots among slots S..., bit s for slot s.
template <size_t... S>
constexpr uint32_t seciliMaskesi(const Masa& m, std::index_sequence<S...>) {
  return ((uint32_t{m.kendi[S].arkarenk == SECIM_RENGI} << S) | ...);
}

}  // namespace masa_ic

/// seciliyuva: the first highlighted rack slot (back colour SECIM_RENGI), or -1 when none is.
constexpr int seciliyuva(const Masa& m) {
  // The lowest highlighted slot of the mask of all of them.
  const uint32_t secililer = masa_ic::seciliMaskesi(m, std::make_index_sequence<RAF_YUVASI>());
  return secililer == 0 ? -1 : std::countr_zero(secililer);
}
/// birakilanyuva: the slot every table drop acts on: the highlighted one, or slot 0 when none is.
constexpr int birakilanyuva(const Masa& m) {
  const int s = seciliyuva(m);
  return s < 0 ? 0 : s;
}

}  // namespace kelvora
