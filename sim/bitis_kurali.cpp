// A backtracking search on counts by colour and number: the first tile left always
// belongs to some group, so every group that could hold it is tried in turn.

#include "sim/bitis_kurali.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace kelvora::sim {

namespace {

constexpr int RENK = 4;
constexpr int SAYI = 13;
constexpr int YER = SAYI + 1;         ///< run places 1..14: place 14 is the 1 after 13
constexpr int EN_KISA = 3;            ///< the shortest group
constexpr int PER_EN_COK = RENK;      ///< a set holds each colour once
constexpr int KOD = RENK * SAYI + 1;  ///< code numbers 1..52, and 53 for "S"

/// Colour 1..4 and number 1..13 of an ordinary code; false for anything else.
bool coz(std::string_view kod, int& renk, int& sayi) {
  constexpr std::string_view HARFLER = "bryg";
  if (kod.size() < 2 || kod.size() > 3) return false;
  const size_t h = HARFLER.find(kod[0]);
  if (h == std::string_view::npos) return false;
  renk = static_cast<int>(h) + 1;
  sayi = 0;
  for (size_t i = 1; i < kod.size(); ++i) {
    if (kod[i] < '0' || kod[i] > '9') return false;
    sayi = sayi * 10 + (kod[i] - '0');
  }
  return kod[1] != '0' && sayi >= 1 && sayi <= SAYI;
}

/// The kept tiles as counts by colour and number, and the wild tiles apart.
struct KalanSayimi {
  std::array<std::array<int8_t, SAYI + 1>, RENK + 1> adet{};
  std::array<uint16_t, RENK + 1> var{};  ///< bit s set: colour r still holds a tile of number s
  int joker = 0;

  static int yerinSayisi(int yer) { return yer == YER ? 1 : yer; }

  void koy(int r, int s) {
    ++adet[r][s];
    var[r] = static_cast<uint16_t>(var[r] | (1u << s));
  }
  void al(int r, int s) {
    if (--adet[r][s] == 0) var[r] = static_cast<uint16_t>(var[r] & ~(1u << s));
  }

  bool gruplanir() {
    for (int r = 1; r <= RENK; ++r)
      if (var[r] != 0) return ilkIcin(r, std::countr_zero(var[r]));
    return joker == 0;  // a hand holds two okeys at most: they never make a group alone
  }

  // Every group that can hold tile (r, s): its sets, then the runs through each place s can take.
  bool ilkIcin(int r, int s) {
    al(r, s);
    const bool b = perle(r, s) || kosuyla(r, s) || (s == 1 && kosuyla(r, YER));
    koy(r, s);
    return b;
  }

  // Sets of number s with colour r: any of the other colours present, wild tiles for the rest.
  bool perle(int r, int s) {
    unsigned diger = 0;  // the other colours holding number s
    for (int r2 = 1; r2 <= RENK; ++r2)
      if (r2 != r && adet[r2][s] > 0) diger |= 1u << r2;
    for (unsigned alt = diger;; alt = (alt - 1) & diger) {  // every subset of them
      const int gercek = 1 + std::popcount(alt);
      for (int j = std::max(0, EN_KISA - gercek); j <= joker && gercek + j <= PER_EN_COK; ++j)
        if (dene(alt, s, j)) return true;
      if (alt == 0) break;
    }
    return false;
  }

  bool dene(unsigned alt, int s, int j) {
    for (int r2 = 1; r2 <= RENK; ++r2)
      if ((alt >> r2) & 1) al(r2, s);
    joker -= j;
    const bool b = gruplanir();
    joker += j;
    for (int r2 = 1; r2 <= RENK; ++r2)
      if ((alt >> r2) & 1) koy(r2, s);
    return b;
  }

  // Runs over places a..b (at most thirteen) that hold place `yer`. A place's own tile is
  // used where there is one: a wild tile standing in for it could take its place elsewhere.
  // For each start the run grows one place at a time and is tried at every length.
  bool kosuyla(int r, int yer) {
    for (int a = std::max(1, yer - SAYI + 1); a <= yer; ++a) {
      std::array<bool, YER + 1> alindi{};
      int eksik = 0;
      const auto tut = [&](int p) {
        const int n = yerinSayisi(p);
        if (adet[r][n] > 0) {
          al(r, n);
          alindi[p] = true;
        } else {
          ++eksik;
        }
      };
      for (int p = a; p < yer; ++p) tut(p);
      bool bitti = false;
      int b = yer;
      for (; eksik <= joker && !bitti; ++b) {
        if (b > yer) {
          if (b > YER || b - a + 1 > SAYI) break;
          tut(b);
          if (eksik > joker) break;
        }
        if (b - a + 1 < EN_KISA) continue;
        joker -= eksik;
        bitti = gruplanir();
        joker += eksik;
      }
      for (int p = a; p <= YER; ++p)
        if (alindi[p]) koy(r, yerinSayisi(p));
      if (bitti) return true;
    }
    return false;
  }
};

/// Seven pairs: every code but the okeys' in pairs, the okeys making up the odd ones.
bool yediCift(const std::array<int, KOD + 1>& kodAdedi, int okey) {
  int tek = 0;
  for (int n : kodAdedi) tek += n % 2;
  return tek <= okey;
}

}  // namespace

bool bitmisMi(std::span<const std::string_view> kalan, std::string_view okeytas, bool ciftOlur) {
  int okeyRenk = 0, okeySayi = 0;
  if (kalan.size() != BITIS_TASI || !coz(okeytas, okeyRenk, okeySayi)) return false;
  KalanSayimi e;
  std::array<int, KOD + 1> kodAdedi{};  ///< the non-wild codes by number, for the pairs
  for (std::string_view k : kalan) {
    int r = 0, s = 0;
    if (k == okeytas) {
      ++e.joker;
    } else if (k == "S") {
      e.koy(okeyRenk, okeySayi);
      ++kodAdedi[KOD];
    } else if (coz(k, r, s)) {
      e.koy(r, s);
      ++kodAdedi[(r - 1) * SAYI + s];
    } else {
      return false;
    }
  }
  return (ciftOlur && yediCift(kodAdedi, e.joker)) || e.gruplanir();
}

bool bitmisMi(const std::vector<std::string>& kalan, const std::string& okeytas, bool ciftOlur) {
  if (kalan.size() != BITIS_TASI) return false;
  std::array<std::string_view, BITIS_TASI> k;
  std::copy(kalan.begin(), kalan.end(), k.begin());
  return bitmisMi(k, okeytas, ciftOlur);
}

}  // namespace kelvora::sim
