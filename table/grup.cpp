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

/// Places along a run: 1..13 for the numbers, and place 14 for the 1 after 13.
constexpr int SON_YER = SAYI_ADEDI + 1;
constexpr int yerinSayisi(int yer) {
  return yer == SON_YER ? 1 : yer;
}

/// A stretch grown one tile at a time from its first: whether it can still be a set, and
/// where it can still stand as a run. Every stretch of three tiles or more that begins a
/// run or a set is a run or a set itself, so what the stretch may still be is all there is
/// to know, and a stretch that can be neither ends every longer one.
class Uzatma {
 public:
  /// Adds the next tile; false once the stretch can be neither a run nor a set.
  bool ekle(const Yuz& t) {
    const int k = n_++;
    if (!t.joker && t.renk == 0) per_ = kosu_ = false;  // no tile
    per_ = per_ && n_ <= EN_BUYUK_PER && pereUyar(t);
    kosu_ = kosu_ && n_ <= EN_UZUN_KOSU && kosuyaUyar(t, k);
    return per_ || kosu_;
  }
  /// The stretch so far is a real group.
  bool grup() const { return n_ >= EN_KISA_GRUP && (per_ || kosu_); }

 private:
  int n_ = 0;
  bool per_ = true, kosu_ = true;
  unsigned renkler_ = 0;  ///< the set's colours so far, as bits
  int sayi_ = 0;          ///< the set's number, 0 while only wild tiles stand
  int renk_ = 0;          ///< the run's colour, 0 while only wild tiles stand
  /// Where the run may stand: the place of its first tile and its way (+1 up, -1 down).
  std::array<int8_t, 4> bas_{}, yon_{};
  int aday_ = 0;

  bool pereUyar(const Yuz& t) {
    if (t.joker) return true;
    const unsigned bit = 1u << t.renk;
    if ((sayi_ != 0 && t.sayi != sayi_) || (renkler_ & bit) != 0) return false;
    sayi_ = t.sayi;
    renkler_ |= bit;
    return true;
  }

  // The first tile that is not wild fixes the run's ways: its number is its place (a 1 may
  // be place 1 or 14), and the run goes up or down from there by one a tile; the wild tiles
  // before it stand on the places between. Thirteen tiles never reach from place 1 to 14.
  bool kosuyaUyar(const Yuz& t, int k) {
    if (renk_ == 0) {
      if (t.joker) return true;
      renk_ = t.renk;
      for (const int yon : {1, -1})
        for (const int yer : {int{t.sayi}, t.sayi == 1 ? SON_YER : 0}) {
          const int bas = yer - yon * k;
          if (yer == 0 || bas < 1 || bas > SON_YER) continue;
          bas_[static_cast<size_t>(aday_)] = static_cast<int8_t>(bas);
          yon_[static_cast<size_t>(aday_++)] = static_cast<int8_t>(yon);
        }
      return aday_ > 0;
    }
    if (!t.joker && t.renk != renk_) return false;
    int kalan = 0;
    for (int a = 0; a < aday_; ++a) {
      const int yer = bas_[static_cast<size_t>(a)] + yon_[static_cast<size_t>(a)] * k;
      if (yer < 1 || yer > SON_YER || (!t.joker && t.sayi != yerinSayisi(yer))) continue;
      bas_[static_cast<size_t>(kalan)] = bas_[static_cast<size_t>(a)];
      yon_[static_cast<size_t>(kalan++)] = yon_[static_cast<size_t>(a)];
    }
    aday_ = kalan;
    return aday_ > 0;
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
