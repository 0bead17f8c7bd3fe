#pragma once
// The computer seats: whether to take the left discard, the hand analysis, the
// arrangement with its discard choice and the recognition of a finished hand.

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "table/bitis.h"
#include "table/grup.h"
#include "table/masa.h"
#include "table/tas.h"

namespace kelvora {

constexpr int EL_ADEDI = ONBESINCI;  ///< tiles a seat holds at its discard
constexpr int UZUN_KOSU = 5;         ///< a run this long may lend an end tile to a pair
constexpr int ODUNC_TURU = 3;        ///< passes of the lending step
constexpr int SARMAL_BEKLENEN = 11;  ///< a wrapped run always waits for the 11 of its colour
/// Draws of the discard lottery before a copy of the tile just taken is accepted.
constexpr int CEKILIS_SINIRI = 64;

constexpr std::string_view OKEY_ATILDI = "Okey Atıldı :)))";
constexpr std::string_view BITTI_SOZU = " Bitti !";
constexpr std::string_view OKEY_ATTI_SOZU = " Okey Attı !";

/// A short text of colour digits, as the set, pair and end-colour tables hold ("124", "312").
/// A set holds each colour once, so four digits fill it; the whole entry is one 8-byte word.
struct Haneler {
  std::array<char, 6> h{};
  uint8_t maske = 0;  ///< bit c set when colour c is among the digits
  int8_t n = 0;       ///< the number of digits
  constexpr void ekle(int renk) {
    if (n == static_cast<int>(h.size())) return;
    h[n++] = static_cast<char>('0' + renk);
    maske = static_cast<uint8_t>(maske | (1u << renk));
  }
  void bosalt() { *this = Haneler{}; }
  bool bos() const { return n == 0; }
  bool tutar(int renk) const { return (maske >> renk) & 1u; }
  int rakam(int i) const { return h[i] - '0'; }  ///< the colour of digit i (0-based)
  std::string_view yazi() const { return {h.data(), static_cast<size_t>(n)}; }
};
static_assert(sizeof(Haneler) == 8, "an entry is written as one word");

/// renkHaneleri: the digits of the colours in a 4-bit mask (bit c - 1 for colour c), in
/// colour order, as adding them one by one gives them: 0b1011 gives "124".
Haneler renkHaneleri(unsigned renkler);

/// A run: consecutive numbers falling from the top, or a wrapped run that starts with its
/// 1 and goes on from 13 down. Held as its first number and length; sayi(p) reads position p.
struct Kosu {
  int8_t bas = 0;  ///< the number in position 1 (1 for a wrapped run)
  int8_t uzunluk = 0;
  bool sarmal = false;  ///< wrapped: 1, 13, 12, ...
  /// The number in position p (1..uzunluk), in stored order.
  int sayi(int p) const {
    assert(p >= 1 && p <= uzunluk);
    if (sarmal) return p == 1 ? 1 : SAYI_ADEDI + 2 - p;
    return bas - p + 1;
  }
};

/// Where a run is kept: its colour and its place among that colour's runs.
struct KosuSirasi {
  int8_t renk = 0;
  int8_t sira = 0;
};

/// Room after a loose list's last entry: the list is written eight entries at a time.
constexpr int BOSTAKI_PAYI = 8;

/// The working data of one hand analysis. Colour rows and number entries start at 1.
/// Every entry starts empty. Runs and loose lists hold what their counts say; a loose
/// list is written eight entries at a time, so entries after its count may hold leftovers
/// of those writes, which are never counted.
struct Cozumleme {
  int8_t okey = 0;   ///< tiles whose code is the okey's
  int8_t sahte = 0;  ///< false jokers, analysed as the okey's own tile
  std::array<int8_t, RENK_ADEDI + 1> kosuSayisi{};
  std::array<int8_t, RENK_ADEDI + 1> bostakiUzunlugu{};
  int8_t beklenenSayisi = 0;
  uint16_t perSayilari = 0;   ///< the numbers with a set-table entry, as bits 1..13
  uint16_t ciftSayilari = 0;  ///< the numbers with a pair-table entry, as bits 1..13
  /// The waited-for tiles, as tile numbers (tasKodu gives their codes), in the order
  /// written; 0 after the last. Fifteen at most: no group or pair waits for more entries
  /// than it holds tiles.
  std::array<int8_t, BEKLENEN_KAPASITE + 1> beklenen{};
  /// Runs of each colour in the order found.
  std::array<std::array<Kosu, EN_COK_GRUP + 1>, RENK_ADEDI + 1> kosular{};
  /// The runs of all colours in the order found, colour by colour, as places in kosular: the
  /// arrangement walks them in one loop. Fifteen tiles make at most five runs.
  int8_t kosuToplami = 0;
  std::array<KosuSirasi, EN_COK_GRUP> siradakiKosular{};
  /// Loose lists: numbers of the tiles in no group, packed. A number stands for its
  /// decimal text, so "holds the text x" is "holds the number x".
  std::array<std::array<int8_t, EL_ADEDI + 1 + BOSTAKI_PAYI>, RENK_ADEDI + 1> bostaki{};
  std::array<Haneler, SAYI_ADEDI + 1> perler{};   ///< set table: three or four digits make a set; all written
  std::array<Haneler, SAYI_ADEDI + 1> ciftler{};  ///< pair table: two colours wait for a third; all written
};

/// The hand analysis of eller(p, 1..15) with the okey `okeytas`: groups, loose tiles and
/// the waited-for list. Pure. A slot that holds no tile code is counted nowhere.
Cozumleme elcozumle(const std::array<Kod, 16>& el, const Kod& okeytas);

// --- Decisions: they read the table, write the seat's lists and draw from the numbers
// given, but call no Platform and show nothing, so a test or a search calls them freely.

/// The colour of a set's tile at place i (0-based) as the arrangement lays the set out:
/// its first two digits, its last, then its third.
inline int perRengi(const Haneler& per, int i) {
  return per.rakam(i < 2 ? i : i == 2 ? per.n - 1 : 2);
}

/// Where the tile laid down at a normal finish with nothing loose stands.
struct BitisTasi {
  int grup = -1;  ///< its group, counted from 0 in the arrangement's order
  int yuva = 0;   ///< its slot in the arranged hand, 1..15
  int no = 0;     ///< its tile number (the okey's own number for a false joker)
};
/// bosuzBitisTasi: the tile laid down at a normal finish with nothing loose: the last tile
/// of the last group of four or more in the arrangement's order (the okeys, then the runs
/// as found colour by colour, each from its position 1 on, then the sets by number, each as
/// perRengi lays it), so the other fourteen stay grouped. A fifteen-tile hand of groups
/// that finishes always holds such a group; without one, grup is -1.
BitisTasi bosuzBitisTasi(const Cozumleme& c);

/// soldanAlir: does computer seat yu take yert, the tile its left neighbour discarded?
/// Reads okeytas, beklenen(yu) and bostaslar(yu); changes nothing.
bool soldanAlir(const Masa& m, int yu, const Kod& yert);

/// Karar: what a seat decided at its discard. bitis Yok: discard eller(oo, 15). dizilen:
/// the tiles the arrangement placed; fewer than fifteen leave the hand in its order.
struct Karar {
  BitisTuru bitis = BitisTuru::Yok;
  int dizilen = EL_ADEDI;
};

/// A seat's decision at its discard (the computer seats' is bilgisayarKarari): it leaves
/// the discard in eller(oo, 15) and may write the seat's lists, drawing from `kura`.
using KararVerici = Karar (*)(Masa& m, int oo, RandomSource& kura);

/// bilgisayarKarari: the computer seats' arrangement of seat oo (any seat 1..4):
/// analysis, dizilis, the discard drawn from the candidates into eller(oo, 15), bostaslar
/// and beklenen, the hand's new order, and whether it finishes.
Karar bilgisayarKarari(Masa& m, int oo, RandomSource& kura);

/// A seat's finish as the computer seats declare it: 4 or 8 points, the seat's name and
/// its title word, the tile in eller(oo, 15).
Bitirme bilgisayarBitisi(const Masa& m, int oo, BitisTuru b);

// --- The turn at the table: a decision with the port's numbers, and what it shows.

/// solalkon: soldanAlir, with the okey offered announced in a message box.
bool solalkon(Masa& m, int yu, const Kod& yert);

/// duzenle: seat oo's decision at its discard (any seat 1..4) with the port's numbers; an
/// arrangement that lost tiles is reported in a message box, and the observer is told.
BitisTuru duzenle(Masa& m, int oo, KararVerici karar = bilgisayarKarari);

/// elkontrol: a computer seat's discard turn. Leaves the discard in eller(oo, 15), or
/// returns the finish it found for the flow to act on. Nothing for oo = 4.
std::optional<Bitirme> elkontrol(Masa& m, int oo, KararVerici karar = bilgisayarKarari);

/// elgoster: show seat mm's hand on the rack
void elgoster(Masa& m, int mm);

}  // namespace kelvora
