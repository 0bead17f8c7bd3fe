#pragma once
// Names and colours that live between runs, and the repaint of the table with the palette.
// The options dialog and the colour chooser live beside this: settings/secenek.h, settings/renk.h.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "table/masa.h"
#include "table/platform.h"

namespace kelvora {

/// The store: application, sections and defaults. Nobody else spells them.
constexpr std::string_view AYAR_UYGULAMA = "tovrek_okey";
constexpr std::string_view BOLUM_ISIM = "Isim";
constexpr std::string_view BOLUM_RENK = "Renk";
constexpr std::array<std::string_view, 5> VARSAYILAN_ISIMLER = {"", "Kemso", "Balno", "Tirvani", "Selmo"};
constexpr std::array<int32_t, 6> VARSAYILAN_RENKLER = {0, 0, 192, 0xFFFF, 0xFF00, 0xFFFFFF};
constexpr int ISIM_SAYISI = 4;               ///< "Isim" keys "1".."4"
constexpr int RENK_SAYISI = 5;               ///< "Renk" keys "1".."5"
constexpr int HARF_RENGI_SAYISI = 4;         ///< palette entries 1..4 belong to the letters
constexpr int ARTALAN_RENGI = 5;             ///< palette entry 5: the face colour of every tile view
constexpr int32_t EN_BUYUK_RENK = 0xFFFFFF;  ///< colours are 24-bit

/// A stored name longer than this (in characters) is cut when read: every box naming the
/// player would otherwise lay out the whole text. The store keeps it until the next save.
constexpr int EN_UZUN_ISIM = 64;

/// The window's own section: its size and where the notices of the table are shown.
constexpr std::string_view BOLUM_PENCERE = "Pencere";
constexpr std::string_view ANAHTAR_BOYUT = "Boyut";        ///< "<width>x<height>", device pixels
constexpr std::string_view ANAHTAR_BILDIRIM = "Bildirim";  ///< one of BILDIRIM_YAZILARI

/// Where a take from the left is announced: a modal box, or a line on the felt.
enum class Bildirim { Kutu, Masada };
constexpr std::array<std::string_view, 2> BILDIRIM_YAZILARI = {"Kutu", "Masada"};
constexpr Bildirim VARSAYILAN_BILDIRIM = Bildirim::Kutu;

/// A window size as stored.
struct PencereBoyutu {
  int genislik = 0, yukseklik = 0;
  bool operator==(const PencereBoyutu&) const = default;
};
constexpr int EN_BUYUK_PENCERE = 100000;  ///< a stored side above this is damaged

/// The stored notice mode; a missing or unknown text reads as the default.
Bildirim bildirimOku(Platform& port);
/// The stored text of a notice mode.
std::string bildirimYazisi(Bildirim b);
/// The stored window size; nullopt when missing or damaged.
std::optional<PencereBoyutu> pencereBoyutuOku(Platform& port);
/// Stores the window size (written and flushed at once; a failure is left silent).
void pencereBoyutuYaz(Platform& port, PencereBoyutu b);

/// A name (UTF-8) cut to EN_UZUN_ISIM characters.
std::string isimSiniri(const std::string& isim);

/// The look of the table: whether the rack marks its groups and okeys. "1" on, "0" off; a
/// missing or other text reads as on.
constexpr std::string_view BOLUM_GORUNUM = "Gorunum";
constexpr std::string_view ANAHTAR_GRUPLAR = "Gruplar";
constexpr bool VARSAYILAN_GRUPLAR = true;
/// The stored text of the marks switch, and the switch a stored text means.
constexpr std::string_view gruplarYazisi(bool acik) {
  return acik ? "1" : "0";
}
constexpr bool gruplarOku(std::string_view metin) {
  return metin == gruplarYazisi(false) ? false : metin == gruplarYazisi(true) ? true : VARSAYILAN_GRUPLAR;
}

/// The record of the games (settings/istatistik.h). Its keys are made from their parts there,
/// one place that reads and writes them all.
constexpr std::string_view BOLUM_ISTATISTIK = "Istatistik";

/// The kind of computer seat the player chose: the table's own rules, or the Usta's.
enum class Zorluk { Kahvehane, Usta };
constexpr std::string_view BOLUM_OYUN = "Oyun";
constexpr std::string_view ANAHTAR_ZORLUK = "Zorluk";
constexpr std::string_view ZORLUK_KAHVEHANE = "Kahvehane";
constexpr std::string_view ZORLUK_USTA = "Usta";
constexpr Zorluk VARSAYILAN_ZORLUK = Zorluk::Kahvehane;
/// The stored text of a choice, and back: anything but "Usta" (missing or damaged) reads as
/// the default.
constexpr std::string_view zorlukYazisi(Zorluk z) {
  return z == Zorluk::Usta ? ZORLUK_USTA : ZORLUK_KAHVEHANE;
}
constexpr Zorluk zorlukOku(std::string_view yazi) {
  return yazi == ZORLUK_USTA ? Zorluk::Usta : VARSAYILAN_ZORLUK;
}
/// The computer seats 1..3 as the choice makes them (seat 4 is the player's own).
void zorlukUygula(Masa& m, Zorluk z);

/// ayaryukle: load names, palette, the marks switch and the computer seats' kind from the
/// settings store (defaults where missing or bad)
void ayaryukle(Masa& m);
/// labrenk: repaint every tile view of the table from the palette and the recorded indexes
void labrenk(Masa& m);

/// The palette entry a tile code is drawn in: "b" and "S" 1, "r" 2, "y" 3, "g" 4; 0 for anything else.
int paletGirdisi(std::string_view kod);

/// secenekmenu: menu "&Seçenekler". Records each view's palette entry, runs the dialog
/// (diyalogGoster shows it modally), then reloads the store and repaints the table.
void secenekmenu(Masa& m, const std::function<void()>& diyalogGoster);

}  // namespace kelvora
