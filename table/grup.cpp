// The group rule: a stretch is a run when its places along the numbers 1..13 (and the 1
// after 13) follow each other one way, a set when its numbers agree and its colours differ.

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

Yuz yuzu(int no, int okeyNo) {
  const bool okeyVar = okeyNo >= 1 && okeyNo <= TAS_CESIDI;
  if (okeyVar && no == okeyNo) return {0, 0, true};
  if (no == SAHTE_NO && okeyVar) no = okeyNo;  // the okey's own tile, not wild
  if (no < 1 || no > TAS_CESIDI) return {};
  return {static_cast<int8_t>(tasRengi(no)), static_cast<int8_t>(tasSayisi(no)), false};
}

/// Places along a run: 1..13 for the numbers, and place 14 for the 1 after 13.
constexpr int SON_YER = SAYI_ADEDI + 1;
constexpr int yerinSayisi(int yer) {
  return yer == SON_YER ? 1 : yer;
}

// The first tile that is not wild fixes where the run stands: its number is its place
// (a 1 may be place 1 or 14), and the run goes up or down from there by one a tile.
// Thirteen tiles at most never reach from place 1 to place 14.
bool kosu(const Yuz* t, int n) {
  int ilk = 0;
  while (ilk < n && t[ilk].joker) ++ilk;
  if (ilk == n) return true;
  for (int i = ilk + 1; i < n; ++i)
    if (!t[i].joker && t[i].renk != t[ilk].renk) return false;
  const int sayi = t[ilk].sayi;
  for (const int yon : {1, -1})
    for (const int yer : {sayi, sayi == 1 ? SON_YER : 0}) {
      if (yer == 0) continue;
      const int bas = yer - yon * ilk;  // the place of the first tile
      const int son = bas + yon * (n - 1);
      if (std::min(bas, son) < 1 || std::max(bas, son) > SON_YER) continue;
      bool tutar = true;
      for (int i = 0; i < n && tutar; ++i) tutar = t[i].joker || t[i].sayi == yerinSayisi(bas + yon * i);
      if (tutar) return true;
    }
  return false;
}

bool per(const Yuz* t, int n) {
  if (n > EN_BUYUK_PER) return false;
  unsigned renkler = 0;
  int sayi = 0;
  for (int i = 0; i < n; ++i) {
    if (t[i].joker) continue;
    const unsigned bit = 1u << t[i].renk;
    if ((sayi != 0 && t[i].sayi != sayi) || (renkler & bit) != 0) return false;
    sayi = t[i].sayi;
    renkler |= bit;
  }
  return true;
}

bool grup(const Yuz* t, int n) {
  if (n < EN_KISA_GRUP || n > EN_UZUN_KOSU) return false;
  for (int i = 0; i < n; ++i)
    if (!t[i].joker && t[i].renk == 0) return false;
  return kosu(t, n) || per(t, n);
}

}  // namespace

bool gercekGrup(std::span<const int8_t> taslar, int okeyNo) {
  const int n = static_cast<int>(taslar.size());
  if (n < EN_KISA_GRUP || n > EN_UZUN_KOSU) return false;
  std::array<Yuz, EN_UZUN_KOSU> y;
  for (int i = 0; i < n; ++i) y[static_cast<size_t>(i)] = yuzu(taslar[static_cast<size_t>(i)], okeyNo);
  return grup(y.data(), n);
}

// kesilir[i]: the first i tiles cut into groups. From each such i the stretches are tried
// longer and longer; a stretch that is no group ends the search from i, as every longer
// stretch from i begins with it, and the first three tiles or more of a run or a set are
// a run or a set as well.
bool gruplaraKesilir(std::span<const int8_t> taslar, int okeyNo) {
  const int n = static_cast<int>(taslar.size());
  if (n > EN_UZUN_LISTE) return false;
  std::array<Yuz, EN_UZUN_LISTE> y;
  for (int i = 0; i < n; ++i) y[static_cast<size_t>(i)] = yuzu(taslar[static_cast<size_t>(i)], okeyNo);
  std::array<bool, EN_UZUN_LISTE + 1> kesilir{};
  kesilir[0] = true;
  for (int i = 0; i < n; ++i) {
    if (!kesilir[static_cast<size_t>(i)]) continue;
    for (int boy = EN_KISA_GRUP; boy <= EN_UZUN_KOSU && i + boy <= n; ++boy) {
      if (!grup(y.data() + i, boy)) break;
      kesilir[static_cast<size_t>(i + boy)] = true;
    }
  }
  return kesilir[static_cast<size_t>(n)];
}

}  // namespace kelvora
