// The plain reference of the hand analysis and the discard decision. Every step loops over
// the tiles or the numbers as the rules describe it; texts stay texts.

#include "computer/referans.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "computer/bilgisayar.h"
#include "table/tas.h"

namespace kelvora::referans {

namespace {

const std::string HARFLER = " bryg";  // colour index 1..4

std::string kod(int col, int n) {
  return std::string(1, HARFLER[static_cast<size_t>(col)]) + std::to_string(n);
}
std::string hane(int col) {
  return std::string(1, static_cast<char>('0' + col));
}
bool tutar(const std::string& haneler, int col) {
  return haneler.find(static_cast<char>('0' + col)) != std::string::npos;
}

/// The colour list of each colour, and what the analysis builds from it.
struct Calisma {
  Cozum c;
  std::array<std::vector<int>, 5> liste;  ///< numbers in hand order; 0 is a cleared entry
};

// Step 1: the okeys are counted; every other tile goes to its colour by its face.
void ayir(Calisma& w, const std::array<Kod, 16>& el, const Kod& okeytas) {
  for (int k = 1; k <= 15; ++k) {
    if (el[k] == okeytas) {
      ++w.c.okey;
      continue;
    }
    const Kod yuzu = el[k] == "S" ? okeytas : el[k];
    int col = 0, n = 0;
    if (!kodCoz(yuzu, col, n)) continue;  // no tile: counted nowhere
    w.liste[col].push_back(n);
  }
}

// Step 2: a later copy of a number goes loose; the others close up.
void tekrarlar(Calisma& w) {
  for (int col = 1; col <= 4; ++col) {
    auto& l = w.liste[col];
    for (size_t i = 0; i < l.size(); ++i)
      for (size_t j = i + 1; j < l.size(); ++j)
        if (l[j] != 0 && l[j] == l[i]) {
          w.c.bostaki[col].push_back(std::to_string(l[j]));
          l[j] = 0;
          break;
        }
    std::erase(l, 0);
  }
}

// Step 3: each colour list from high to low.
void sirala(Calisma& w) {
  for (int col = 1; col <= 4; ++col)
    std::stable_sort(w.liste[col].begin(), w.liste[col].end(), std::greater<>());
}

// Step 5: runs, greedy from the top; 12 13 with a 1 wraps.
void kosular(Calisma& w) {
  for (int col = 1; col <= 4; ++col) {
    auto& l = w.liste[col];
    const int uzunluk = static_cast<int>(l.size());
    const auto giris = [&](int i) { return i < uzunluk ? l[static_cast<size_t>(i)] : 0; };
    for (int i = 0; i < uzunluk; ++i) {
      if (l[static_cast<size_t>(i)] == 0) continue;
      const int tepe = l[static_cast<size_t>(i)];
      int d = 1;
      while (d <= uzunluk && giris(i + d) != 0 && giris(i + d) == tepe - d) ++d;
      if (d >= 2 && tepe == 13 && l.back() == 1) {
        l.back() = 0;
        std::vector<int> kosu{1};
        for (int j = i; j < i + d; ++j)
          if (l[static_cast<size_t>(j)] != 0) kosu.push_back(l[static_cast<size_t>(j)]);
        for (int j = i; j < i + d; ++j) l[static_cast<size_t>(j)] = 0;
        w.c.kosular[col].push_back(kosu);
        w.c.beklenen.push_back(kod(col, 11));
      } else if (d >= 3) {
        w.c.beklenen.push_back(kod(col, tepe == 13 ? 1 : tepe + 1));
        const int alt = l[static_cast<size_t>(i + d - 1)];
        if (alt != 1) w.c.beklenen.push_back(kod(col, alt - 1));
        w.c.kosular[col].emplace_back(l.begin() + i, l.begin() + i + d);
        for (int j = i; j < i + d; ++j) l[static_cast<size_t>(j)] = 0;
      } else {
        w.c.bostaki[col].push_back(std::to_string(tepe));
        l[static_cast<size_t>(i)] = 0;
      }
    }
  }
}

/// Blanks the first loose entry of number n in every colour.
void bostakiniSil(Cozum& c, int n) {
  for (int col = 1; col <= 4; ++col)
    for (auto& x : c.bostaki[col])
      if (x == std::to_string(n)) {
        x.clear();
        break;
      }
}

bool bostakiTutar(const Cozum& c, int col, const std::string& x) {
  return std::find(c.bostaki[col].begin(), c.bostaki[col].end(), x) != c.bostaki[col].end();
}

// Step 6: a loose number in three or four colours is a set, in two a pair; green only
// joins what a lower colour started.
void perler(Cozum& c) {
  for (int col = 1; col <= 3; ++col) {
    for (size_t i = 0; i < c.bostaki[col].size(); ++i) {
      const std::string x = c.bostaki[col][i];
      if (x.empty()) continue;
      const int v = std::stoi(x);
      std::string& per = c.perler[static_cast<size_t>(v)];
      if (per.size() >= 3) continue;
      per = hane(col);
      for (int col2 = col + 1; col2 <= 4; ++col2)
        if (bostakiTutar(c, col2, x)) per += hane(col2);
      if (per.size() == 2) c.ciftler[static_cast<size_t>(v)] = per;
      if (per.size() >= 3) bostakiniSil(c, v);
    }
  }
}

/// Removes the end tile n of a run: its first stored number, else its last.
void ucuVer(std::vector<int>& kosu, int n) {
  if (kosu.front() == n)
    kosu.erase(kosu.begin());
  else if (kosu.back() == n)
    kosu.pop_back();
}

// Step 7, three passes: a long run (five or more) lends an end tile to a pair that lacks
// its colour. The long runs are taken as they stand at the start of each pass; only the
// end colours the pair lacks join the set, ahead of the pair's digits, and only their runs
// give up the tile.
void odunc(Cozum& c) {
  for (int tur = 0; tur < 3; ++tur) {
    std::array<std::string, 14> uclar;  // end-colour table
    std::array<std::array<std::vector<int>*, 5>, 14> kosusu{};
    int uzun = 0;
    for (int col = 1; col <= 4; ++col)
      for (auto& k : c.kosular[col]) {
        if (k.size() < 5) continue;
        ++uzun;
        for (const int n : {k.front(), k.back()}) {
          if (!tutar(uclar[static_cast<size_t>(n)], col)) uclar[static_cast<size_t>(n)] += hane(col);
          kosusu[static_cast<size_t>(n)][static_cast<size_t>(col)] = &k;
        }
      }
    if (uzun == 0) return;
    bool verdi = false;
    for (int n = 1; n <= 13; ++n) {
      const std::string cift = c.ciftler[static_cast<size_t>(n)];
      if (cift.empty() || uclar[static_cast<size_t>(n)].empty()) continue;
      std::string yeni;
      for (int col = 1; col <= 4; ++col)
        if (tutar(uclar[static_cast<size_t>(n)], col) && !tutar(cift, col)) yeni += hane(col);
      if (yeni.empty()) continue;
      c.perler[static_cast<size_t>(n)] = yeni + cift;
      c.ciftler[static_cast<size_t>(n)].clear();
      bostakiniSil(c, n);
      for (const char h : yeni) ucuVer(*kosusu[static_cast<size_t>(n)][static_cast<size_t>(h - '0')], n);
      verdi = true;
    }
    if (!verdi) return;
  }
}

// Step 8: a pair waits for its two missing colours, a set of three for its fourth.
void bekleyenler(Cozum& c) {
  for (int n = 1; n <= 13; ++n)
    if (!c.ciftler[static_cast<size_t>(n)].empty())
      for (int col = 1; col <= 4; ++col)
        if (!tutar(c.ciftler[static_cast<size_t>(n)], col)) c.beklenen.push_back(kod(col, n));
  for (int n = 1; n <= 13; ++n)
    if (c.perler[static_cast<size_t>(n)].size() == 3)
      for (int col = 1; col <= 4; ++col)
        if (!tutar(c.perler[static_cast<size_t>(n)], col)) c.beklenen.push_back(kod(col, n));
}

// Step 9: the blanks of each loose list move to its end.
void sikistir(Cozum& c) {
  for (int col = 1; col <= 4; ++col) {
    auto& b = c.bostaki[col];
    std::stable_partition(b.begin(), b.end(), [](const std::string& x) { return !x.empty(); });
  }
}

/// A set's colours in the order the arrangement lays them: first, second, last, third.
std::vector<int> perSirasi(const std::string& per) {
  std::vector<int> s = {per[0] - '0', per[1] - '0', per.back() - '0'};
  if (per.size() == 4) s.push_back(per[2] - '0');
  return s;
}

/// The loose numbers of a colour worth throwing away, from its first k loose entries.
std::vector<int> adaylar(const std::vector<int>& x, const std::array<std::string, 14>& ciftler) {
  const int k = static_cast<int>(x.size());
  const auto sayi = [&](int m) { return m >= 1 && m <= k ? x[static_cast<size_t>(m - 1)] : 0; };
  const auto serbest = [&](int m) { return ciftler[static_cast<size_t>(sayi(m))].empty(); };
  std::vector<int> a;
  if (k == 0) return a;
  if (k == 1 && serbest(1)) return {sayi(1)};
  if (k == 2 && (sayi(1) <= sayi(2) || sayi(1) - sayi(2) >= 2)) {
    for (int m = 1; m <= 2; ++m)
      if (serbest(m)) a.push_back(sayi(m));
    return a;
  }
  for (int m = 1; m <= k; ++m) {
    bool al = false;
    if (m == 1)
      al = sayi(2) >= sayi(1) || (serbest(1) && sayi(1) - sayi(2) >= 2);
    else if (m < k)
      al = serbest(m) && (sayi(m) == sayi(m - 1) || sayi(m + 1) >= sayi(m) ||
                          (sayi(m) - sayi(m + 1) >= 2 && sayi(m - 1) - sayi(m) >= 2));
    else
      al = serbest(m) && sayi(m - 1) - sayi(m) >= 2;
    if (al) a.push_back(sayi(m));
  }
  return a;
}

/// The lottery: a candidate at random but not the tile just taken; after CEKILIS_SINIRI
/// draws the first candidate that differs, and a copy only when none differs.
int cek(const std::vector<std::string>& adaylar, const std::string& alinan, RandomSource& kura) {
  const int n = static_cast<int>(adaylar.size());
  if (n <= 1) return n;
  kura.reseed();
  const auto birini = [&] {
    const int s = static_cast<int>(kura.random() * n) + 1;
    return s < 1 || s > n ? n : s;
  };
  int farkli = 0;
  for (int i = 1; i <= n && farkli == 0; ++i)
    if (adaylar[static_cast<size_t>(i - 1)] != alinan) farkli = i;
  for (int cekilis = 1; cekilis <= CEKILIS_SINIRI; ++cekilis) {
    const int s = birini();
    if (adaylar[static_cast<size_t>(s - 1)] != alinan || farkli == 0) return s;
  }
  return farkli;
}

}  // namespace

Cozum cozumle(const std::array<Kod, 16>& el, const Kod& okeytas) {
  Calisma w;
  ayir(w, el, okeytas);
  tekrarlar(w);
  sirala(w);
  kosular(w);
  perler(w.c);
  odunc(w.c);
  bekleyenler(w.c);
  sikistir(w.c);
  return w.c;
}

Karar karar(const std::array<Kod, 16>& el, const Kod& okeytas, const Kod& alinan, RandomSource& kura) {
  Karar k;
  k.cozum = cozumle(el, okeytas);
  const Cozum& c = k.cozum;
  for (size_t i = 0; i < c.beklenen.size() && i + 1 < k.beklenen.size(); ++i)
    k.beklenen[i + 1] = c.beklenen[i];

  // Arrange: okeys, runs, sets, then loose tiles while slots are left.
  std::array<std::string, 16>& d = k.dizilis;
  int t = 0;
  int uzunSon = 0;  // the last slot of the last group of four or more
  for (int i = 0; i < c.okey && t < 15; ++i) d[static_cast<size_t>(++t)] = okeytas.str();
  const int okeyler = t;
  for (int col = 1; col <= 4; ++col)
    for (const auto& kosu : c.kosular[col]) {
      for (const int n : kosu) d[static_cast<size_t>(++t)] = kod(col, n);
      if (kosu.size() > 3) uzunSon = t;
    }
  for (int n = 1; n <= 13; ++n) {
    const std::string& per = c.perler[static_cast<size_t>(n)];
    if (per.size() < 3) continue;
    for (const int col : perSirasi(per)) d[static_cast<size_t>(++t)] = kod(col, n);
    if (per.size() > 3) uzunSon = t;
  }
  const int g = t;
  std::array<std::vector<int>, 5> bosta;  // the loose numbers placed, per colour
  for (int col = 1; col <= 4; ++col)
    for (const auto& x : c.bostaki[col]) {
      if (x.empty() || t >= 15) continue;
      bosta[col].push_back(std::stoi(x));
      d[static_cast<size_t>(++t)] = kod(col, std::stoi(x));
    }
  k.dizilen = t;
  const int toplamBosta = t - g;
  const bool tam = t == 15;

  if (tam) {
    // The candidates, the finish test, the discard into slot 15.
    std::vector<std::string> aday;
    for (int col = 1; col <= 4; ++col)
      for (const int n : adaylar(bosta[col], c.ciftler)) aday.push_back(kod(col, n));
    if (toplamBosta <= 1) {
      int uclu = 0;
      for (int col = 1; col <= 4; ++col)
        for (const auto& kosu : c.kosular[col]) uclu += kosu.size() == 3;
      for (int n = 1; n <= 13; ++n) uclu += c.perler[static_cast<size_t>(n)].size() == 3;
      if (uclu * 3 != 15) {
        if (c.okey == 0)
          k.bitis = BitisTuru::Normal;
        else if (toplamBosta == 0)
          k.bitis = BitisTuru::Okey;
      }
    }
    if (k.bitis == BitisTuru::Normal && toplamBosta == 0) {
      // Nothing loose: the end of the last long group is laid down, so fourteen stay grouped.
      std::swap(d[static_cast<size_t>(uzunSon)], d[15]);
    } else {
      if (toplamBosta >= 2 && aday.empty()) {
        for (int col = 1; col <= 4; ++col)
          if (bosta[col].size() == 1) aday.push_back(kod(col, bosta[col][0]));
        if (aday.empty())
          for (int col = 1; col <= 4; ++col)
            if (bosta[col].size() == 2)
              for (const int n : bosta[col]) aday.push_back(kod(col, n));
      }
      if (const int s = cek(aday, alinan.str(), kura); s != 0) {
        for (int slot = g + 1; slot < 15; ++slot)
          if (d[static_cast<size_t>(slot)] == aday[static_cast<size_t>(s - 1)]) {
            std::swap(d[static_cast<size_t>(slot)], d[15]);
            break;
          }
      }
    }
  }
  // The loose slots for the next decision, and the new order of the hand: a slot after the
  // okeys that holds the okey's code is a false joker, "S" again.
  const auto yazilan = [&](int slot) {
    return slot > okeyler && d[static_cast<size_t>(slot)] == okeytas.str() ? std::string("S")
                                                                           : d[static_cast<size_t>(slot)];
  };
  for (int slot = g + 1; slot <= 15; ++slot) k.bostaslar[static_cast<size_t>(slot - g)] = yazilan(slot);
  for (int slot = 1; slot <= 15; ++slot)
    k.el[static_cast<size_t>(slot)] = tam ? yazilan(slot) : el[slot].str();
  return k;
}

std::string kosuYazisi(const Cozum& c) {
  std::string s;
  for (int col = 1; col <= 4; ++col)
    for (const auto& kosu : c.kosular[col]) {
      s += (s.empty() ? "" : " ") + std::string(1, HARFLER[static_cast<size_t>(col)]) + "[";
      for (size_t i = 0; i < kosu.size(); ++i) s += (i ? " " : "") + std::to_string(kosu[i]);
      s += "]";
    }
  return s;
}

std::string bostakiYazisi(const Cozum& c) {
  std::string s;
  for (int col = 1; col <= 4; ++col) {
    std::string r;
    for (const auto& x : c.bostaki[col])
      if (!x.empty()) r += (r.empty() ? "" : " ") + x;
    if (!r.empty()) s += (s.empty() ? "" : " ") + std::string(1, HARFLER[static_cast<size_t>(col)]) + ":" + r;
  }
  return s;
}

namespace {
std::string tabloYazisi(const std::array<std::string, 14>& t, size_t enAz) {
  std::string s;
  for (int n = 1; n <= 13; ++n)
    if (t[static_cast<size_t>(n)].size() >= enAz && !t[static_cast<size_t>(n)].empty())
      s += (s.empty() ? "" : " ") + std::to_string(n) + "=" + t[static_cast<size_t>(n)];
  return s;
}
}  // namespace

std::string perYazisi(const Cozum& c) {
  return tabloYazisi(c.perler, 3);
}
std::string ciftYazisi(const Cozum& c) {
  return tabloYazisi(c.ciftler, 1);
}
std::string beklenenYazisi(const Cozum& c) {
  std::string s;
  for (const auto& b : c.beklenen) s += (s.empty() ? "" : " ") + b;
  return s;
}

}  // namespace kelvora::referans
