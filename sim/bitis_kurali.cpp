// A backtracking search: the first tile left always belongs to some group, so every
// group that could hold it is tried in turn.

#include "sim/bitis_kurali.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

namespace kelvora::sim {

namespace {

constexpr int RENK = 4;
constexpr int SAYI = 13;
constexpr int YER = SAYI + 1;       ///< run places 1..14: place 14 is the 1 after 13
constexpr int EN_KISA = 3;          ///< the shortest group
constexpr int PER_EN_COK = RENK;    ///< a set holds each colour once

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
  std::array<std::array<int, SAYI + 1>, RENK + 1> adet{};
  int joker = 0;

  static int yerinSayisi(int yer) { return yer == YER ? 1 : yer; }

  bool gruplanir() {
    for (int r = 1; r <= RENK; ++r)
      for (int s = 1; s <= SAYI; ++s)
        if (adet[r][s] > 0) return ilkIcin(r, s);
    return joker == 0;  // a hand holds two okeys at most: they never make a group alone
  }

  // Every group that can hold tile (r, s): its sets, then the runs through each place s can take.
  bool ilkIcin(int r, int s) {
    --adet[r][s];
    const bool b = perle(r, s) || kosuyla(r, s) || (s == 1 && kosuyla(r, YER));
    ++adet[r][s];
    return b;
  }

  // Sets of number s with colour r: any of the other colours present, wild tiles for the rest.
  bool perle(int r, int s) {
    for (int alt = 0; alt < (1 << RENK); ++alt) {
      if ((alt >> (r - 1)) & 1) continue;
      int gercek = 1;
      bool var = true;
      for (int r2 = 1; r2 <= RENK; ++r2)
        if ((alt >> (r2 - 1)) & 1) {
          var = var && adet[r2][s] > 0;
          ++gercek;
        }
      if (!var) continue;
      for (int j = 0; j <= joker && gercek + j <= PER_EN_COK; ++j) {
        if (gercek + j < EN_KISA) continue;
        if (dene(alt, s, j)) return true;
      }
    }
    return false;
  }

  bool dene(int alt, int s, int j) {
    for (int r2 = 1; r2 <= RENK; ++r2)
      if ((alt >> (r2 - 1)) & 1) --adet[r2][s];
    joker -= j;
    const bool b = gruplanir();
    joker += j;
    for (int r2 = 1; r2 <= RENK; ++r2)
      if ((alt >> (r2 - 1)) & 1) ++adet[r2][s];
    return b;
  }

  // Runs over places a..b (at most thirteen) that hold place `yer`. A place's own tile is
  // used where there is one: a wild tile standing in for it could take its place elsewhere.
  bool kosuyla(int r, int yer) {
    for (int a = 1; a <= yer; ++a)
      for (int b = std::max(yer, a + EN_KISA - 1); b <= YER && b - a + 1 <= SAYI; ++b) {
        std::array<bool, YER + 1> alindi{};
        int eksik = 0;
        for (int p = a; p <= b; ++p) {
          if (p == yer) continue;
          if (adet[r][yerinSayisi(p)] > 0) {
            --adet[r][yerinSayisi(p)];
            alindi[p] = true;
          } else {
            ++eksik;
          }
        }
        bool bitti = false;
        if (eksik <= joker) {
          joker -= eksik;
          bitti = gruplanir();
          joker += eksik;
        }
        for (int p = a; p <= b; ++p)
          if (alindi[p]) ++adet[r][yerinSayisi(p)];
        if (bitti) return true;
      }
    return false;
  }
};

bool yediCift(const std::vector<std::string>& kalan, const std::string& okeytas) {
  std::map<std::string, int> adet;
  int okey = 0;
  for (const auto& k : kalan) {
    if (k == okeytas) ++okey;
    else ++adet[k];
  }
  int tek = 0;
  for (const auto& [kod, n] : adet) tek += n % 2;
  return tek <= okey;
}

}  // namespace

bool bitmisMi(const std::vector<std::string>& kalan, const std::string& okeytas, bool ciftOlur) {
  int okeyRenk = 0, okeySayi = 0;
  if (kalan.size() != BITIS_TASI || !coz(okeytas, okeyRenk, okeySayi)) return false;
  KalanSayimi e;
  for (const auto& k : kalan) {
    int r = 0, s = 0;
    if (k == okeytas) {
      ++e.joker;
    } else if (k == "S") {
      ++e.adet[okeyRenk][okeySayi];
    } else if (coz(k, r, s)) {
      ++e.adet[r][s];
    } else {
      return false;
    }
  }
  return (ciftOlur && yediCift(kalan, okeytas)) || e.gruplanir();
}

}  // namespace kelvora::sim
