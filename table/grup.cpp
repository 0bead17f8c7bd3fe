// The group rule: a stretch is a run when its places along the numbers 1..13 (and the 1
// after 13) follow each other one way, a set when its numbers agree and its colours differ.
// Both are judged as the stretch grows, so a cut of a list tests each stretch once. Before
// the cut is sought, the list is read once for places where no group can go on (two tiles
// that cannot stand side by side in one), and a piece between them too short for a group
// ends the search.

#include "table/grup.h"

#include <algorithm>
#include <array>

namespace kelvora {

namespace {

/// A tile as the rule sees it: wild, or a colour 1..4 with a number 1..13; colour 0 for
/// a number that is no tile.
struct Yuz {
  int8_t renk = 0;
  int8_t sayi = 0;
  bool joker = false;
};

/// The faces a list is read in: 0 for no tile, 1..52 the ordinary faces, YABANI a wild tile.
constexpr int YABANI = TAS_CESIDI + 1;

/// The colour and number of each face.
constexpr std::array<Yuz, YABANI + 1> YUZLER = [] {
  std::array<Yuz, YABANI + 1> t{};
  for (int no = 1; no <= TAS_CESIDI; ++no)
    t[static_cast<size_t>(no)] = {static_cast<int8_t>(tasRengi(no)), static_cast<int8_t>(tasSayisi(no)),
                                  false};
  t[YABANI] = {0, 0, true};
  return t;
}();

/// yuzNo: the face tile number no shows with the okey okeyNo (see YABANI).
int yuzNo(int no, int okeyNo) {
  const bool okeyVar = okeyNo >= 1 && okeyNo <= TAS_CESIDI;
  int yuz = no >= 1 && no <= TAS_CESIDI ? no : 0;
  if (okeyVar && no == SAHTE_NO) yuz = okeyNo;  // the okey's own tile, not wild
  if (okeyVar && no == okeyNo) yuz = YABANI;
  return yuz;
}

/// yanYana: whether b may stand right after a inside one group: neither is no tile, and
/// either is wild, or they are one number in two colours (a set), or one colour on places
/// next to each other (a run; 13 and 1 are too).
constexpr bool yanYana(const Yuz& a, const Yuz& b) {
  if ((!a.joker && a.renk == 0) || (!b.joker && b.renk == 0)) return false;
  if (a.joker || b.joker) return true;
  if (a.sayi == b.sayi) return a.renk != b.renk;
  const int fark = a.sayi > b.sayi ? a.sayi - b.sayi : b.sayi - a.sayi;
  return a.renk == b.renk && (fark == 1 || fark == SAYI_ADEDI - 1);
}

/// Bit b of YANLAR[a]: face b may stand right after face a in one group.
constexpr std::array<uint64_t, YABANI + 1> YANLAR = [] {
  static_assert(YABANI < 64);
  std::array<uint64_t, YABANI + 1> t{};
  for (size_t a = 0; a <= YABANI; ++a)
    for (size_t b = 0; b <= YABANI; ++b)
      if (yanYana(YUZLER[a], YUZLER[b])) t[a] |= uint64_t{1} << b;
  return t;
}();

/// Places along a run as bits: 1..13 for the numbers, and place 14 for the 1 after 13.
constexpr int SON_YER = SAYI_ADEDI + 1;
constexpr uint16_t HER_YER = ((1u << (SON_YER + 1)) - 1) & ~1u;  ///< places 1..14
/// The places a tile of number 1..13 may stand on: its number, and 14 too for a 1.
constexpr uint16_t yerleri(int sayi) {
  return static_cast<uint16_t>((1u << sayi) | (sayi == 1 ? 1u << SON_YER : 0u));
}

/// A stretch grown one tile at a time from its first: whether it can still be a set, and
/// the places its next tile may stand on as a run going up and as a run going down. Every
/// stretch of three tiles or more that begins a run or a set is a run or a set itself, so
/// this is all there is to know, and a stretch that can be neither ends every longer one.
/// Thirteen tiles at most never reach from place 1 to place 14: a 1 stands below 2 or after
/// 13, never both.
class Uzatma {
 public:
  /// Adds the next tile; false once the stretch can be neither a run nor a set.
  bool ekle(const Yuz& t) {
    ++n_;
    if (!t.joker && t.renk == 0) per_ = kosu_ = false;  // no tile
    per_ = per_ && n_ <= EN_BUYUK_PER && pereUyar(t);
    kosu_ = kosu_ && n_ <= EN_UZUN_KOSU && kosuyaUyar(t);
    return per_ || kosu_;
  }
  /// The stretch so far is a real group.
  bool grup() const { return n_ >= EN_KISA_GRUP && (per_ || kosu_); }

 private:
  int n_ = 0;
  bool per_ = true, kosu_ = true;
  unsigned renkler_ = 0;                         ///< the set's colours so far, as bits
  int sayi_ = 0;                                 ///< the set's number, 0 while only wild tiles stand
  int renk_ = 0;                                 ///< the run's colour, 0 while only wild tiles stand
  uint16_t yukari_ = HER_YER, asagi_ = HER_YER;  ///< where the next tile may stand, up and down

  bool pereUyar(const Yuz& t) {
    if (t.joker) return true;
    const unsigned bit = 1u << t.renk;
    if ((sayi_ != 0 && t.sayi != sayi_) || (renkler_ & bit) != 0) return false;
    sayi_ = t.sayi;
    renkler_ |= bit;
    return true;
  }

  // A wild tile stands on any place the run offers; the others on their number's places.
  bool kosuyaUyar(const Yuz& t) {
    if (!t.joker) {
      if (renk_ != 0 && t.renk != renk_) return false;
      renk_ = t.renk;
    }
    const uint16_t yer = t.joker ? HER_YER : yerleri(t.sayi);
    const unsigned yukari = yukari_ & yer, asagi = asagi_ & yer;
    yukari_ = static_cast<uint16_t>((yukari << 1) & HER_YER);
    asagi_ = static_cast<uint16_t>((asagi >> 1) & HER_YER);
    return (yukari | asagi) != 0;
  }
};

using Yuzler = std::array<uint8_t, EN_UZUN_LISTE>;

/// parcalaraAyrilir: whether the list falls into pieces each long enough for a group, its
/// faces read into yuzler on the way (up to the first piece too short). No group holds two
/// tiles side by side that cannot stand so in one (yanYana), so such places cut every list
/// that cuts into groups, and each piece between them must hold three tiles or more.
bool parcalaraAyrilir(std::span<const int8_t> taslar, int okeyNo, Yuzler& yuzler) {
  size_t onceki = 0;         // no tile: nothing stands after it, so the first tile begins a piece
  int parca = EN_KISA_GRUP;  // tiles of the piece so far; before the first tile none is short
  for (size_t i = 0; i < taslar.size(); ++i) {
    const size_t y = static_cast<size_t>(yuzNo(taslar[i], okeyNo));
    yuzler[i] = static_cast<uint8_t>(y);
    const bool yan = ((YANLAR[onceki] >> y) & 1) != 0;
    if (!yan && parca < EN_KISA_GRUP) return false;  // the piece before this tile is too short
    parca = yan ? parca + 1 : 1;
    onceki = y;
  }
  return parca >= EN_KISA_GRUP;
}

}  // namespace

bool gercekGrup(std::span<const int8_t> taslar, int okeyNo) {
  Uzatma u;
  for (const int8_t no : taslar)
    if (!u.ekle(YUZLER[static_cast<size_t>(yuzNo(no, okeyNo))])) return false;
  return u.grup();
}

// Bit i of kesilir: the first i tiles cut into groups. From each such i the stretch grows
// while it can still be a group, and each length at which it is one cuts there.
bool gruplaraKesilir(std::span<const int8_t> taslar, int okeyNo) {
  const int n = static_cast<int>(taslar.size());
  if (n > EN_UZUN_LISTE) return false;
  static_assert(EN_UZUN_LISTE < 64);
  Yuzler yuzler;
  if (!parcalaraAyrilir(taslar, okeyNo, yuzler)) return false;
  uint64_t kesilir = 1;
  for (int i = 0; i < n && (kesilir >> i) != 0; ++i) {  // no cut starts past the longest one
    if (((kesilir >> i) & 1) == 0) continue;
    Uzatma u;
    for (int j = i; j < n && u.ekle(YUZLER[yuzler[static_cast<size_t>(j)]]); ++j)
      if (u.grup()) kesilir |= uint64_t{1} << (j + 1);
  }
  return ((kesilir >> n) & 1) != 0;
}

}  // namespace kelvora
