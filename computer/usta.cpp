// The Usta seats: the value of a hand by an exact search over its tiles, and the three
// decisions built on it (finish, take, discard).
//
// The search works on counts by colour and number. The first tile left (lowest colour,
// then lowest number) either stays loose, makes a two-tile piece with a later tile, or
// starts a set or a run; every such choice is tried, so the best split of the tiles is
// found. Okeys are counted as grouped from the start (a wild tile always finds a place
// in some group) and are spent only to fill a set of two or the gaps and short ends of a
// run. The tiles split into parts that no group or piece can join (tiles of one colour
// farther apart than the okeys can bridge, and of different numbers across colours); each
// part is searched on its own for every number of okeys it might use.

#include "computer/usta.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <utility>

#include "table/grup.h"

namespace kelvora {

namespace {

constexpr int YER = SAYI_ADEDI + 1;  ///< run places 1..14: place 14 is the 1 after 13
constexpr int GRUP = 64;             ///< a grouped tile outweighs every sum of live tiles
constexpr int EN_COK_OKEY = 2;
constexpr int EKSI_SONSUZ = -1'000'000;

int yerinSayisi(int yer) {
  return yer == YER ? 1 : yer;
}

/// The tiles as counts: real tiles (a false joker as the okey's face) and the okeys apart.
struct Sayim {
  std::array<std::array<int8_t, SAYI_ADEDI + 1>, RENK_ADEDI + 1> adet{};
  std::array<uint16_t, RENK_ADEDI + 1> var{};  ///< bit s: colour r holds number s
  int okey = 0;
  int tas = 0;  ///< real tiles

  void koy(int r, int s) {
    ++adet[r][s];
    var[r] = static_cast<uint16_t>(var[r] | (1u << s));
    ++tas;
  }
  void al(int r, int s) {
    assert(adet[r][s] > 0);
    if (--adet[r][s] == 0) var[r] = static_cast<uint16_t>(var[r] & ~(1u << s));
    --tas;
  }
  bool bos() const { return tas == 0; }
  /// The first tile left: lowest colour, then lowest number. False when none is left.
  bool ilk(int& r, int& s) const {
    for (r = 1; r <= RENK_ADEDI; ++r)
      if (var[r] != 0) {
        s = std::countr_zero(var[r]);
        return true;
      }
    return false;
  }
};

/// Live copies of each tile by colour and place (place 14 is the 1): copies not seen on
/// the table and not held. Places 0 and 15 stand outside every run and hold none.
struct Canli {
  std::array<std::array<int8_t, YER + 2>, RENK_ADEDI + 1> adet{};
  std::array<int8_t, SAYI_ADEDI + 1> sayida{};  ///< live copies of each number, all colours
  /// For each tile, a word folding the live counts that a piece holding it reads (set by
  /// okumalariYaz). A hand's value depends on the live tiles only through these.
  std::array<std::array<uint64_t, SAYI_ADEDI + 1>, RENK_ADEDI + 1> okuma{};
  int yer(int r, int p) const { return adet[r][p]; }
  /// The live copies that make tiles (r, s) and (r2, s) a set: those of the two other colours.
  int perde(int r, int r2, int s) const { return sayida[s] - adet[r][s] - adet[r2][s]; }
};

/// Fills c.sayida and c.okuma: a piece with tile (r, s) reads the live copies of its colour
/// two places either side (the 1 also beside 12 and 13), and of every colour at its number
/// (a set's). A count is 0..2: two bits each, packed into one word and mixed.
void okumalariYaz(Canli& c) {
  for (int s = 1; s <= SAYI_ADEDI; ++s) {
    c.sayida[s] = 0;
    for (int r = 1; r <= RENK_ADEDI; ++r) c.sayida[s] = static_cast<int8_t>(c.sayida[s] + c.yer(r, s));
  }
  for (int r = 1; r <= RENK_ADEDI; ++r) {
    uint64_t renk = 0;  // the colour's places 0..14, two bits each
    for (int p = 0; p <= YER; ++p) renk |= static_cast<uint64_t>(c.yer(r, p)) << (2 * p);
    for (int s = 1; s <= SAYI_ADEDI; ++s) {
      uint64_t h = (renk << 4 >> (2 * s)) & 0x3FF;  // places s-2 .. s+2 (below 0 none)
      if (s == 1) h |= (renk >> (2 * (SAYI_ADEDI - 1)) & 0xF) << 10;
      for (int r2 = 1; r2 <= RENK_ADEDI; ++r2) h |= static_cast<uint64_t>(c.yer(r2, s)) << (12 + 2 * r2);
      h |= static_cast<uint64_t>(r * 16 + s) << 24;
      // Mixed so that sums of these words (one per tile held) do not cancel.
      h *= 0x9E3779B97F4A7C15ULL;
      h ^= h >> 31;
      h *= 0xBF58476D1CE4E5B9ULL;
      h ^= h >> 29;
      c.okuma[static_cast<size_t>(r)][static_cast<size_t>(s)] = h;
    }
  }
}

/// What a tile code is to the search: okey, real tile (colour, number), or nothing.
struct Cozum {
  enum Tur { Yok, Okey, Gercek } tur = Yok;
  int renk = 0, sayi = 0;
};

Cozum coz(const Kod& kod, const Kod& okeytas) {
  Cozum c;
  if (kod.empty()) return c;
  if (kod == okeytas) {
    c.tur = Cozum::Okey;
    return c;
  }
  const int no = kodunNo(yuz(kod, okeytas));
  if (no < 1 || no > TAS_CESIDI) return c;
  c.tur = Cozum::Gercek;
  c.renk = tasRengi(no);
  c.sayi = tasSayisi(no);
  return c;
}

Sayim say(const Kod* tiles, int n, const Kod& okeytas) {
  Sayim s;
  for (int i = 0; i < n; ++i) {
    const Cozum c = coz(tiles[i], okeytas);
    if (c.tur == Cozum::Okey) ++s.okey;
    if (c.tur == Cozum::Gercek) s.koy(c.renk, c.sayi);
  }
  return s;
}

/// The code numbers of the tiles held, the false joker under its own number.
std::array<int8_t, KOD_ADEDI + 1> kodSayimi(const Kod* tiles, int n) {
  std::array<int8_t, KOD_ADEDI + 1> a{};
  for (int i = 0; i < n; ++i)
    if (const int no = kodunNo(tiles[i]); no != 0) ++a[no];
  return a;
}

Canli canliSay(const UstaGorus& g) {
  const auto elde = kodSayimi(&g.el[1], ONBESINCI);
  const int okeyNo = kodunNo(g.okeytas);
  Canli c;
  for (int r = 1; r <= RENK_ADEDI; ++r)
    for (int s = 1; s <= SAYI_ADEDI; ++s) {
      // The okey's face: its real copies are the false jokers; the okeys are wild.
      const int no = tasNo(r, s) == okeyNo ? SAHTE_NO : tasNo(r, s);
      const int kalan = std::max(0, 2 - g.gorulen[no] - elde[no]);
      c.adet[r][s] = static_cast<int8_t>(kalan);
      if (s == 1) c.adet[r][YER] = static_cast<int8_t>(kalan);
    }
  okumalariYaz(c);
  return c;
}

// Tiles of one colour whose places lie this close may share a group or a piece: a piece
// spans a gap of one, and each okey bridges one more.
int erisim(int okey) {
  return std::max(2, okey + 1);
}

constexpr uint16_t SAYILAR = ((1u << (SAYI_ADEDI + 1)) - 1) & ~1u;  ///< bits 1..13

/// The numbers of one colour within `d` places of those in `m` (bits by number; the 1 is
/// both below the 2 and after the 13).
uint16_t yakinlar(uint16_t m, int d) {
  const uint32_t e = m | ((m >> 1) & 1u) << YER;  // place 14 holds the 1 as well
  uint32_t y = e;
  for (int k = 1; k <= d; ++k) y |= e << k | e >> k;
  y &= (1u << (YER + 1)) - 1;
  y |= ((y >> YER) & 1u) << 1;
  return static_cast<uint16_t>(y & SAYILAR);
}

/// The tiles of a part as two words, two bits a tile (a code is held twice at most):
/// colours 1 and 2 in the first word, 3 and 4 in the second, 26 bits a colour. The search
/// passes it by value: a choice takes tiles out of a copy.
struct Kume {
  std::array<uint64_t, 2> w{};
  /// The sum of its tiles' okuma words (kept by the search): with the tiles, it fixes the
  /// live counts their value reads.
  uint64_t okunan = 0;
  static constexpr int RENK_BITI = 2 * SAYI_ADEDI;

  static size_t kelime(int r) { return static_cast<size_t>((r - 1) / 2); }
  /// Where tile (r, s)'s two bits start in its word.
  static int alan(int r, int s) { return RENK_BITI * ((r - 1) % 2) + 2 * (s - 1); }
  int adet(int r, int s) const { return static_cast<int>((w[kelime(r)] >> alan(r, s)) & 3u); }
  void al(int r, int s) { w[kelime(r)] -= uint64_t{1} << alan(r, s); }
  void koy(int r, int s) { w[kelime(r)] += uint64_t{1} << alan(r, s); }
  /// The first tile: lowest colour, then lowest number. False when none is left.
  bool ilk(int& r, int& s) const {
    const size_t k = w[0] != 0 ? 0 : 1;
    if (w[k] == 0) return false;
    const int alan = std::countr_zero(w[k]) / 2;
    r = 2 * static_cast<int>(k) + 1 + alan / SAYI_ADEDI;
    s = alan % SAYI_ADEDI + 1;
    return true;
  }
};

// The search's memory: the best of some tiles, by their counts, the okeys at hand and the
// live counts they read. A hand changes by a tile or two a turn and the table by a few
// discards, and what is left of a hand after its first groups is what is left of many
// hands, so most of what a search meets was valued before, by this seat or another. A
// newer entry replaces an older one in its place; a value missing is searched again.
class Bellek {
 public:
  bool bul(const Kume& k, int j, int& deger) const {
    const Girdi& g = girdi_[yer(k, j)];
    if (g.a != k.w[0] || g.b != k.w[1] || g.okunan != k.okunan || g.j != j) return false;
    deger = g.deger;
    return true;
  }
  void koy(const Kume& k, int j, int deger) {
    girdi_[yer(k, j)] = {k.w[0], k.w[1], k.okunan, static_cast<int32_t>(j), deger};
  }

 private:
  struct Girdi {
    uint64_t a = 0, b = 0, okunan = 0;
    int32_t j = -1;  ///< no entry holds -1 okeys: an empty entry matches nothing
    int32_t deger = 0;
  };
  static constexpr int BIT = 13;
  static size_t yer(const Kume& k, int j) {
    const uint64_t h = (k.w[0] * 0x9E3779B97F4A7C15ULL) ^ (k.w[1] * 0xC2B2AE3D27D4EB4FULL) ^ k.okunan ^
                       static_cast<uint64_t>(j);
    return static_cast<size_t>((h * 0xFF51AFD7ED558CCDULL) >> (64 - BIT));
  }
  std::array<Girdi, size_t{1} << BIT> girdi_{};
};

/// The one memory of the thread's searches (the game runs on one thread).
Bellek& bellek() {
  thread_local Bellek b;
  return b;
}

// The exact search of one part. Returns GRUP per real tile grouped plus the live tiles
// that complete the two-tile pieces, the best over every split, with at most j okeys spent.
class Arama {
 public:
  explicit Arama(const Canli& c) : c_(c), b_(bellek()) {}

  int enIyi(const Kume& k, int j) {
    int r = 0, s = 0;
    if (!k.ilk(r, s)) return 0;
    if (int v = 0; b_.bul(k, j, v)) return v;
    int en = EKSI_SONSUZ;
    secenekler(eksik(k, r, s), r, s, j, [&](const Kume& x, int arti, int j2, bool) {
      en = std::max(en, arti + enIyi(x, j2));
      return false;
    });
    b_.koy(k, j, en);
    return en;
  }

  /// The tiles left alone by a best split with at most j okeys, added to `bosta`.
  template <typename Liste>
  void yalnizlar(const Kume& k, int j, Liste& bosta) {
    int r = 0, s = 0;
    if (!k.ilk(r, s)) return;
    const int hedef = enIyi(k, j);
    secenekler(eksik(k, r, s), r, s, j, [&](const Kume& x, int arti, int j2, bool yalniz) {
      if (arti + enIyi(x, j2) != hedef) return false;
      if (yalniz) bosta.ekle(r, s);
      yalnizlar(x, j2, bosta);
      return true;
    });
  }

 private:
  const Canli& c_;
  Bellek& b_;

  void cikar(Kume& k, int r, int s) const {
    k.al(r, s);
    k.okunan -= c_.okuma[static_cast<size_t>(r)][static_cast<size_t>(s)];
  }
  Kume eksik(Kume k, int r, int s) const {
    cikar(k, r, s);
    return k;
  }

  // Every choice for the first tile (r, s), already taken out of k: f(tiles left, gain,
  // okeys left, alone) runs for each, and stops the walk by returning true. The tile stays
  // alone; or makes a two-tile piece with a later tile, worth the live tiles that would
  // make it a group; or starts a set or a run.
  template <typename F>
  bool secenekler(const Kume& k, int r, int s, int j, F&& f) {
    if (f(k, 0, j, true)) return true;
    // A piece no live tile completes is worth no more than its tiles left alone.
    const auto ile = [&](int r2, int s2, int canli) {
      if (canli == 0 || s2 < 1 || s2 > SAYI_ADEDI || k.adet(r2, s2) == 0) return false;
      Kume x = k;
      cikar(x, r2, s2);
      return f(x, canli, j, false);
    };
    if (ile(r, s + 1, c_.yer(r, s - 1) + c_.yer(r, s + 2))) return true;  // s, s+1: below or above
    if (ile(r, s + 2, c_.yer(r, s + 1))) return true;                     // s, s+2: the gap
    if (s == 1) {
      if (ile(r, SAYI_ADEDI, c_.yer(r, SAYI_ADEDI - 1))) return true;  // 13 and the 1 after it
      if (ile(r, SAYI_ADEDI - 1, c_.yer(r, SAYI_ADEDI))) return true;  // 12 and the 1
    }
    for (int r2 = r + 1; r2 <= RENK_ADEDI; ++r2)
      if (ile(r2, s, c_.perde(r, r2, s))) return true;
    return perli(k, r, s, j, f) || kosulu(k, r, s, s, j, f) || (s == 1 && kosulu(k, r, s, YER, j, f));
  }

  // Sets of number s with colour r and some of the later colours: three or four real
  // tiles, or two and an okey. A further okey is never needed here: it is grouped anyway.
  template <typename F>
  bool perli(const Kume& k, int r, int s, int j, F& f) {
    unsigned diger = 0;
    for (int r2 = r + 1; r2 <= RENK_ADEDI; ++r2)
      if (k.adet(r2, s) > 0) diger |= 1u << r2;
    for (unsigned alt = diger; alt != 0; alt = (alt - 1) & diger) {
      const int gercek = 1 + std::popcount(alt);
      const int okey = gercek >= 3 ? 0 : 1;
      if (okey > j) continue;
      Kume x = k;
      for (int r2 = r + 1; r2 <= RENK_ADEDI; ++r2)
        if ((alt >> r2) & 1) cikar(x, r2, s);
      if (f(x, GRUP * gercek, j - okey, false)) return true;
    }
    return false;
  }

  // Runs of colour r through place `yer` of the tile (r, s) just taken. No lower tile of
  // the colour is left, so the run goes up from place s, or down from place 14 for the 1
  // after 13. A place's own tile is taken where there is one (an okey in its stead could
  // take its place elsewhere); the gaps and the ends short of three take okeys.
  template <typename F>
  bool kosulu(const Kume& k, int r, int s, int yer, int j, F& f) {
    if (yer == s && j >= 2 && f(k, GRUP, j - 2, false)) return true;  // the tile and two okeys
    const int yon = yer == YER ? -1 : 1;
    Kume x = k;
    int alinan = 0, bosluk = 0;
    for (int p = yer + yon; p >= 1 && p <= YER && std::abs(p - yer) < EN_UZUN_KOSU; p += yon) {
      const int n = yerinSayisi(p);
      if (n == s) break;  // the run would hold the 1 twice
      if (x.adet(r, n) == 0) {
        if (++bosluk > j) break;
        continue;
      }
      cikar(x, r, n);
      ++alinan;
      const int boy = std::abs(p - yer) + 1;
      const int okey = bosluk + std::max(0, EN_KISA_GRUP - boy);
      if (okey <= j && f(x, GRUP * (alinan + 1), j - okey, false)) return true;
    }
    return false;
  }
};

/// Tiles by colour and number, with room for a hand's fifteen.
struct TasListesi {
  std::array<std::pair<int8_t, int8_t>, ONBESINCI> t{};
  int n = 0;
  void ekle(int r, int s) { t[static_cast<size_t>(n++)] = {static_cast<int8_t>(r), static_cast<int8_t>(s)}; }
};

/// A part of a hand: its tiles, and which numbers each colour holds in it.
struct Parca {
  Kume k;
  std::array<uint16_t, RENK_ADEDI + 1> var{};
};

/// The parts of a hand: each grows from a first tile by every tile of its colour within
/// reach and every tile of a number it holds.
struct Bolum {
  std::array<Parca, ONBESINCI> parca;
  int n = 0;
};

/// The field bits (two a number) of the numbers in m, in a colour's 26 bits.
uint64_t alanlar(uint16_t m) {
  uint64_t a = 0;
  for (; m != 0; m = static_cast<uint16_t>(m & (m - 1))) a |= uint64_t{3} << (2 * (std::countr_zero(m) - 1));
  return a;
}

Bolum bol(const Sayim& hepsi) {
  const int d = erisim(hepsi.okey);
  Kume tum;
  for (int r = 1; r <= RENK_ADEDI; ++r)
    for (uint16_t m = hepsi.var[r]; m != 0; m = static_cast<uint16_t>(m & (m - 1)))
      for (int k = 0; k < hepsi.adet[r][std::countr_zero(m)]; ++k) tum.koy(r, std::countr_zero(m));
  std::array<uint16_t, RENK_ADEDI + 1> kalan = hepsi.var;
  Bolum b;
  for (int r0 = 1; r0 <= RENK_ADEDI; ++r0)
    while (kalan[r0] != 0) {
      Parca& p = b.parca[static_cast<size_t>(b.n++)];
      p.var[r0] = static_cast<uint16_t>(kalan[r0] & -kalan[r0]);
      for (bool buyudu = true; buyudu;) {
        uint16_t sayilar = 0;
        for (int r = 1; r <= RENK_ADEDI; ++r) sayilar |= p.var[r];
        buyudu = false;
        for (int r = 1; r <= RENK_ADEDI; ++r) {
          const auto yeni = static_cast<uint16_t>(p.var[r] | ((yakinlar(p.var[r], d) | sayilar) & kalan[r]));
          buyudu |= yeni != p.var[r];
          p.var[r] = yeni;
        }
      }
      for (int r = 1; r <= RENK_ADEDI; ++r) {
        kalan[r] = static_cast<uint16_t>(kalan[r] & ~p.var[r]);
        const size_t w = Kume::kelime(r);
        p.k.w[w] |= tum.w[w] & alanlar(p.var[r]) << (Kume::RENK_BITI * ((r - 1) % 2));
      }
    }
  return b;
}

/// The okuma words of a part's tiles summed, a word for each copy held.
uint64_t okunanlar(const Parca& p, const Canli& c) {
  uint64_t t = 0;
  for (int r = 1; r <= RENK_ADEDI; ++r)
    for (uint16_t m = p.var[r]; m != 0; m = static_cast<uint16_t>(m & (m - 1))) {
      const int s = std::countr_zero(m);
      t += static_cast<uint64_t>(p.k.adet(r, s)) * c.okuma[static_cast<size_t>(r)][static_cast<size_t>(s)];
    }
  return t;
}

/// The best over the parts, the okeys shared out among them; with `yalniz`, the tiles a
/// best split leaves alone.
int parcalarla(const Sayim& hepsi, const Canli& c, TasListesi* yalniz = nullptr) {
  Bolum b = bol(hepsi);
  const int okey = hepsi.okey;
  // toplam[i][u]: the best of the first i parts with at most u okeys spent.
  std::array<std::array<int, EN_COK_OKEY + 1>, ONBESINCI + 1> toplam{};
  std::array<std::array<int, EN_COK_OKEY + 1>, ONBESINCI> f{};
  Arama a(c);
  for (int i = 0; i < b.n; ++i) {
    Parca& p = b.parca[static_cast<size_t>(i)];
    p.k.okunan = okunanlar(p, c);
    for (int j = 0; j <= okey; ++j) f[static_cast<size_t>(i)][static_cast<size_t>(j)] = a.enIyi(p.k, j);
    for (int u = 0; u <= okey; ++u) {
      int en = EKSI_SONSUZ;
      for (int k = 0; k <= u; ++k)
        en = std::max(en, toplam[static_cast<size_t>(i)][static_cast<size_t>(u - k)] +
                              f[static_cast<size_t>(i)][static_cast<size_t>(k)]);
      toplam[static_cast<size_t>(i + 1)][static_cast<size_t>(u)] = en;
    }
  }
  const int en = toplam[static_cast<size_t>(b.n)][static_cast<size_t>(okey)];
  if (yalniz) {
    for (int i = b.n - 1, u = okey; i >= 0; --i) {
      int k = 0;
      while (toplam[static_cast<size_t>(i)][static_cast<size_t>(u - k)] +
                 f[static_cast<size_t>(i)][static_cast<size_t>(k)] !=
             toplam[static_cast<size_t>(i + 1)][static_cast<size_t>(u)])
        ++k;
      a.yalnizlar(b.parca[static_cast<size_t>(i)].k, k, *yalniz);
      u -= k;
    }
  }
  return en;
}

/// Pairs of equal codes, the okeys pairing with what is left single and then with each other.
int ciftSay(const Kod* tiles, int n, const Kod& okeytas) {
  std::array<int8_t, KOD_ADEDI + 1> a{};
  int okey = 0;
  for (int i = 0; i < n; ++i) {
    if (tiles[i].empty()) continue;
    if (tiles[i] == okeytas)
      ++okey;
    else if (const int no = kodunNo(tiles[i]); no != 0)
      ++a[no];
  }
  int cift = 0, tek = 0;
  for (const int k : a) {
    cift += k / 2;
    tek += k % 2;
  }
  const int tekle = std::min(okey, tek);
  return cift + tekle + (okey - tekle) / 2;
}

Deger degerle(const Sayim& s, const Canli& c, const Kod* tiles, int n, const Kod& okeytas) {
  const int enIyi = parcalarla(s, c);
  Deger d;
  d.gruplu = enIyi / GRUP + s.okey;
  d.yakin = enIyi % GRUP;
  d.cift = ciftSay(tiles, n, okeytas);
  return d;
}

// ---- the layout of a finished hand ----

/// A group as it is shown: codes in reading order.
struct Grup {
  std::array<Kod, EL_TASI> t{};
  int n = 0;
  bool kosu = false;
  void ekle(const Kod& k) { t[static_cast<size_t>(n++)] = k; }
};

struct Dizim {
  std::array<Grup, EL_TASI / EN_KISA_GRUP + 1> g{};
  int n = 0;
};

/// The code of a real tile as held: the okey's face is a false joker.
Kod gercekKod(int r, int s, const Kod& okeytas) {
  const Kod& k = tasKodu(tasNo(r, s));
  return k == okeytas ? SAHTE_KODU : k;
}

// An exact split of every tile, okeys included, into groups, recorded as they are shown:
// a run from its lowest place up, a set with its okeys between its real tiles. The same
// choices as the value's search, but every okey must find its place.
class Ayirici {
 public:
  Ayirici(Sayim& s, const Kod& okeytas) : s_(s), okeytas_(okeytas) {}
  bool ayir(int j) {
    int r = 0, s = 0;
    if (!s_.ilk(r, s)) return j == 0;
    s_.al(r, s);
    const bool b = perle(r, s, j) || kosuyla(r, s, s, j) || (s == 1 && kosuyla(r, s, YER, j));
    s_.koy(r, s);
    return b;
  }
  Dizim dizim;

 private:
  Sayim& s_;
  const Kod& okeytas_;

  bool perle(int r, int s, int j) {
    unsigned diger = 0;
    for (int r2 = r + 1; r2 <= RENK_ADEDI; ++r2)
      if (s_.adet[r2][s] > 0) diger |= 1u << r2;
    for (unsigned alt = diger;; alt = (alt - 1) & diger) {
      const int gercek = 1 + std::popcount(alt);
      for (int okey = std::max(0, EN_KISA_GRUP - gercek); okey <= j && gercek + okey <= EN_BUYUK_PER;
           ++okey) {
        for (int r2 = 1; r2 <= RENK_ADEDI; ++r2)
          if ((alt >> r2) & 1) s_.al(r2, s);
        Grup& g = dizim.g[static_cast<size_t>(dizim.n++)];
        g = Grup{};
        g.ekle(gercekKod(r, s, okeytas_));
        int kalan = okey;
        for (int r2 = 1; r2 <= RENK_ADEDI; ++r2) {
          if (!((alt >> r2) & 1)) continue;
          if (kalan > 0) {
            g.ekle(okeytas_);
            --kalan;
          }
          g.ekle(gercekKod(r2, s, okeytas_));
        }
        for (; kalan > 0; --kalan) g.ekle(okeytas_);
        const bool b = ayir(j - okey);
        for (int r2 = 1; r2 <= RENK_ADEDI; ++r2)
          if ((alt >> r2) & 1) s_.koy(r2, s);
        if (b) return true;
        --dizim.n;
      }
      if (alt == 0) break;
    }
    return false;
  }

  // Runs over places a..b holding place `yer` (up from s, or down from 14 for the 1): the
  // run is tried at every length, okeys standing for the missing places and, when the run
  // is too short or okeys are left, beyond its ends (after its top first, so the shown
  // run starts with a real tile where it can).
  bool kosuyla(int r, int s, int yer, int j) {
    const int yon = yer == YER ? -1 : 1;
    std::array<bool, YER + 2> gercek{};  // the places that hold a real tile of the run
    gercek[static_cast<size_t>(yer)] = true;
    std::array<int, YER + 1> alinan{};
    int alinanSayisi = 0, bosluk = 0;
    bool bulundu = false;
    for (int p = yer; p >= 1 && p <= YER && std::abs(p - yer) < EN_UZUN_KOSU && !bulundu; p += yon) {
      if (p != yer) {
        const int n = yerinSayisi(p);
        if (n == s) break;
        if (s_.adet[r][n] == 0) {
          if (++bosluk > j) break;
          continue;
        }
        s_.al(r, n);
        alinan[static_cast<size_t>(alinanSayisi++)] = n;
        gercek[static_cast<size_t>(p)] = true;
      }
      const int alt = std::min(yer, p), ust = std::max(yer, p);
      for (int ek = 0; bosluk + ek <= j && !bulundu; ++ek) {
        const int boy = ust - alt + 1 + ek;
        if (boy > EN_UZUN_KOSU) break;
        if (boy < EN_KISA_GRUP) continue;
        for (int yukari = ek; yukari >= 0 && !bulundu; --yukari) {
          const int a = alt - (ek - yukari), b = ust + yukari;
          if (a < 1 || b > YER) continue;
          bulundu = dene(r, a, b, gercek, j - bosluk - ek);
        }
      }
    }
    for (int i = 0; i < alinanSayisi; ++i) s_.koy(r, alinan[static_cast<size_t>(i)]);
    return bulundu;
  }

  // The run of colour r over places a..b, its real tiles where `gercek` says, okeys elsewhere.
  bool dene(int r, int a, int b, const std::array<bool, YER + 2>& gercek, int j) {
    Grup& g = dizim.g[static_cast<size_t>(dizim.n++)];
    g = Grup{};
    g.kosu = true;
    for (int p = a; p <= b; ++p)
      g.ekle(gercek[static_cast<size_t>(p)] ? gercekKod(r, yerinSayisi(p), okeytas_) : okeytas_);
    const bool ok = ayir(j);
    if (!ok) --dizim.n;
    return ok;
  }
};

/// A tile that goes on reading the group before it: the okey, or a tile of the run's colour
/// or the set's number (faces compared, so a false joker is the okey's face).
bool surer(const Grup& onceki, const Kod& bas, const Kod& okeytas) {
  if (bas == okeytas) return true;
  int r1 = 0, s1 = 0, r2 = 0, s2 = 0;
  const Kod& ilkGercek = *std::find_if(onceki.t.begin(), onceki.t.begin() + onceki.n,
                                       [&](const Kod& k) { return k != okeytas; });
  if (!kodCoz(yuz(ilkGercek, okeytas).view(), r1, s1) || !kodCoz(yuz(bas, okeytas).view(), r2, s2))
    return true;
  return onceki.kosu ? r1 == r2 : s1 == s2;
}

/// The ways a group may stand: a run either way up, a set turned to start at any real tile.
int bicimSayisi(const Grup& g) {
  return g.kosu ? 2 : g.n;
}
Grup bicim(const Grup& g, int i, const Kod& okeytas) {
  Grup b = g;
  if (g.kosu) {
    if (i == 1) std::reverse(b.t.begin(), b.t.begin() + b.n);
  } else {
    std::rotate(b.t.begin(), b.t.begin() + i, b.t.begin() + b.n);
  }
  if (b.t[0] == okeytas) b.n = 0;  // an okey never heads a group: not this way
  return b;
}

// An order of the groups, and a way for each to stand, in which no group's first tile
// would go on reading the group before it: the groups then read one after another.
bool sirala(const Dizim& d, std::array<bool, EL_TASI / EN_KISA_GRUP + 1>& kullanildi, Dizim& cikti,
            const Kod& okeytas) {
  if (cikti.n == d.n) return true;
  for (int i = 0; i < d.n; ++i) {
    if (kullanildi[static_cast<size_t>(i)]) continue;
    for (int k = 0; k < bicimSayisi(d.g[static_cast<size_t>(i)]); ++k) {
      const Grup b = bicim(d.g[static_cast<size_t>(i)], k, okeytas);
      if (b.n == 0) continue;
      if (cikti.n > 0 && surer(cikti.g[static_cast<size_t>(cikti.n - 1)], b.t[0], okeytas)) continue;
      kullanildi[static_cast<size_t>(i)] = true;
      cikti.g[static_cast<size_t>(cikti.n++)] = b;
      if (sirala(d, kullanildi, cikti, okeytas)) return true;
      --cikti.n;
      kullanildi[static_cast<size_t>(i)] = false;
    }
  }
  return false;
}

/// The fourteen kept tiles laid out group after group into el(1..14); false when they do not
/// split into groups.
bool gruplaDiz(const Kod* kalan, const Kod& okeytas, std::array<Kod, 16>& el) {
  Sayim s = say(kalan, EL_TASI, okeytas);
  Ayirici a(s, okeytas);
  if (!a.ayir(s.okey)) return false;
  Dizim sirali;
  std::array<bool, EL_TASI / EN_KISA_GRUP + 1> kullanildi{};
  const Dizim& d = sirala(a.dizim, kullanildi, sirali, okeytas) ? sirali : a.dizim;
  int k = 1;
  for (int i = 0; i < d.n; ++i)
    for (int t = 0; t < d.g[static_cast<size_t>(i)].n; ++t)
      el[static_cast<size_t>(k++)] = d.g[static_cast<size_t>(i)].t[static_cast<size_t>(t)];
  assert(k == ONBESINCI);
  return true;
}

/// Seven pairs laid out pair after pair into el(1..14): equal codes together, the okeys
/// beside what is single, then with each other.
bool ciftDiz(const Kod* kalan, const Kod& okeytas, std::array<Kod, 16>& el) {
  std::array<Kod, EL_TASI> t;
  std::copy(kalan, kalan + EL_TASI, t.begin());
  const auto okeyMi = [&](const Kod& k) { return k == okeytas; };
  const auto okeySonu = std::stable_partition(t.begin(), t.end(), [&](const Kod& k) { return !okeyMi(k); });
  std::sort(t.begin(), okeySonu, [](const Kod& a, const Kod& b) { return kodunNo(a) < kodunNo(b); });
  std::array<Kod, EL_TASI> tekler;
  int k = 1, tek = 0;
  for (auto i = t.begin(); i != okeySonu;) {
    if (i + 1 != okeySonu && *i == *(i + 1)) {
      el[static_cast<size_t>(k++)] = *i;
      el[static_cast<size_t>(k++)] = *(i + 1);
      i += 2;
    } else {
      tekler[static_cast<size_t>(tek++)] = *i++;
    }
  }
  int okey = static_cast<int>(t.end() - okeySonu);
  if (tek > okey || (okey - tek) % 2 != 0) return false;
  for (int i = 0; i < tek; ++i) {
    el[static_cast<size_t>(k++)] = tekler[static_cast<size_t>(i)];
    el[static_cast<size_t>(k++)] = okeytas;
  }
  for (int i = tek; i < okey; ++i) el[static_cast<size_t>(k++)] = okeytas;
  return k == ONBESINCI;
}

/// The hand without one copy of slot i's tile, in fourteen codes.
std::array<Kod, EL_TASI> disinda(const std::array<Kod, 16>& el, int i) {
  std::array<Kod, EL_TASI> k;
  int n = 0;
  for (int s = 1; s <= ONBESINCI; ++s)
    if (s != i) k[static_cast<size_t>(n++)] = el[static_cast<size_t>(s)];
  return k;
}

// How much a tile could give the other seats: the live tiles it would make a piece with.
// Of two discards of one value the one that gives least goes.
int verdigi(const Canli& c, const Kod& kod, const Kod& okeytas) {
  const Cozum t = coz(kod, okeytas);
  if (t.tur != Cozum::Gercek) return 0;
  int v = 0;
  for (int d = -2; d <= 2; ++d)
    if (d != 0 && t.sayi + d >= 1 && t.sayi + d <= YER) v += c.yer(t.renk, t.sayi + d);
  for (int r = 1; r <= RENK_ADEDI; ++r)
    if (r != t.renk) v += c.yer(r, t.sayi);
  return v;
}

}  // namespace

int Deger::puan() const {
  return GRUP * gruplu + yakin;
}

UstaGorus ustaGorusu(const Masa& m, int p) {
  UstaGorus g;
  g.el = m.eller[p];
  g.okeytas = m.okeytas;
  g.alinan = m.alinan[p];
  for (int q = 1; q <= OYUNCU; ++q)
    for (int k = 1; k <= std::min(m.atsayi[q], ATILAN_KAPASITE); ++k)
      if (const int no = kodunNo(m.atilan[q][k]); no != 0) ++g.gorulen[no];
  // The indicator: the okey's colour, one number lower (13 below the 1).
  if (const int okeyNo = kodunNo(m.okeytas); okeyNo >= 1 && okeyNo <= TAS_CESIDI) {
    const int s = tasSayisi(okeyNo);
    ++g.gorulen[tasNo(tasRengi(okeyNo), s == 1 ? SAYI_ADEDI : s - 1)];
  }
  return g;
}

Deger ustaDegeri(const UstaGorus& g, const Kod* tiles, int n) {
  const Sayim s = say(tiles, n, g.okeytas);
  return degerle(s, canliSay(g), tiles, n, g.okeytas);
}

namespace {

/// The fourteen tiles of `el` (slots 1..15) without the tile of slot i, laid out as a
/// finish into `k` when they make one: groups (only looked for when `gruplarOlur`: the
/// value says all fourteen are grouped), else seven pairs.
bool bitisDene(const UstaGorus& g, int i, bool gruplarOlur, UstaKarari& k) {
  const auto kalan = disinda(g.el, i);
  std::array<Kod, 16> el{};
  const bool gruplu = gruplarOlur && gruplaDiz(kalan.data(), g.okeytas, el);
  if (!gruplu &&
      (ciftSay(kalan.data(), EL_TASI, g.okeytas) < EL_TASI / 2 || !ciftDiz(kalan.data(), g.okeytas, el)))
    return false;
  el[ONBESINCI] = g.el[static_cast<size_t>(i)];
  k.el = el;
  k.bitis = el[ONBESINCI] == g.okeytas ? BitisTuru::Okey : BitisTuru::Normal;
  k.cift = !gruplu;
  return true;
}

/// The slot of the first copy of tile (r, s) in el(1..15), 0 when none.
int yeriBul(const UstaGorus& g, int r, int s) {
  const Kod kod = gercekKod(r, s, g.okeytas);
  for (int i = 1; i <= ONBESINCI; ++i)
    if (g.el[static_cast<size_t>(i)] == kod) return i;
  return 0;
}

/// The value of the hand without slot i's tile.
int disindaPuan(const UstaGorus& g, const Canli& c, int i) {
  const auto kalan = disinda(g.el, i);
  return parcalarla(say(kalan.data(), EL_TASI, g.okeytas), c);
}

/// The first slot of each code of el(1..15), as slot numbers; `okeysiz` leaves the okeys out.
std::array<bool, 16> ilkYerler(const UstaGorus& g, bool okeysiz) {
  std::array<bool, 16> ilk{};
  std::array<bool, KOD_ADEDI + 1> bakildi{};
  for (int i = 1; i <= ONBESINCI; ++i) {
    const int no = kodunNo(g.el[static_cast<size_t>(i)]);
    if (no == 0 || bakildi[no] || (okeysiz && g.el[static_cast<size_t>(i)] == g.okeytas)) continue;
    bakildi[no] = true;
    ilk[static_cast<size_t>(i)] = true;
  }
  return ilk;
}

Deger degerOf(int puan, int okey) {
  Deger d;
  d.gruplu = puan / GRUP + okey;
  d.yakin = puan % GRUP;
  return d;
}

}  // namespace

// ustaKarar: a finish when one is there (the okey laid down first), else the discard that
// keeps the best value. A tile a best split of the fifteen leaves alone is such a discard
// (no fourteen are worth more than the fifteen), so one search usually decides; only when
// every tile has a part to play is each discard valued in turn. The okey is never thrown
// away, nor the tile just taken while another will do; ties go to the tile that gives the
// other seats least, then to the lower code.
UstaKarari ustaKarar(const UstaGorus& g) {
  const Canli c = canliSay(g);
  UstaKarari k;
  k.el = g.el;
  const Sayim hepsi = say(&g.el[1], ONBESINCI, g.okeytas);
  const auto ilk = ilkYerler(g, false);
  const auto hepsiGruplu = [&](int i) {
    return disindaPuan(g, c, i) / GRUP + hepsi.okey - (g.el[static_cast<size_t>(i)] == g.okeytas) >= EL_TASI;
  };
  TasListesi yalniz;
  const int puan = parcalarla(hepsi, c, &yalniz);
  // The finish with the okey laid down. Its fourteen can all be grouped only when all
  // fifteen are (the okey laid down would find a place among them), so only then is it sought.
  const bool onbesiGruplu = puan / GRUP + hepsi.okey >= ONBESINCI;
  for (int i = 1; i <= ONBESINCI; ++i)
    if (ilk[static_cast<size_t>(i)] && g.el[static_cast<size_t>(i)] == g.okeytas &&
        bitisDene(g, i, onbesiGruplu && hepsiGruplu(i), k))
      return k;
  if (puan / GRUP + hepsi.okey >= EL_TASI) {
    if (yalniz.n > 0) {
      if (bitisDene(g, yeriBul(g, yalniz.t[0].first, yalniz.t[0].second), true, k)) return k;
    } else {
      for (int i = 1; i <= ONBESINCI; ++i)
        if (ilk[static_cast<size_t>(i)] && g.el[static_cast<size_t>(i)] != g.okeytas && hepsiGruplu(i) &&
            bitisDene(g, i, true, k))
          return k;
    }
  }
  if (ciftSay(&g.el[1], ONBESINCI, g.okeytas) >= EL_TASI / 2)
    for (int i = 1; i <= ONBESINCI; ++i)
      if (ilk[static_cast<size_t>(i)] && bitisDene(g, i, false, k)) return k;

  // The discard: among the tiles left alone, else among all.
  std::array<int, 16> aday{};  // the value each candidate slot keeps, EKSI_SONSUZ for none
  aday.fill(EKSI_SONSUZ);
  for (int t = 0; t < yalniz.n; ++t)
    aday[static_cast<size_t>(
        yeriBul(g, yalniz.t[static_cast<size_t>(t)].first, yalniz.t[static_cast<size_t>(t)].second))] = puan;
  const auto izinli = [&](int i) { return g.alinan.empty() || g.el[static_cast<size_t>(i)] != g.alinan; };
  bool var = false;
  for (int i = 1; i <= ONBESINCI; ++i) var |= aday[static_cast<size_t>(i)] != EKSI_SONSUZ && izinli(i);
  // Of two discards of one value, the one that gives least goes, then the lower code.
  const auto once = [&](int i, int j) {
    const int vi = verdigi(c, g.el[static_cast<size_t>(i)], g.okeytas),
              vj = verdigi(c, g.el[static_cast<size_t>(j)], g.okeytas);
    if (vi != vj) return vi < vj;
    return kodunNo(g.el[static_cast<size_t>(i)]) < kodunNo(g.el[static_cast<size_t>(j)]);
  };
  if (!var) {
    // Valued in the order ties are broken, the allowed first: none keeps more than the
    // fifteen, so the first allowed one that keeps as much is the discard.
    std::array<int, ONBESINCI> sira{};
    int n = 0;
    const auto okeysiz = ilkYerler(g, true);
    for (int i = 1; i <= ONBESINCI; ++i)
      if (okeysiz[static_cast<size_t>(i)]) sira[static_cast<size_t>(n++)] = i;
    std::sort(sira.begin(), sira.begin() + n, [&](int i, int j) {
      if (izinli(i) != izinli(j)) return izinli(i);
      return once(i, j);
    });
    for (int t = 0; t < n; ++t) {
      const int i = sira[static_cast<size_t>(t)];
      aday[static_cast<size_t>(i)] = disindaPuan(g, c, i);
      if (aday[static_cast<size_t>(i)] == puan && izinli(i)) break;
    }
  }
  int secilen = 0;
  const auto daha = [&](int i, int j) {  // slot i's discard better than slot j's
    if (j == 0) return true;
    if (aday[static_cast<size_t>(i)] != aday[static_cast<size_t>(j)])
      return aday[static_cast<size_t>(i)] > aday[static_cast<size_t>(j)];
    return once(i, j);
  };
  for (const bool alinanOlur : {false, true}) {
    for (int i = 1; i <= ONBESINCI; ++i)
      if (aday[static_cast<size_t>(i)] != EKSI_SONSUZ && (alinanOlur || izinli(i)) && daha(i, secilen))
        secilen = i;
    if (secilen != 0) break;
  }
  if (secilen == 0) secilen = ONBESINCI;  // nothing but okeys: never with fifteen tiles
  std::swap(k.el[static_cast<size_t>(secilen)], k.el[ONBESINCI]);
  k.deger = degerOf(aday[static_cast<size_t>(secilen)], hepsi.okey);
  return k;
}

// ustaAlir: the okey always; another tile when some fourteen with it, the tile itself kept,
// are worth more than the fourteen held now. No fourteen are worth more than the fifteen,
// so a tile that does not raise the fifteen is not taken, and one that does is taken when
// a best split of the fifteen leaves another tile alone. A tile that a best split of the
// fifteen leaves alone raises nothing: the fourteen held are worth as much without it.
bool ustaAlir(const UstaGorus& g, const Kod& yert) {
  if (yert.empty()) return false;
  if (yert == g.okeytas) return true;
  const Canli c = canliSay(g);
  UstaGorus ile = g;
  ile.el[ONBESINCI] = yert;
  TasListesi yalniz;
  const int onbes = parcalarla(say(&ile.el[1], ONBESINCI, g.okeytas), c, &yalniz);
  for (int t = 0; t < yalniz.n; ++t)
    if (gercekKod(yalniz.t[static_cast<size_t>(t)].first, yalniz.t[static_cast<size_t>(t)].second,
                  g.okeytas) == yert)
      return false;
  const int simdi = parcalarla(say(&g.el[1], EL_TASI, g.okeytas), c);
  if (onbes <= simdi) return false;
  for (int t = 0; t < yalniz.n; ++t)
    if (gercekKod(yalniz.t[static_cast<size_t>(t)].first, yalniz.t[static_cast<size_t>(t)].second,
                  g.okeytas) != yert)
      return true;
  const auto okeysiz = ilkYerler(ile, true);
  for (int i = 1; i <= EL_TASI; ++i)
    if (okeysiz[static_cast<size_t>(i)] && ile.el[static_cast<size_t>(i)] != yert &&
        disindaPuan(ile, c, i) > simdi)
      return true;
  return false;
}

Karar ustaKarari(Masa& m, int oo, RandomSource&) {
  const UstaKarari k = ustaKarar(ustaGorusu(m, oo));
  for (int s = 1; s <= ONBESINCI; ++s) m.eller[oo][s] = k.el[static_cast<size_t>(s)];
  return {k.bitis, EL_ADEDI};
}

KararVerici koltukKarari(const Masa& m, int p) {
  return m.usta[p] ? ustaKarari : bilgisayarKarari;
}

}  // namespace kelvora
