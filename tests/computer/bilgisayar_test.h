#pragma once
// Helpers for the computer player's tests: hands from compact text, the analysis as
// readable text, and the fourteen tiles a finish keeps.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "computer/bilgisayar.h"
#include "sim/bitis_kurali.h"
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

inline char harf(int col) {
  return RENK_HARFLERI[col];
}

/// Appends run r of colour col as "b[1 13 12]".
inline void kosuEkle(std::string& s, const Cozumleme& c, int col, int r) {
  s += (s.empty() ? "" : " ") + std::string(1, harf(col)) + "[";
  for (int p = 1; p <= c.kosular[col][r].uzunluk; ++p)
    s += (p > 1 ? " " : "") + std::to_string(c.kosular[col][r].sayi(p));
  s += "]";
}

/// Runs as "b[1 13 12] r[7 6 5]", colour by colour in the order found.
inline std::string kosuYazisi(const Cozumleme& c) {
  std::string s;
  for (int col = 1; col <= 4; ++col)
    for (int r = 1; r <= c.kosuSayisi[col]; ++r) kosuEkle(s, c, col, r);
  return s;
}

/// The same runs as the arrangement walks them: the list of all colours' runs in order.
inline std::string siraliKosuYazisi(const Cozumleme& c) {
  std::string s;
  for (int i = 0; i < c.kosuToplami; ++i)
    kosuEkle(s, c, c.siradakiKosular[i].renk, c.siradakiKosular[i].sira);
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
      if (c.bostaki[col][i] == 0)
        bosluk = true;
      else if (bosluk)
        return false;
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
inline std::string perYazisi(const Cozumleme& c) {
  return haneYazisi(c.perler, 3);
}
inline std::string ciftYazisi(const Cozumleme& c) {
  return haneYazisi(c.ciftler, 1);
}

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

/// The fourteen tiles a computer finish keeps: every slot but the discard in slot 15.
inline std::vector<std::string> kalanlar(const El& el) {
  return {el.begin() + 1, el.begin() + 15};
}

/// Does the hand keep a finished hand after its discard in slot 15? Judged by the
/// simulator's rule, which is written apart from the computer seats.
inline bool bitisTutar(const El& el, const std::string& okeytas) {
  return sim::bitmisMi(kalanlar(el), okeytas, false);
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
