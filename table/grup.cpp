// The group rule: a stretch is a run when its places along the numbers 1..13 (and the 1
// after 13) follow each other one way, a set when its numbers agree and its colours differ.
// Both are judged as the stretch grows, so a cut of a list tests each stretch once.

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

/// The colour and number of each tile number 1..52; entry 0 and the false joker's are no tile.
constexpr std::array<Yuz, KOD_ADEDI + 1> YUZLER = [] {
  std::array<Yuz, KOD_ADEDI + 1> t{};
  for (int no = 1; no <= TAS_CESIDI; ++no)
    t[static_cast<size_t>(no)] = {static_cast<int8_t>(tasRengi(no)), static_cast<int8_t>(tasSayisi(no)),
                                  false};
  return t;
}();

Yuz yuzu(int no, int okeyNo) {
  const bool okeyVar = okeyNo >= 1 && okeyNo <= TAS_CESIDI;
  if (okeyVar && no == okeyNo) return {0, 0, true};
  if (no == SAHTE_NO && okeyVar) no = okeyNo;  // the okey's own tile, not wild
  return no >= 1 && no <= KOD_ADEDI ? YUZLER[static_cast<size_t>(no)] : Yuz{};
}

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

}  // namespace

bool gercekGrup(std::span<const int8_t> taslar, int okeyNo) {
  Uzatma u;
  for (const int8_t no : taslar)
    if (!u.ekle(yuzu(no, okeyNo))) return false;
  return u.grup();
}

// Bit i of kesilir: the first i tiles cut into groups. From each such i the stretch grows
// while it can still be a group, and each length at which it is one cuts there.
bool gruplaraKesilir(std::span<const int8_t> taslar, int okeyNo) {
  const int n = static_cast<int>(taslar.size());
  if (n > EN_UZUN_LISTE) return false;
  static_assert(EN_UZUN_LISTE < 64);
  uint64_t kesilir = 1;
  for (int i = 0; i < n && (kesilir >> i) != 0; ++i) {  // no cut starts past the longest one
    if (((kesilir >> i) & 1) == 0) continue;
    Uzatma u;
    for (int j = i; j < n && u.ekle(yuzu(taslar[static_cast<size_t>(j)], okeyNo)); ++j)
      if (u.grup()) kesilir |= uint64_t{1} << (j + 1);
  }
  return ((kesilir >> n) & 1) != 0;
}

}  // namespace kelvora
