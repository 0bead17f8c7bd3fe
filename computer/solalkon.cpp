// solalkon: the take-from-left decision. Cheap on purpose: it reads only the lists the
// seat's previous discard turn left behind, never the hand itself.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include "computer/bilgisayar.h"
#include "computer/usta.h"
#include "table/tas.h"

namespace kelvora {

namespace {

constexpr int KOMSU_SINIRI = 3;  ///< more loose tiles of the offered colour than this: not taken

// Two consecutive loose numbers take N when it makes them a run of three, at either end.
bool ciftKurali(int p1, int p2, int n) {
  if (p1 == p2 || std::abs(p1 - p2) != 1) return false;
  return (std::abs(p2 - n) == 2 && std::abs(p1 - n) == 1) || (std::abs(p1 - n) == 2 && std::abs(p2 - n) == 1);
}

// Three different loose numbers take N when N closes the gap in lo, mid, hi to four in a row.
bool boslukDoldurur(std::array<int, KOMSU_SINIRI> a, int n) {
  std::sort(a.begin(), a.end());
  const int lo = a[0], mid = a[1], hi = a[2];
  return (n == lo + 1 && mid == n + 1 && hi == mid + 1) || (mid == lo + 1 && n == mid + 1 && hi == n + 1);
}

bool ucluKurali(const std::array<int, KOMSU_SINIRI>& a, int n) {
  if (a[0] == a[1]) return ciftKurali(a[0], a[2], n);
  if (a[2] == a[0] || a[2] == a[1]) return ciftKurali(a[0], a[1], n);
  return boslukDoldurur(a, n);
}

/// The entries a computer seat's own turn fills; it leaves the rest empty.
constexpr int DOLAN_BEKLENEN = EL_ADEDI;

// Whether the seat waits for the face. The face is a real tile code, so an empty entry
// never matches it. A seat's own turn fills the first fifteen entries at most; the others
// are looked at only when one of them holds a code.
bool bekleniyor(const Masa& m, int yu, const Kod& yuzu) {
  assert(!yuzu.empty());
  const auto& b = m.beklenen[yu];
  const uint64_t x = kelime(yuzu);
  unsigned var = 0;
#pragma GCC unroll 15
  for (int k = 1; k <= DOLAN_BEKLENEN; ++k) var |= kelime(b[k]) == x;
  uint64_t kalan = 0;
#pragma GCC unroll 20
  for (int k = DOLAN_BEKLENEN + 1; k <= BEKLENEN_KAPASITE; ++k) kalan |= kelime(b[k]);
  if (kalan != 0)
    for (int k = DOLAN_BEKLENEN + 1; k <= BEKLENEN_KAPASITE; ++k) var |= kelime(b[k]) == x;
  return var != 0;
}

}  // namespace

// soldanAlir: take the left neighbour's discard (True) or draw from the pile (False)
bool soldanAlir(const Masa& m, int yu, const Kod& yert) {
  if (yert.empty()) return false;  // nothing on the spot: there is nothing to take
  if (yert == m.okeytas) return true;
  if (m.usta[yu]) return ustaAlir(eliGorusu(m, yu), yert);  // an Usta seat values its hand instead
  const Kod& yuzu = yuz(yert, m.okeytas);
  const int no = kodunNo(yuzu);
  if (no == 0) return false;  // not a tile the seat could use
  if (bekleniyor(m, yu, yuzu)) return true;

  const int sayi = tasSayisi(no);
  const int taban = no - sayi;  // a tile of the same colour is taban + 1 .. taban + 13
  // The numbers of the loose tiles of that colour, in list order.
  std::array<int, BOSTAS_KAPASITE> a{};
  int n = 0;
  bool ayniVar = false;
  const uint64_t sahte = kelime(SAHTE_KODU), okey = kelime(m.okeytas);
  for (int i = 1; i <= BOSTAS_KAPASITE; ++i) {
    const Kod& e = m.bostaslar[yu][i];
    if (e.empty()) break;
    const uint64_t w = kelime(e) == sahte ? okey : kelime(e);  // its face
    const int f = kelimeNumarasi(w) - taban;                   // its number, if of that colour
    const bool renkte = f >= 1 && f <= SAYI_ADEDI;
    ayniVar |= renkte && f == sayi;
    a[static_cast<size_t>(n)] = f;
    n += renkte;
  }
  // It already holds such a tile in no group, or four or more: too many to build on.
  if (ayniVar || n > KOMSU_SINIRI) return false;
  if (n == 2) return ciftKurali(a[0], a[1], sayi);
  if (n == KOMSU_SINIRI) return ucluKurali({a[0], a[1], a[2]}, sayi);
  return false;
}

}  // namespace kelvora
