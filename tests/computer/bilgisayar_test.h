#pragma once
// Helpers for the computer player's tests: hands from compact text, the analysis as
// readable text, and an independent check of a finished hand by backtracking.

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include "computer/bilgisayar.h"
#include "support/masa_test.h"
#include "table/tas.h"

namespace kelvora::test {

using El = std::array<Kod, 16>;

/// A hand from text: slots 1.. in order, the rest empty.
inline El elYap(const std::string& metin) {
  El el{};
  const auto v = kodlar(metin);
  EXPECT_LE(v.size(), 15u) << metin;
  for (size_t i = 0; i < v.size() && i < 15; ++i) el[i + 1] = v[i];
  return el;
}

inline std::map<std::string, int> elSayimi(const El& el) {
  std::map<std::string, int> s;
  for (int k = 1; k <= 15; ++k)
    if (!el[k].empty()) ++s[el[k]];
  return s;
}

inline char harf(int col) { return RENK_HARFLERI[col]; }

/// Runs as "b[1 13 12] r[7 6 5]", colour by colour in the order found.
inline std::string kosuYazisi(const Cozumleme& c) {
  std::string s;
  for (int col = 1; col <= 4; ++col)
    for (int r = 1; r <= c.kosuSayisi[col]; ++r) {
      s += (s.empty() ? "" : " ") + std::string(1, harf(col)) + "[";
      for (int p = 1; p <= c.kosular[col][r].uzunluk; ++p)
        s += (p > 1 ? " " : "") + std::to_string(c.kosular[col][r].sayi[p]);
      s += "]";
    }
  return s;
}

/// Loose lists as "b:9 8 r:4", the non-blank entries in order.
inline std::string bostakiYazisi(const Cozumleme& c) {
  std::string s;
  for (int col = 1; col <= 4; ++col) {
    std::string r;
    for (int i = 1; i <= c.bostakiUzunlugu[col]; ++i)
      if (c.bostaki[col][i] != 0) r += (r.empty() ? "" : " ") + std::to_string(c.bostaki[col][i]);
    if (!r.empty()) s += (s.empty() ? "" : " ") + std::string(1, harf(col)) + ":" + r;
  }
  return s;
}

/// True when every loose list has its blanks only after its numbers.
inline bool bostakiSikisik(const Cozumleme& c) {
  for (int col = 1; col <= 4; ++col) {
    bool bosluk = false;
    for (int i = 1; i <= c.bostakiUzunlugu[col]; ++i) {
      if (c.bostaki[col][i] == 0) bosluk = true;
      else if (bosluk) return false;
    }
  }
  return true;
}

/// "7=213 9=123": the set table's sets (three digits or more), or the pair table.
inline std::string haneYazisi(const std::array<Haneler, 14>& t, int enAz) {
  std::string s;
  for (int n = 1; n <= 13; ++n)
    if (t[n].n >= enAz) s += (s.empty() ? "" : " ") + std::to_string(n) + "=" + std::string(t[n].yazi());
  return s;
}
inline std::string perYazisi(const Cozumleme& c) { return haneYazisi(c.perler, 3); }
inline std::string ciftYazisi(const Cozumleme& c) { return haneYazisi(c.ciftler, 1); }

inline std::string beklenenYazisi(const Cozumleme& c) {
  std::string s;
  for (int k = 1; k <= c.beklenenSayisi; ++k) s += (k > 1 ? " " : "") + tasKodu(c.beklenen[k]);
  return s;
}

/// A list of codes from a row of the table, as one text.
template <size_t N>
inline std::string listeYazisi(const std::array<Kod, N>& a) {
  std::string s;
  for (size_t k = 1; k < N; ++k)
    if (!a[k].empty()) s += (s.empty() ? "" : " ") + a[k];
  return s;
}

// ---------------------------------------------------------------------------------------
// The finished-hand check, written apart from the game: one tile laid down, the other
// fourteen split into runs (consecutive numbers of one colour, 13 followed by 1, three to
// thirteen tiles) and sets (one number in three or four different colours). The okey is
// wild; a false joker is the okey's face. Exhaustive search over the groups holding the
// first tile left.

class BitisDenetcisi {
public:
  BitisDenetcisi(const std::vector<std::string>& el, const std::string& okeytas) {
    for (const auto& k : el) {
      if (k == okeytas) {
        ++joker_;
        continue;
      }
      const std::string& f = k == "S" ? okeytas : k;
      ++say_[renkNo(f[0])][std::stoi(f.substr(1))];
    }
  }

  bool bitmis() {
    if (joker_ > 0) {
      --joker_;
      const bool b = gruplanir();
      ++joker_;
      if (b) return true;
    }
    for (int c = 1; c <= 4; ++c)
      for (int n = 1; n <= 13; ++n) {
        if (say_[c][n] == 0) continue;
        --say_[c][n];
        const bool b = gruplanir();
        ++say_[c][n];
        if (b) return true;
      }
    return false;
  }

private:
  std::array<std::array<int, 14>, 5> say_{};
  int joker_ = 0;

  static int deger(int konum) { return konum == 14 ? 1 : konum; }

  bool gruplanir() {
    for (int c = 1; c <= 4; ++c)
      for (int n = 1; n <= 13; ++n)
        if (say_[c][n] > 0) return ilkIcin(c, n);
    return joker_ == 0 || joker_ >= 3;
  }

  // Every group that holds tile (c, n): sets, then runs through each place n can take.
  bool ilkIcin(int c, int n) {
    --say_[c][n];
    const bool b = perle(c, n) || kosuyla(c, n, n) || (n == 1 && kosuyla(c, n, 14));
    ++say_[c][n];
    return b;
  }

  bool perle(int c, int n) {
    std::vector<int> digerleri;
    for (int c2 = 1; c2 <= 4; ++c2)
      if (c2 != c && say_[c2][n] > 0) digerleri.push_back(c2);
    const int k = static_cast<int>(digerleri.size());
    for (int alt = 0; alt < (1 << k); ++alt) {
      int gercek = 1;
      for (int i = 0; i < k; ++i) gercek += (alt >> i) & 1;
      for (int j = 0; j <= joker_ && gercek + j <= 4; ++j) {
        if (gercek + j < 3) continue;
        for (int i = 0; i < k; ++i)
          if ((alt >> i) & 1) --say_[digerleri[i]][n];
        joker_ -= j;
        const bool b = gruplanir();
        joker_ += j;
        for (int i = 0; i < k; ++i)
          if ((alt >> i) & 1) ++say_[digerleri[i]][n];
        if (b) return true;
      }
    }
    return false;
  }

  // Runs over places a..b of 1, 2, ..., 13, 1 that hold place `yer` (tile (c, n) is there).
  bool kosuyla(int c, int n, int yer) {
    (void)n;
    for (int a = 1; a <= yer; ++a)
      for (int b = std::max(yer, a + 2); b <= 14 && b - a + 1 <= 13; ++b) {
        std::vector<int> alinan;
        int jok = 0;
        for (int p = a; p <= b; ++p) {
          if (p == yer) continue;
          if (say_[c][deger(p)] > 0) {
            --say_[c][deger(p)];
            alinan.push_back(deger(p));
          } else {
            ++jok;
          }
        }
        bool b2 = false;
        if (jok <= joker_) {
          joker_ -= jok;
          b2 = gruplanir();
          joker_ += jok;
        }
        for (int v : alinan) ++say_[c][v];
        if (b2) return true;
      }
    return false;
  }
};

inline bool bitmisEl(const std::vector<std::string>& el, const std::string& okeytas) {
  return BitisDenetcisi(el, okeytas).bitmis();
}

/// The fixture: seat oo's hand from text, with the okey and the tile taken this turn.
struct BilgisayarTest : MasaTest {
  void elVer(int oo, const std::string& metin, const std::string& okey) {
    m.okeytas = okey;
    m.eller[oo] = elYap(metin);
  }
  std::vector<std::string> eli(int oo) const { return {m.eller[oo].begin() + 1, m.eller[oo].end()}; }
};

}  // namespace kelvora::test
