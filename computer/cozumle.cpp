// The hand analysis of a computer seat: runs first, then sets and two-colour pairs from
// what the runs left, then long runs lending an end tile to a pair, and the list of the
// tiles the seat waits for. The greedy order of these passes is the seats' style of play.

#include <bit>
#include <cassert>
#include <string>

#include "computer/bilgisayar.h"
#include "table/tas.h"

namespace kelvora {

namespace {

using Liste = std::array<int8_t, EL_ADEDI + 1>;

void beklenenEkle(Cozumleme& c, int col, int n) {
  assert(c.beklenenSayisi < BEKLENEN_KAPASITE);
  if (c.beklenenSayisi < BEKLENEN_KAPASITE) c.beklenen[++c.beklenenSayisi] = static_cast<int8_t>(tasNo(col, n));
}

void bostakiEkle(Cozumleme& c, int col, int n) {
  assert(c.bostakiUzunlugu[col] < EL_ADEDI);
  c.bostaki[col][++c.bostakiUzunlugu[col]] = static_cast<int8_t>(n);
  ++c.bostakiAdedi[col][n];
}

/// Blanks the first loose entry of number n in every colour.
void bostakiSil(Cozumleme& c, int n) {
  for (int col = 1; col <= RENK_ADEDI; ++col) {
    if (c.bostakiAdedi[col][n] == 0) continue;
    int i = 1;
    while (c.bostaki[col][i] != n) ++i;
    c.bostaki[col][i] = 0;
    --c.bostakiAdedi[col][n];
  }
}

bool bostakiTutar(const Cozumleme& c, int col, int n) { return c.bostakiAdedi[col][n] > 0; }

/// Moves the non-zero entries to the front in order; returns how many there are.
int sikistir(Liste& l, int uzunluk) {
  int j = 0;
  for (int i = 1; i <= uzunluk; ++i)
    if (l[i] != 0) l[++j] = l[i];
  for (int i = j + 1; i <= uzunluk; ++i) l[i] = 0;
  return j;
}

// The okeys are counted; every other tile goes by its face into its colour's list.
void renklereAyir(Cozumleme& c, const std::array<Kod, 16>& el, const Kod& okeytas) {
  for (int k = 1; k <= EL_ADEDI; ++k) {
    if (!el[k].empty() && el[k] == okeytas) {
      ++c.okey;
      continue;
    }
    int col = 0, n = 0;
    if (!kodCoz(yuz(el[k], okeytas), col, n)) continue;  // not a tile: placed nowhere, and the count shows it
    c.renkListesi[col][++c.renkUzunlugu[col]] = static_cast<int8_t>(n);
  }
}

/// The numbers of a colour list as bits; false when a number is there more than once.
bool tekSayilar(const Liste& l, int u, uint16_t& maske) {
  maske = 0;
  for (int i = 1; i <= u; ++i) {
    const uint16_t bit = static_cast<uint16_t>(1u << l[i]);
    if (maske & bit) return false;
    maske = static_cast<uint16_t>(maske | bit);
  }
  return true;
}

// The second copy of a number is loose before any run is looked for.
void tekrarlariAyir(Cozumleme& c, int col) {
  Liste& l = c.renkListesi[col];
  const int u = c.renkUzunlugu[col];
  for (int i = 1; i <= u; ++i) {
    for (int j = i + 1; j <= u; ++j) {
      if (l[j] == 0 || l[i] != l[j]) continue;
      l[j] = 0;
      bostakiEkle(c, col, l[i]);
      break;
    }
  }
  c.renkUzunlugu[col] = static_cast<int8_t>(sikistir(l, u));
}

// From high to low; each number goes before the first smaller one placed.
void buyuktenKucuge(Cozumleme& c, int col) {
  Liste& l = c.renkListesi[col];
  for (int i = 2; i <= c.renkUzunlugu[col]; ++i) {
    const int8_t x = l[i];
    int j = i - 1;
    for (; j >= 1 && l[j] < x; --j) l[j + 1] = l[j];
    l[j + 1] = x;
  }
}

// Repeats out, then sorted. Without repeats (the usual list) the sorted list is read
// off the bits of its numbers, from 13 down.
void ayirVeSirala(Cozumleme& c, int col) {
  Liste& l = c.renkListesi[col];
  uint16_t maske = 0;
  if (!tekSayilar(l, c.renkUzunlugu[col], maske)) {
    tekrarlariAyir(c, col);
    buyuktenKucuge(c, col);
    return;
  }
  int i = 0;
  while (maske != 0) {
    const int n = 15 - std::countl_zero(maske);
    l[++i] = static_cast<int8_t>(n);
    maske = static_cast<uint16_t>(maske & ~(1u << n));
  }
}

Kosu& yeniKosu(Cozumleme& c, int col) {
  assert(c.kosuSayisi[col] < KOSU_SINIRI);
  return c.kosular[col][++c.kosuSayisi[col]];
}

// Falling stretches of three or more are runs; 13, 12 (and on) take the list's 1.
void kosulariBul(Cozumleme& c, int col) {
  Liste l = c.renkListesi[col];
  const int u = c.renkUzunlugu[col];
  for (int i = 1; i <= u; ++i) {
    if (l[i] == 0) continue;
    int d = 1;
    while (i + d <= u && l[i + d] != 0 && l[i + d] == l[i] - d) ++d;
    if (d >= 2 && l[i] == SAYI_ADEDI && l[u] == 1) {
      l[u] = 0;  // the 1 leaves the list first, so a run of all thirteen holds it once
      Kosu& k = yeniKosu(c, col);
      k.sayi[++k.uzunluk] = 1;
      for (int j = i; j < i + d; ++j) {
        if (l[j] == 0) continue;
        k.sayi[++k.uzunluk] = l[j];
        l[j] = 0;
      }
      beklenenEkle(c, col, SARMAL_BEKLENEN);
    } else if (d >= KISA_KOSU) {
      const int ust = l[i], alt = l[i + d - 1];
      beklenenEkle(c, col, ust == SAYI_ADEDI ? 1 : ust + 1);
      if (alt != 1) beklenenEkle(c, col, alt - 1);
      Kosu& k = yeniKosu(c, col);
      for (int j = i; j < i + d; ++j) {
        k.sayi[++k.uzunluk] = l[j];
        l[j] = 0;
      }
    } else {
      bostakiEkle(c, col, l[i]);  // a falling pair stays loose, both tiles
      l[i] = 0;
    }
  }
}

// A loose number in three or four colours is a set, in two a pair. Green only
// joins what a lower colour started. Tells whether a pair was left, so the lending step
// can be skipped without scanning the pair table.
bool perleriBul(Cozumleme& c) {
  bool ciftVar = false;
  for (int col = 1; col < RENK_ADEDI; ++col) {
    for (int i = 1; i <= c.bostakiUzunlugu[col]; ++i) {
      const int x = c.bostaki[col][i];
      if (x == 0) continue;
      Haneler& p = c.perler[x];
      if (p.n >= KISA_KOSU) continue;
      p.bosalt();
      p.ekle(col);
      for (int col2 = col + 1; col2 <= RENK_ADEDI; ++col2)
        if (bostakiTutar(c, col2, x)) p.ekle(col2);
      if (p.n == 2) {
        c.ciftler[x] = p;
        ciftVar = true;
      } else if (p.n >= KISA_KOSU) {
        bostakiSil(c, x);
      }
    }
  }
  return ciftVar;
}

/// The long runs that end on each number at the start of a lending pass. A colour holds
/// each number once, so the end-colour entry of n lists the colours of its mask in order.
struct UcTablosu {
  std::array<uint8_t, SAYI_ADEDI + 1> renk{};                                ///< end colours, as bits
  std::array<std::array<int8_t, RENK_ADEDI + 1>, SAYI_ADEDI + 1> kosu;       ///< the run of each colour bit
  int uzunlar = 0;

  void ekle(int n, int col, int r) {
    renk[n] = static_cast<uint8_t>(renk[n] | (1u << col));
    kosu[n][col] = static_cast<int8_t>(r);
  }
};

void uclariTopla(const Cozumleme& c, UcTablosu& u) {
  u.renk.fill(0);
  u.uzunlar = 0;
  for (int col = 1; col <= RENK_ADEDI; ++col) {
    for (int r = 1; r <= c.kosuSayisi[col]; ++r) {
      const Kosu& k = c.kosular[col][r];
      if (k.uzunluk < UZUN_KOSU) continue;
      u.ekle(k.sayi[1], col, r);
      u.ekle(k.sayi[k.uzunluk], col, r);
      ++u.uzunlar;
    }
  }
}

/// A run gives up its end tile n.
void ucuVer(Kosu& k, int n) {
  if (k.sayi[1] == n) {
    for (int j = 1; j < k.uzunluk; ++j) k.sayi[j] = k.sayi[j + 1];
    k.sayi[k.uzunluk--] = 0;
  } else if (k.sayi[k.uzunluk] == n) {
    k.sayi[k.uzunluk--] = 0;
  }
  assert(k.uzunluk >= KISA_KOSU);
}

// A long run lends the end tile that turns a pair into a set. Only end colours the pair
// does not hold join the set, and only their runs give up the tile: a run of a colour the
// pair holds keeps it, so a set never holds a colour twice ("23" and "12" make "312").
// Those runs recorded for n lend it even when one lent its other end earlier in the
// pass: its tile is in the new set, so it may not stay in the run too, and it is still
// three long. A run that only came to end on n during the pass keeps its tile.
void uclariOduncVer(Cozumleme& c) {
  UcTablosu u;
  for (int tur = 0; tur < ODUNC_TURU; ++tur) {
    uclariTopla(c, u);
    if (u.uzunlar == 0) return;
    for (int n = 1; n <= SAYI_ADEDI; ++n) {
      Haneler& cift = c.ciftler[n];
      const int yeni = u.renk[n] & ~cift.maske;  // end colours the pair lacks
      if (cift.bos() || yeni == 0) continue;
      Haneler per;
      for (int col = 1; col <= RENK_ADEDI; ++col)
        if ((yeni >> col) & 1u) per.ekle(col);
      for (int i = 0; i < cift.n; ++i) per.ekle(cift.rakam(i));
      c.perler[n] = per;
      cift.bosalt();
      bostakiSil(c, n);
      for (int col = 1; col <= RENK_ADEDI; ++col)
        if ((yeni >> col) & 1u) ucuVer(c.kosular[col][u.kosu[n][col]], n);
    }
  }
}

// A pair waits for its two missing colours, a set of three for its fourth.
void ciftVePerBekle(Cozumleme& c) {
  for (int n = 1; n <= SAYI_ADEDI; ++n) {
    if (c.ciftler[n].bos()) continue;
    for (int col = 1; col <= RENK_ADEDI; ++col)
      if (!c.ciftler[n].tutar(col)) beklenenEkle(c, col, n);
  }
  for (int n = 1; n <= SAYI_ADEDI; ++n) {
    if (c.perler[n].n != KISA_KOSU) continue;
    for (int col = 1; col <= RENK_ADEDI; ++col)
      if (!c.perler[n].tutar(col)) beklenenEkle(c, col, n);
  }
}

}  // namespace

// elcozumle: the hand analysis
Cozumleme elcozumle(const std::array<Kod, 16>& el, const Kod& okeytas) {
  Cozumleme c;
  renklereAyir(c, el, okeytas);
  for (int col = 1; col <= RENK_ADEDI; ++col) ayirVeSirala(c, col);
  for (int col = 1; col <= RENK_ADEDI; ++col) kosulariBul(c, col);
  if (perleriBul(c)) uclariOduncVer(c);  // without a pair there is nothing to lend to
  ciftVePerBekle(c);
  for (int col = 1; col <= RENK_ADEDI; ++col) sikistir(c.bostaki[col], c.bostakiUzunlugu[col]);
  return c;
}

}  // namespace kelvora
