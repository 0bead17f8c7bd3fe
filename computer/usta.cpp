// The Usta seats: the value of a hand, and the three decisions built on it (finish, take,
// discard).
//
// The value has two steps. First the most tiles that stand in groups, by an exact search
// on counts by colour and number: the first tile left (lowest colour, then lowest number)
// either stays loose or starts a set or a run; every such choice is tried. Okeys are
// counted as grouped from the start (a wild tile always finds a place in some group) and
// are spent only to fill a set of two or the gaps and short ends of a run. The tiles split
// into parts that no group can join (tiles of one colour farther apart than the okeys can
// bridge; of one number only where a set can be made); each part is searched on its own
// for every number of okeys it might use. The answer depends on the tiles alone, so what
// one search finds serves every later one, at any seat and table.
//
// Then, on the split found first (the first tile loose whenever that costs no group), the
// loose tiles are paired: two that a third live tile would make a group wait for the live
// copies of the thirds, and the best pairing is the value's second part.

#include "computer/usta.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <memory>
#include <random>
#include <utility>

#include "table/grup.h"

namespace kelvora {

namespace {

constexpr int YER = SAYI_ADEDI + 1;  ///< run places 1..14: place 14 is the 1 after 13
constexpr int GRUP = 64;             ///< a grouped tile outweighs every sum of live tiles
constexpr int EN_COK_OKEY = 2;
constexpr int EKSI_SONSUZ = -1'000'000;
/// The colours in a mask of colour bits 1..4.
constexpr std::array<int, 1u << (RENK_ADEDI + 1)> RENK_SAYISI = [] {
  std::array<int, 1u << (RENK_ADEDI + 1)> a{};
  for (unsigned m = 0; m < a.size(); ++m) a[m] = std::popcount(m);
  return a;
}();

int yerinSayisi(int yer) {
  return yer == YER ? 1 : yer;
}

/// The tiles of a part as two words, two bits a tile (a code is held twice at most):
/// colours 1 and 2 in the first word, 3 and 4 in the second, 26 bits a colour. The search
/// passes it by value: a choice takes tiles out of a copy.
struct Kume {
  std::array<uint64_t, 2> w{};
  static constexpr int RENK_BITI = 2 * SAYI_ADEDI;

  // Colours count from 1, so r - 1 is never below 0 and is worked out unsigned.
  static size_t kelime(int r) { return static_cast<unsigned>(r - 1) / 2; }
  /// Where tile (r, s)'s two bits start in its word.
  static int alan(int r, int s) {
    return RENK_BITI * static_cast<int>(static_cast<unsigned>(r - 1) % 2) + 2 * (s - 1);
  }
  int adet(int r, int s) const { return static_cast<int>((w[kelime(r)] >> alan(r, s)) & 3u); }
  void al(int r, int s) { w[kelime(r)] -= uint64_t{1} << alan(r, s); }
  void koy(int r, int s) { w[kelime(r)] += uint64_t{1} << alan(r, s); }
  /// The first tile: lowest colour, then lowest number. False when none is left.
  bool ilk(int& r, int& s) const {
    const size_t k = w[0] != 0 ? 0 : 1;
    if (w[k] == 0) return false;
    const auto alan = static_cast<unsigned>(std::countr_zero(w[k])) / 2;
    r = 2 * static_cast<int>(k) + 1 + static_cast<int>(alan / SAYI_ADEDI);
    s = static_cast<int>(alan % SAYI_ADEDI) + 1;
    return true;
  }
};

// A tile's field holds its copies: 01 for one, 10 for two.
constexpr uint64_t BIRLER = 0x5555'5555'5555'5555ULL, IKILER = BIRLER << 1;

/// The entry of tiles k with j okeys in a memory of 2^bit entries.
size_t yerinde(const Kume& k, int j, int bit) {
  // The words use their low 52 bits; the okeys go above. A product's high bits depend on all
  // the bits below them, and the entry is read from those.
  const uint64_t h =
      (k.w[0] * 0x9E3779B97F4A7C15ULL) ^ ((k.w[1] | static_cast<uint64_t>(j) << 60) * 0xC2B2AE3D27D4EB4FULL);
  return static_cast<size_t>(h >> (64 - bit));
}

/// The tiles as counts: real tiles (a false joker as the okey's face) and the okeys apart.
struct Sayim {
  Kume kume;                                   ///< the copies of each tile, as the search reads them
  std::array<uint16_t, RENK_ADEDI + 1> var{};  ///< bit s: colour r holds number s
  int okey = 0;

  int adet(int r, int s) const { return kume.adet(r, s); }
  void koy(int r, int s) {
    var[r] = static_cast<uint16_t>(var[r] | (1u << s));
    kume.koy(r, s);
  }
  void al(int r, int s) {
    assert(adet(r, s) > 0);
    kume.al(r, s);
    if (adet(r, s) == 0) var[r] = static_cast<uint16_t>(var[r] & ~(1u << s));
  }
  /// The first tile left: lowest colour, then lowest number. False when none is left.
  bool ilk(int& r, int& s) const { return kume.ilk(r, s); }
};

/// Live copies of each tile by colour and place (place 14 is the 1): copies not seen on
/// the table and not held. Places 0 and 15 stand outside every run and hold none.
struct Canli {
  std::array<std::array<int8_t, YER + 2>, RENK_ADEDI + 1> adet{};
  std::array<int8_t, SAYI_ADEDI + 1> sayida{};  ///< live copies of each number, all colours
  int yer(int r, int p) const { return adet[r][p]; }
  /// The live copies that make tiles (r, s) and (r2, s) a set: those of the two other colours.
  int perde(int r, int r2, int s) const { return sayida[s] - adet[r][s] - adet[r2][s]; }
};

/// What a tile code is to the search: okey, real tile (colour, number), or nothing.
struct Cozum {
  enum Tur : int8_t { Yok, Okey, Gercek } tur = Yok;
  int8_t renk = 0, sayi = 0;
  /// The tile as one number: tasNo for a real tile, OKEY_NO for an okey, 0 for none (the
  /// decisions compare slots by it).
  int8_t numara = 0;
  static constexpr int OKEY_NO = KOD_ADEDI + 1;
  int no() const { return numara; }
};

/// GERCEKLER[no]: the real tile of number no (1..52); entries 0 and 53 are nothing.
constexpr std::array<Cozum, KOD_ADEDI + 1> GERCEKLER = [] {
  std::array<Cozum, KOD_ADEDI + 1> t{};
  for (int no = 1; no <= TAS_CESIDI; ++no)
    t[static_cast<size_t>(no)] = {Cozum::Gercek, static_cast<int8_t>(tasRengi(no)),
                                  static_cast<int8_t>(tasSayisi(no)), static_cast<int8_t>(no)};
  return t;
}();

/// Counts the tile c in s (`adet` -1: takes it out).
void say(Sayim& s, const Cozum& c, int adet = 1) {
  if (c.tur == Cozum::Okey) s.okey += adet;
  if (c.tur == Cozum::Gercek) adet > 0 ? s.koy(c.renk, c.sayi) : s.al(c.renk, c.sayi);
}

/// What each code (by number, 0 for none) is in a hand whose okey is `okeytas`.
struct Cozumler {
  Kod okeytas;
  std::array<Cozum, KOD_ADEDI + 1> kodun = GERCEKLER;
  explicit Cozumler(const Kod& okey) : okeytas(okey) {
    const int okeyNo = kodunNo(okey);
    kodun[SAHTE_NO] = GERCEKLER[static_cast<size_t>(okeyNo == SAHTE_NO ? 0 : okeyNo)];  // the okey's face
    if (okeyNo != 0) kodun[static_cast<size_t>(okeyNo)] = {Cozum::Okey, 0, 0, Cozum::OKEY_NO};
  }
};

/// The table of the hand's okey: made again only when the okey changes, once a hand.
const Cozumler& cozumler(const Kod& okeytas) {
  thread_local Cozumler c{Kod{}};
  if (c.okeytas != okeytas) c = Cozumler(okeytas);
  return c;
}

Cozum coz(const Kod& kod, const Kod& okeytas) {
  return cozumler(okeytas).kodun[static_cast<size_t>(kodunNo(kod))];
}

Sayim say(const Kod* tiles, int n, const Kod& okeytas) {
  Sayim s;
  for (int i = 0; i < n; ++i) say(s, coz(tiles[i], okeytas));
  return s;
}

/// A hand as the decisions read it: each slot's tile resolved once, and their counts.
struct Hal {
  std::array<Cozum, 16> yer{};  ///< slots 1..15
  Sayim sayim;                  ///< every tile of slots 1..15
};

/// The hand of slots 1..n.
Hal halini(const UstaGorus& g, int n = ONBESINCI) {
  const Cozumler& cozum = cozumler(g.okeytas);
  Hal h;
  for (int i = 1; i <= n; ++i) {
    const Cozum& c = cozum.kodun[static_cast<size_t>(kodunNo(g.el[static_cast<size_t>(i)]))];
    h.yer[static_cast<size_t>(i)] = c;
    say(h.sayim, c);
  }
  return h;
}

/// The counts without slot i's tile.
Sayim disinda(const Hal& h, int i) {
  Sayim s = h.sayim;
  say(s, h.yer[static_cast<size_t>(i)], -1);
  return s;
}

/// The live copies for the seat that sees g and holds h (g's hand).
Canli canliSay(const UstaGorus& g, const Hal& h) {
  const int okeyNo = kodunNo(g.okeytas);
  Canli c;
  for (int r = 1, no = 1; r <= RENK_ADEDI; ++r) {
    for (int s = 1; s <= SAYI_ADEDI; ++s, ++no) {
      // The okey's face: its real copies are the false jokers (held as that face); the
      // okeys are wild.
      const int gorulen = g.gorulen[static_cast<size_t>(no == okeyNo ? SAHTE_NO : no)];
      const auto kalan = static_cast<int8_t>(std::max(0, 2 - gorulen - h.sayim.adet(r, s)));
      c.adet[r][s] = kalan;
      c.sayida[s] = static_cast<int8_t>(c.sayida[s] + kalan);
    }
    c.adet[r][YER] = c.adet[r][1];
  }
  return c;
}

// Tiles of one colour whose places lie this close may share a run: each okey bridges one
// place more.
int erisim(int okey) {
  return okey + 1;
}

constexpr uint16_t SAYILAR = ((1u << (SAYI_ADEDI + 1)) - 1) & ~1u;  ///< bits 1..13

/// The numbers of one colour within `d` places of those in `m` (bits by number; the 1 is
/// both below the 2 and after the 13).
constexpr uint16_t yakinlar(uint16_t m, int d) {
  const uint32_t e = m | ((m >> 1) & 1u) << YER;  // place 14 holds the 1 as well
  uint32_t y = e;
  for (int k = 1; k <= d; ++k) y |= e << k | e >> k;
  y &= (1u << (YER + 1)) - 1;
  y |= ((y >> YER) & 1u) << 1;
  return static_cast<uint16_t>(y & SAYILAR);
}

/// YAKINI[d][s]: the numbers within d places of number s in its colour (d up to three).
constexpr std::array<std::array<uint16_t, SAYI_ADEDI + 1>, EN_COK_OKEY + 2> YAKINI = [] {
  std::array<std::array<uint16_t, SAYI_ADEDI + 1>, EN_COK_OKEY + 2> t{};
  for (int d = 0; d <= EN_COK_OKEY + 1; ++d)
    for (int s = 1; s <= SAYI_ADEDI; ++s)
      t[static_cast<size_t>(d)][static_cast<size_t>(s)] = yakinlar(static_cast<uint16_t>(1u << s), d);
  return t;
}();

// The search's memory: the most tiles grouped of some tiles, by their counts and the okeys
// at hand. That depends on nothing else (not the table, not the seat), and what is left of
// a hand after its first groups is what is left of many hands, so most of what a search
// meets was valued before. A newer entry replaces an older one in its place; a value
// missing is searched again.
class Bellek {
 public:
  bool bul(const Kume& k, int j, int& deger) const {
    const Girdi& g = girdi_[yer(k, j)];
    if ((g.a & KUME) != k.w[0] || g.b != (k.w[1] | okeyleri(j))) return false;
    deger = static_cast<int>(g.a >> KUME_BITI);
    return true;
  }
  void koy(const Kume& k, int j, int deger) {
    assert(deger >= 0 && deger < (1 << (64 - KUME_BITI)));
    girdi_[yer(k, j)] = {k.w[0] | static_cast<uint64_t>(deger) << KUME_BITI, k.w[1] | okeyleri(j)};
  }

 private:
  // An entry is the two words of the tiles, which use their low 52 bits, with the value
  // above the first and the okeys above the second: sixteen bytes, so that more of the
  // memory stays near. An empty entry holds no tiles, no okeys and the value 0, which is
  // their value.
  static constexpr int KUME_BITI = 2 * Kume::RENK_BITI;
  static constexpr uint64_t KUME = (uint64_t{1} << KUME_BITI) - 1;
  static uint64_t okeyleri(int j) { return static_cast<uint64_t>(j) << KUME_BITI; }
  struct Girdi {
    uint64_t a = 0, b = 0;
  };
  static constexpr int BIT = 13;
  static size_t yer(const Kume& k, int j) { return yerinde(k, j, BIT); }
  std::array<Girdi, size_t{1} << BIT> girdi_{};
};

/// The one memory of the thread's searches (the game runs on one thread), on the heap
/// for its size.
Bellek& bellek() {
  thread_local const std::unique_ptr<Bellek> b = std::make_unique<Bellek>();
  return *b;
}

// The exact search of one part. Returns GRUP per real tile grouped, the most over every
// split, with at most j okeys spent.
class Arama {
 public:
  Arama() : b_(bellek()) {}

  /// `tas`: the tiles of k, copies counted. Once every one is grouped no choice does better.
  int enIyi(const Kume& k, int j, int tas) {
    if (tas + j < EN_KISA_GRUP) return 0;    // a group takes three tiles, okeys among them
    if (tas == 1) return j >= 2 ? GRUP : 0;  // the tile and two okeys
    int r = 0, s = 0;
    if (!k.ilk(r, s)) return 0;
    if (int v = 0; b_.bul(k, j, v)) return v;
    int en = EKSI_SONSUZ;
    secenekler(eksik(k, r, s), r, s, j, [&](const Kume& x, int arti, int j2, bool) {
      en = std::max(en, arti + enIyi(x, j2, tas - kullanilan(arti)));
      return en == GRUP * tas;
    });
    b_.koy(k, j, en);
    return en;
  }

  /// The tiles left alone by a best split with at most j okeys, added to `bosta`, given the
  /// best (`hedef`, enIyi(k, j)) and the tiles of k (`tas`, copies counted).
  template <typename Liste>
  void yalnizlar(const Kume& k, int j, int hedef, int tas, Liste& bosta) {
    int r = 0, s = 0;
    if (!k.ilk(r, s)) return;
    if (hedef == GRUP * tas) return;  // every tile grouped
    if (hedef == 0) {                 // none: all alone, in order
      for (Kume x = k; x.ilk(r, s); x.al(r, s)) bosta.ekle(r, s);
      return;
    }
    secenekler(eksik(k, r, s), r, s, j, [&](const Kume& x, int arti, int j2, bool yalniz) {
      const int kalan = hedef - arti;
      if (enIyi(x, j2, tas - kullanilan(arti)) != kalan) return false;
      if (yalniz) bosta.ekle(r, s);
      yalnizlar(x, j2, kalan, tas - kullanilan(arti), bosta);
      return true;
    });
  }

 private:
  Bellek& b_;

  /// The tiles a choice takes, by its gain: the tile alone, or a group of n real tiles.
  static int kullanilan(int arti) { return std::max(1, arti / GRUP); }

  static Kume eksik(Kume k, int r, int s) {
    k.al(r, s);
    return k;
  }

  // Every choice for the first tile (r, s), already taken out of k: f(tiles left, gain,
  // okeys left, alone) runs for each, and stops the walk by returning true. The tile stays
  // alone, or starts a set or a run.
  template <typename F>
  bool secenekler(const Kume& k, int r, int s, int j, F&& f) {
    if (f(k, 0, j, true)) return true;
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
      const int gercek = 1 + RENK_SAYISI[alt];
      const int okey = gercek >= 3 ? 0 : 1;
      if (okey > j) continue;
      Kume x = k;
      for (int r2 = r + 1; r2 <= RENK_ADEDI; ++r2)
        if ((alt >> r2) & 1) x.al(r2, s);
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
      x.al(r, n);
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
  void ekle(int r, int s) {
    assert(n < ONBESINCI);
    t[static_cast<size_t>(n++)] = {static_cast<int8_t>(r), static_cast<int8_t>(s)};
  }
};

/// A part of a hand: its tiles, and their values as the search finds them.
struct Parca {
  Kume k;
  int tas = 0;                                             ///< its tiles, copies counted
  std::array<uint16_t, RENK_ADEDI + 1> sayilar{};          ///< its numbers in each colour
  std::array<int16_t, EN_COK_OKEY + 1> deger{-1, -1, -1};  ///< with 0..2 okeys; -1: not searched yet
  /// Where its first tile (lowest colour, then number) stands among the search's bits.
  int ilkYeri() const { return k.w[0] != 0 ? std::countr_zero(k.w[0]) : 64 + std::countr_zero(k.w[1]); }
  /// The same tiles: the values aside.
  bool ayni(const Parca& p) const { return k.w == p.k.w && tas == p.tas && sayilar == p.sayilar; }
};

/// The parts of a hand, in the order of their first tiles: each grows from a first tile by
/// every tile of its colour within reach and every tile of a number it holds where the hand
/// can make a set.
struct Bolum {
  std::array<Parca, ONBESINCI> parca;
  int n = 0;
  /// p among the parts, in its place by its first tile.
  void yerlestir(const Parca& p) {
    assert(n < ONBESINCI);
    int i = n++;
    for (; i > 0 && parca[static_cast<size_t>(i - 1)].ilkYeri() > p.ilkYeri(); --i)
      parca[static_cast<size_t>(i)] = parca[static_cast<size_t>(i - 1)];
    parca[static_cast<size_t>(i)] = p;
  }
  /// b's parts in place of these: only those b holds are copied.
  void al(const Bolum& b) {
    n = b.n;
    std::copy(b.parca.begin(), b.parca.begin() + n, parca.begin());
  }
  bool ayni(const Bolum& b) const {
    if (n != b.n) return false;
    for (int i = 0; i < n; ++i)
      if (!parca[static_cast<size_t>(i)].ayni(b.parca[static_cast<size_t>(i)])) return false;
    return true;
  }
};

/// ALANLAR[m]: the field bits (two a number) of the numbers 1..7 in m's bits 1..7, in a
/// colour's 26 bits; numbers 8..13 take the same table shifted.
constexpr std::array<uint16_t, 1u << 7> ALANLAR = [] {
  std::array<uint16_t, 1u << 7> t{};
  for (unsigned m = 0; m < t.size(); ++m)
    for (int b = 0; b < 7; ++b)
      if ((m >> b) & 1) t[m] = static_cast<uint16_t>(t[m] | 3u << (2 * b));
  return t;
}();

/// The field bits of the numbers in m (bits 1..13), in a colour's 26 bits.
uint64_t alanlar(uint16_t m) {
  return ALANLAR[(m >> 1) & 0x7Fu] | uint64_t{ALANLAR[(m >> 8) & 0x3Fu]} << 14;
}

/// The numbers a set can be made of: held in three colours, or in two with an okey.
uint16_t perSayilari(const Sayim& hepsi) {
  const uint16_t a = hepsi.var[1], b = hepsi.var[2], c = hepsi.var[3], e = hepsi.var[4];
  const auto ikiRenk = static_cast<uint16_t>((a & b) | (a & c) | (a & e) | (b & c) | (b & e) | (c & e));
  const auto ucRenk = static_cast<uint16_t>((a & b & c) | (a & b & e) | (a & c & e) | (b & c & e));
  return hepsi.okey > 0 ? ikiRenk : ucRenk;
}

/// The parts of hepsi, into `bolum`.
void bol(const Sayim& hepsi, Bolum& bolum) {
  const int d = erisim(hepsi.okey);
  const uint16_t perler = perSayilari(hepsi);

  // Each part grows from the first tile left until no tile joins: a part holds every tile of
  // its colours within reach of its own, and every tile of its set numbers. Taken in the order
  // of their first tiles, the parts of the lower colours have taken all their tiles already.
  bolum.n = 0;
  std::array<uint16_t, RENK_ADEDI + 1> kalan = hepsi.var;  // numbers of each colour in no part yet
  for (int r = 1; r <= RENK_ADEDI; ++r) {
    while (kalan[r] != 0) {
      std::array<uint16_t, RENK_ADEDI + 1> sayilar{};  // the part's numbers by colour
      sayilar[r] = static_cast<uint16_t>(kalan[r] & -kalan[r]);
      for (bool buyudu = true; buyudu;) {
        buyudu = false;
        uint16_t perde = 0;
        for (int r2 = r; r2 <= RENK_ADEDI; ++r2) perde |= sayilar[r2];
        perde &= perler;
        for (int r2 = r; r2 <= RENK_ADEDI; ++r2) {
          const auto yeni = static_cast<uint16_t>(kalan[r2] & (yakinlar(sayilar[r2], d) | perde));
          buyudu = buyudu || yeni != sayilar[r2];
          sayilar[r2] = yeni;
        }
      }
      Parca& p = bolum.parca[static_cast<size_t>(bolum.n++)];
      p = Parca{};
      p.sayilar = sayilar;
      for (int r2 = r; r2 <= RENK_ADEDI; ++r2) {
        const size_t w = Kume::kelime(r2);
        p.k.w[w] |= hepsi.kume.w[w] & alanlar(sayilar[r2]) << Kume::alan(r2, 1);
        kalan[r2] = static_cast<uint16_t>(kalan[r2] & ~sayilar[r2]);
        for (uint16_t m = sayilar[r2]; m != 0; m = static_cast<uint16_t>(m & (m - 1)))
          p.tas += hepsi.adet(r2, std::countr_zero(m));
      }
    }
  }
}

Bolum bol(const Sayim& hepsi) {
  Bolum b;
  bol(hepsi, b);
  return b;
}

// A hand changes by one tile a turn, and so do its parts: the parts of the hand with one
// tile more or less follow from the parts before, searched already, without splitting the
// whole hand again.

/// bol(hepsi), given b = bol(hepsi without its real tile (r, s)): the parts that the tile
/// reaches in its colour, or that hold its number when a set of it can be made, join it;
/// the others stay as they were.
void ekle(const Bolum& b, const Sayim& hepsi, int r, int s, Bolum& sonuc) {
  assert(&b != &sonuc);
  const auto yakin = static_cast<uint16_t>(yakinlar(static_cast<uint16_t>(1u << s), erisim(hepsi.okey)));
  const bool perli = ((perSayilari(hepsi) >> s) & 1u) != 0;
  Parca yeni;
  yeni.k.koy(r, s);
  yeni.tas = 1;
  yeni.sayilar[static_cast<size_t>(r)] = static_cast<uint16_t>(1u << s);
  sonuc.n = 0;
  for (int i = 0; i < b.n; ++i) {
    const Parca& p = b.parca[static_cast<size_t>(i)];
    bool katilir = (p.sayilar[static_cast<size_t>(r)] & yakin) != 0;
    for (int r2 = 1; perli && !katilir && r2 <= RENK_ADEDI; ++r2)
      katilir = ((p.sayilar[static_cast<size_t>(r2)] >> s) & 1u) != 0;
    if (!katilir) {
      sonuc.parca[static_cast<size_t>(sonuc.n++)] = p;
      continue;
    }
    // The parts hold different tiles but for a second copy of (r, s): its count adds up.
    yeni.k.w[0] += p.k.w[0];
    yeni.k.w[1] += p.k.w[1];
    yeni.tas += p.tas;
    for (int r2 = 1; r2 <= RENK_ADEDI; ++r2)
      yeni.sayilar[static_cast<size_t>(r2)] |= p.sayilar[static_cast<size_t>(r2)];
  }
  sonuc.yerlestir(yeni);
}

/// bol(hepsi), given b = bol(hepsi with one more real tile (r, s)): the part that held it
/// splits again on its own (its set numbers are those of the hand: every tile of such a
/// number stood in it); the others stay as they were.
void cikar(const Bolum& b, const Sayim& hepsi, int r, int s, Bolum& sonuc) {
  assert(&b != &sonuc);
  sonuc.n = 0;
  int tutan = -1;
  for (int i = 0; i < b.n; ++i) {
    if (tutan < 0 && b.parca[static_cast<size_t>(i)].k.adet(r, s) > 0)
      tutan = i;
    else
      sonuc.parca[static_cast<size_t>(sonuc.n++)] = b.parca[static_cast<size_t>(i)];
  }
  assert(tutan >= 0);
  const Parca& p = b.parca[static_cast<size_t>(tutan)];
  if (p.tas == 1) return;     // the tile stood alone
  if (p.k.adet(r, s) == 2) {  // its copy holds the part together as it did
    Parca q = p;
    q.k.al(r, s);
    --q.tas;
    q.deger.fill(-1);
    sonuc.yerlestir(q);
    return;
  }
  Sayim kalan{p.k, p.sayilar, hepsi.okey};  // the part's own tiles, as a hand of its own
  kalan.al(r, s);
  thread_local Bolum alt;
  bol(kalan, alt);
  for (int i = 0; i < alt.n; ++i) sonuc.yerlestir(alt.parca[static_cast<size_t>(i)]);
}

/// The best over the parts b of `hepsi`, the okeys shared out among them; the parts not
/// searched yet are searched (into b). The tiles a best split leaves alone go into `yalniz`
/// when it is given.
int parcalarlaAra(const Sayim& hepsi, Bolum& b, TasListesi* yalniz) {
  const int okey = hepsi.okey;
  // toplam[i][u]: the best of the first i parts with at most u okeys spent.
  std::array<std::array<int, EN_COK_OKEY + 1>, ONBESINCI + 1> toplam{};
  std::array<std::array<int, EN_COK_OKEY + 1>, ONBESINCI> f{};
  Arama a;
  for (int i = 0; i < b.n; ++i) {
    Parca& p = b.parca[static_cast<size_t>(i)];
    for (int j = 0; j <= okey; ++j) {
      int16_t& v = p.deger[static_cast<size_t>(j)];
      if (v < 0) v = static_cast<int16_t>(a.enIyi(p.k, j, p.tas));
      f[static_cast<size_t>(i)][static_cast<size_t>(j)] = v;
    }
    for (int u = 0; u <= okey; ++u) {
      int en = EKSI_SONSUZ;
      for (int k = 0; k <= u; ++k)
        en = std::max(en, toplam[static_cast<size_t>(i)][static_cast<size_t>(u - k)] +
                              f[static_cast<size_t>(i)][static_cast<size_t>(k)]);
      toplam[static_cast<size_t>(i + 1)][static_cast<size_t>(u)] = en;
    }
  }
  for (int i = b.n - 1, u = okey; yalniz && i >= 0; --i) {
    int k = 0;
    while (toplam[static_cast<size_t>(i)][static_cast<size_t>(u - k)] +
               f[static_cast<size_t>(i)][static_cast<size_t>(k)] !=
           toplam[static_cast<size_t>(i + 1)][static_cast<size_t>(u)])
      ++k;
    const Parca& p = b.parca[static_cast<size_t>(i)];
    a.yalnizlar(p.k, k, f[static_cast<size_t>(i)][static_cast<size_t>(k)], p.tas, *yalniz);
    u -= k;
  }
  return toplam[static_cast<size_t>(b.n)][static_cast<size_t>(okey)];
}

/// parcalarla's answers for recent hands: a seat that takes the left discard values the
/// same fifteen when it decides to take and again when it discards, and the fourteen it
/// keeps when it next decides to take.
class SonEller {
 public:
  struct Sonuc {
    uint64_t a = 0, b = 0;
    int okey = -1;  ///< no hand holds -1 okeys: an empty entry matches nothing
    int puan = 0;
    bool yalnizlarVar = false;  ///< `yalniz` known: not so for a value told by grupluBil
    TasListesi yalniz;
    bool bolumVar = false;  ///< the parts known, with their values
    Bolum bolum;
  };
  Sonuc& yeri(const Sayim& s) { return son_[yerinde(s.kume, s.okey, BIT)]; }
  static bool ayni(const Sonuc& e, const Sayim& s) {
    return e.a == s.kume.w[0] && e.b == s.kume.w[1] && e.okey == s.okey;
  }

 private:
  static constexpr int BIT = 6;
  std::array<Sonuc, size_t{1} << BIT> son_{};
};

SonEller& sonEller() {
  thread_local SonEller s;
  return s;
}

/// The parts of hepsi without the real tile `yeni`, when remembered.
const Bolum* oncekiBolum(const Sayim& hepsi, const Cozum& yeni) {
  if (yeni.tur != Cozum::Gercek) return nullptr;
  Sayim onceki = hepsi;
  onceki.al(yeni.renk, yeni.sayi);
  const SonEller::Sonuc& o = sonEller().yeri(onceki);
  return SonEller::ayni(o, onceki) && o.bolumVar ? &o.bolum : nullptr;
}

/// parcalarlaAra, remembered for recent hands; with `yalniz`, the tiles left alone too.
/// `yeni`: the tile that joined some fourteen remembered, when known, whose parts then need
/// no new split.
int parcalarla(const Sayim& hepsi, TasListesi* yalniz = nullptr, const Cozum* yeni = nullptr) {
  SonEller::Sonuc& e = sonEller().yeri(hepsi);
  const bool ayni = SonEller::ayni(e, hepsi);
  if (!ayni || (yalniz && !e.yalnizlarVar)) {
    // The parts known already are valued where they stand; new ones are made apart from the
    // entries, since the one they follow from may be e.
    thread_local Bolum yeniBolum;
    Bolum& b = ayni && e.bolumVar ? e.bolum : yeniBolum;
    if (&b == &yeniBolum) {
      if (const Bolum* o = yeni ? oncekiBolum(hepsi, *yeni) : nullptr)
        ekle(*o, hepsi, yeni->renk, yeni->sayi, b);
      else
        bol(hepsi, b);
    }
    assert(b.ayni(bol(hepsi)));
    e.yalniz.n = 0;
    e.puan = parcalarlaAra(hepsi, b, yalniz ? &e.yalniz : nullptr);
    e.yalnizlarVar = yalniz != nullptr;
    e.a = hepsi.kume.w[0];
    e.b = hepsi.kume.w[1];
    e.okey = hepsi.okey;
    if (&b != &e.bolum) e.bolum.al(b);
    e.bolumVar = true;
  }
  if (yalniz) *yalniz = e.yalniz;
  return e.puan;
}

/// grupluBil: parcalarla(kalan) is `puan`, known without a search: `kalan` is the fifteen
/// `hepsi` without a tile a best split of them left alone (`atilan`). Its parts follow from
/// the fifteen's when those are remembered.
void grupluBil(const Sayim& hepsi, const Sayim& kalan, const Cozum& atilan, int puan) {
  const SonEller::Sonuc& o = sonEller().yeri(hepsi);
  const bool bolumVar = SonEller::ayni(o, hepsi) && o.bolumVar && atilan.tur == Cozum::Gercek;
  SonEller::Sonuc& e = sonEller().yeri(kalan);
  const bool ayni = SonEller::ayni(e, kalan);
  if (ayni && (e.bolumVar || !bolumVar)) return;
  if (bolumVar) {
    thread_local Bolum b;  // apart from the entries: o may be e
    cikar(o.bolum, kalan, atilan.renk, atilan.sayi, b);
    assert(b.ayni(bol(kalan)));
    e.bolum.al(b);
  }
  e.bolumVar = bolumVar;
  if (ayni) return;
  e.a = kalan.kume.w[0];
  e.b = kalan.kume.w[1];
  e.okey = kalan.okey;
  e.puan = puan;
  e.yalnizlarVar = false;
}

/// Pairs of equal codes, the okeys pairing with what is left single and then with each other.
int ciftSay(const Sayim& say) {
  int cift = 0, tek = 0;
  for (const uint64_t w : say.kume.w) {
    cift += std::popcount(w & IKILER);
    tek += std::popcount(w & BIRLER);
  }
  const int tekle = std::min(say.okey, tek);
  return cift + tekle + (say.okey - tekle) / 2;
}

// ---- what the loose tiles wait for ----

/// The live copies that would make tiles (r1, s1) and (r2, s2) a group of three: two of a
/// colour side by side wait for the places below and above, two with a gap for the gap
/// (the 1 after 13 as well as below 2), two of a number in two colours for the other two
/// colours. 0 when no third tile would do.
int bekledigi(const Canli& c, int r1, int s1, int r2, int s2) {
  if (r1 != r2) return s1 == s2 ? c.perde(r1, r2, s1) : 0;
  const int alt = std::min(s1, s2), ust = std::max(s1, s2);
  if (ust - alt == 1) return c.yer(r1, alt - 1) + c.yer(r1, ust + 1);
  if (ust - alt == 2) return c.yer(r1, alt + 1);
  if (alt == 1 && ust == SAYI_ADEDI) return c.yer(r1, SAYI_ADEDI - 1);  // 12 13 1
  if (alt == 1 && ust == SAYI_ADEDI - 1) return c.yer(r1, SAYI_ADEDI);  // 12 13 1 too
  return 0;
}

// The most live copies the loose tiles' pairs wait for, each tile in one pair at most: the
// first tile stays single or pairs with a later one. The tiles fall into groups that no
// pair joins (most of one or two tiles); each is worked out alone, so that the list with
// one of its tiles left out costs only that tile's group again.
class Bekleyen {
 public:
  Bekleyen(const Canli& c, const TasListesi& t) : n_(t.n), bellek_(bellek()), nesil_(bellek_.yeniNesil()) {
    // The tiles by colour and number (a tile's two copies may both be here), so that each
    // is paired only with those a third tile could join it with.
    std::array<std::array<uint16_t, SAYI_ADEDI + 1>, RENK_ADEDI + 1> sirasi{};  // indices
    std::array<uint16_t, RENK_ADEDI + 1> sayilar{}, renkte{};                   // numbers, indices by colour
    std::array<uint16_t, SAYI_ADEDI + 1> sayida{};                              // indices by number
    for (int i = 0; i < n_; ++i) {
      const auto [r, s] = t.t[static_cast<size_t>(i)];
      sirasi[r][s] = static_cast<uint16_t>(sirasi[r][s] | 1u << i);
      sayilar[r] = static_cast<uint16_t>(sayilar[r] | 1u << s);
      renkte[r] = static_cast<uint16_t>(renkte[r] | 1u << i);
      sayida[s] = static_cast<uint16_t>(sayida[s] | 1u << i);
      takim_[static_cast<size_t>(i)] = 1u << i;
    }
    for (int i = 0; i < n_; ++i) {
      const auto [r1, s1] = t.t[static_cast<size_t>(i)];
      // Of one number in another colour, or of one colour two places apart at most.
      unsigned aday = sayida[s1] & ~renkte[r1];
      for (auto m = static_cast<uint16_t>(sayilar[r1] & YAKINI[2][s1] & ~(1u << s1)); m != 0;
           m = static_cast<uint16_t>(m & (m - 1)))
        aday |= sirasi[r1][std::countr_zero(m)];
      for (unsigned sonraki = aday & ~((2u << i) - 1); sonraki != 0; sonraki &= sonraki - 1) {
        const int k = std::countr_zero(sonraki);  // a later tile
        const auto [r2, s2] = t.t[static_cast<size_t>(k)];
        const int v = bekledigi(c, r1, s1, r2, s2);
        if (v == 0) continue;
        cift_[static_cast<size_t>(i)][static_cast<size_t>(k)] = static_cast<int8_t>(v);
        esi_[static_cast<size_t>(i)] |= 1u << k;
        if (takim_[static_cast<size_t>(i)] != takim_[static_cast<size_t>(k)]) {
          const unsigned birlesik = takim_[static_cast<size_t>(i)] | takim_[static_cast<size_t>(k)];
          for (unsigned m = birlesik; m != 0; m &= m - 1)
            takim_[static_cast<size_t>(std::countr_zero(m))] = birlesik;
        }
      }
    }
    for (unsigned kalan = (1u << n_) - 1; kalan != 0;) {  // each group of tiles once
      const unsigned takim = takim_[static_cast<size_t>(std::countr_zero(kalan))];
      kalan &= ~takim;
      if (ikidenCok(takim)) hatirla_ |= takim;
      toplam_ += enCokIcinde(takim);
    }
  }
  /// For the tests: the memory forgotten and the last search numbered n.
  static void sonNesil(uint32_t n) { bellek().bosalt(n); }
  /// All the tiles but the one at index `disari` (-1: none left out).
  int enCok(int disari = -1) {
    if (disari < 0) return toplam_;
    const unsigned takim = takim_[static_cast<size_t>(disari)];
    if (takim == 1u << disari) return toplam_;  // a tile that pairs with none
    return toplam_ - enCokIcinde(takim) + enCokIcinde(takim & ~(1u << disari));
  }

 private:
  struct Bellek {
    std::array<uint32_t, 1u << ONBESINCI> nesilde{};  ///< the search that wrote each entry
    std::array<int16_t, 1u << ONBESINCI> deger{};
    uint32_t nesil = 0;
    /// The next search's number. Once the numbers run out the memory starts empty again, so
    /// that no old entry passes for a new one (0 is no search's).
    uint32_t yeniNesil() {
      if (++nesil == 0) bosalt(1);
      return nesil;
    }
    /// Every entry forgotten, the last search numbered n.
    void bosalt(uint32_t n) {
      nesilde.fill(0);
      nesil = n;
    }
  };
  static Bellek& bellek() {
    thread_local const std::unique_ptr<Bellek> b = std::make_unique<Bellek>();
    return *b;
  }
  /// Whether mask m holds more than two tiles: a group of one or two is worked out again
  /// each time, cheaper than the memory.
  static bool ikidenCok(unsigned m) {
    m &= m - 1;
    return (m & (m - 1)) != 0;
  }
  int enCokIcinde(unsigned kalan) {
    if ((kalan & (kalan - 1)) == 0) return 0;  // one tile or none: no pair
    const bool hatirla = (kalan & hatirla_) != 0;
    if (hatirla && bellek_.nesilde[kalan] == nesil_) return bellek_.deger[kalan];
    const int i = std::countr_zero(kalan);
    const unsigned geri = kalan & (kalan - 1);
    int en = enCokIcinde(geri);
    for (unsigned m = geri & esi_[static_cast<size_t>(i)]; m != 0; m &= m - 1) {
      const int k = std::countr_zero(m);
      en = std::max(en,
                    cift_[static_cast<size_t>(i)][static_cast<size_t>(k)] + enCokIcinde(geri & ~(1u << k)));
    }
    if (hatirla) {
      bellek_.nesilde[kalan] = nesil_;
      bellek_.deger[kalan] = static_cast<int16_t>(en);
    }
    return en;
  }
  int n_;
  std::array<std::array<int8_t, ONBESINCI>, ONBESINCI> cift_{};
  std::array<unsigned, ONBESINCI> esi_{};    ///< the later tiles each one pairs with
  std::array<unsigned, ONBESINCI> takim_{};  ///< each tile's group, as a mask of indices
  unsigned hatirla_ = 0;                     ///< the tiles of groups too big to work out again
  int toplam_ = 0;
  Bellek& bellek_;
  uint32_t nesil_;  ///< this one's entries in the memory (another may write over them)
};

Deger degerle(const Sayim& s, const Canli& c) {
  TasListesi yalniz;
  const int enIyi = parcalarla(s, &yalniz);
  Deger d;
  d.gruplu = enIyi / GRUP + s.okey;
  d.yakin = Bekleyen(c, yalniz).enCok();
  d.cift = ciftSay(s);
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
      if (s_.adet(r2, s) > 0) diger |= 1u << r2;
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
        if (s_.adet(r, n) == 0) {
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
int verdigi(const Canli& c, const Cozum& t) {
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

UstaGorus eliGorusu(const Masa& m, int p) {
  UstaGorus g;
  g.el = m.eller[p];
  g.okeytas = m.okeytas;
  g.alinan = m.alinan[p];
  return g;
}

UstaGorus ustaGorusu(const Masa& m, int p) {
  UstaGorus g = eliGorusu(m, p);
  // A taken entry ("") counts in entry 0, which is cleared after.
  for (int q = 1; q <= OYUNCU; ++q) {
    const int n = std::min(m.atsayi[q], ATILAN_KAPASITE);
    for (int k = 1; k <= n; ++k) ++g.gorulen[static_cast<size_t>(kodunNo(m.atilan[q][k]))];
  }
  g.gorulen[0] = 0;
  // The indicator: the okey's colour, one number lower (13 below the 1).
  if (const int okeyNo = kodunNo(m.okeytas); okeyNo >= 1 && okeyNo <= TAS_CESIDI) {
    const int s = tasSayisi(okeyNo);
    ++g.gorulen[tasNo(tasRengi(okeyNo), s == 1 ? SAYI_ADEDI : s - 1)];
  }
  return g;
}

Deger ustaDegeri(const UstaGorus& g, const Kod* tiles, int n) {
  const Sayim s = say(tiles, n, g.okeytas);
  return degerle(s, canliSay(g, halini(g)));
}

namespace {

/// The fourteen tiles of `el` (slots 1..15) without the tile of slot i, laid out as a
/// finish into `k` when they make one: groups (only looked for when `gruplarOlur`: the
/// value says all fourteen are grouped), else seven pairs.
bool bitisDene(const UstaGorus& g, const Hal& h, int i, bool gruplarOlur, UstaKarari& k) {
  const auto kalan = disinda(g.el, i);
  std::array<Kod, 16> el{};
  const bool gruplu = gruplarOlur && gruplaDiz(kalan.data(), g.okeytas, el);
  if (!gruplu && (ciftSay(disinda(h, i)) < EL_TASI / 2 || !ciftDiz(kalan.data(), g.okeytas, el)))
    return false;
  el[ONBESINCI] = g.el[static_cast<size_t>(i)];
  k.el = el;
  k.bitis = el[ONBESINCI] == g.okeytas ? BitisTuru::Okey : BitisTuru::Normal;
  k.cift = !gruplu;
  return true;
}

/// GRUP per tile grouped of the hand without slot i's tile.
int disindaPuan(const Hal& h, int i) {
  return parcalarla(disinda(h, i));
}

/// The first slot (1..15) that holds each tile, by its number (0: none holds it).
struct IlkYerler {
  std::array<int8_t, Cozum::OKEY_NO + 1> yeri{};
  explicit IlkYerler(const Hal& h) {
    for (int i = ONBESINCI; i >= 1; --i)
      yeri[static_cast<size_t>(h.yer[static_cast<size_t>(i)].no())] = static_cast<int8_t>(i);
    yeri[0] = 0;
  }
  /// The slot of the first copy of tile (r, s), 0 when none.
  int tasin(int r, int s) const { return yeri[static_cast<size_t>(tasNo(r, s))]; }
  /// Whether slot i holds the first copy of its tile; `okeysiz` leaves the okeys out.
  bool ilkMi(const Hal& h, int i, bool okeysiz = false) const {
    const int no = h.yer[static_cast<size_t>(i)].no();
    return no != 0 && !(okeysiz && no == Cozum::OKEY_NO) && yeri[static_cast<size_t>(no)] == i;
  }
};

/// A tile that no group could hold with the tiles and okeys held: no set of its number, no
/// three places of a run through it. Taken, it would stay alone in every split.
bool grupsuzKalir(const Sayim& elde, const Cozum& t) {
  if (t.tur != Cozum::Gercek) return false;
  const int okey = elde.okey;
  if (okey >= 2) return false;  // the tile and two okeys
  int renk = 0;                 // other colours that hold its number
  for (int r = 1; r <= RENK_ADEDI; ++r)
    if (r != t.renk && ((elde.var[r] >> t.sayi) & 1)) ++renk;
  if (renk + okey >= EN_KISA_GRUP - 1) return false;
  const auto tutulur = [&](int p) { return ((elde.var[t.renk] >> yerinSayisi(p)) & 1) != 0; };
  const int yerleri[] = {t.sayi, t.sayi == 1 ? YER : 0};  // the 1 also stands after the 13
  for (const int yer : yerleri) {
    for (int ilk = std::max(1, yer - 2); yer != 0 && ilk <= yer && ilk + 2 <= YER; ++ilk) {
      int eksik = 0;
      for (int p = ilk; p <= ilk + 2; ++p) eksik += p != yer && !tutulur(p);
      if (eksik <= okey) return false;
    }
  }
  return true;
}

Deger degerOf(int puan, int okey) {
  Deger d;
  d.gruplu = puan / GRUP + okey;
  d.yakin = puan % GRUP;
  return d;
}

}  // namespace

// ustaKarar: a finish when one is there (the okey laid down first), else the discard that
// keeps the best value. A tile a best split of the fifteen leaves alone keeps every group
// (no fourteen group more than the fifteen), so one search usually decides: of those, the
// one whose loss leaves the others waiting for the most live tiles. Only when every tile
// is in a group is each discard valued in turn. The okey is never thrown away, nor the
// tile just taken while another will do; ties go to the tile that gives the other seats
// least, then to the lower code.
UstaKarari ustaKarar(const UstaGorus& g) {
  const Hal h = halini(g);
  const Canli c = canliSay(g, h);
  UstaKarari k;
  k.el = g.el;
  const Sayim& hepsi = h.sayim;
  const IlkYerler ilkler(h);
  const auto ilk = [&](int i) { return ilkler.ilkMi(h, i); };
  const auto okeyMi = [&](int i) { return h.yer[static_cast<size_t>(i)].tur == Cozum::Okey; };
  const auto hepsiGruplu = [&](int i) {
    return disindaPuan(h, i) / GRUP + hepsi.okey - okeyMi(i) >= EL_TASI;
  };
  TasListesi yalniz;
  const int puan = parcalarla(hepsi, &yalniz, &h.yer[ONBESINCI]);
  // The finish with the okey laid down. Its fourteen can all be grouped only when all
  // fifteen are (the okey laid down would find a place among them), so only then is it sought.
  const bool onbesiGruplu = puan / GRUP + hepsi.okey >= ONBESINCI;
  if (const int i = ilkler.yeri[Cozum::OKEY_NO];
      i != 0 && bitisDene(g, h, i, onbesiGruplu && hepsiGruplu(i), k))
    return k;
  if (puan / GRUP + hepsi.okey >= EL_TASI) {
    if (yalniz.n > 0) {
      if (bitisDene(g, h, ilkler.tasin(yalniz.t[0].first, yalniz.t[0].second), true, k)) return k;
    } else {
      for (int i = 1; i <= ONBESINCI; ++i)
        if (ilk(i) && !okeyMi(i) && hepsiGruplu(i) && bitisDene(g, h, i, true, k)) return k;
    }
  }
  if (ciftSay(hepsi) >= EL_TASI / 2)
    for (int i = 1; i <= ONBESINCI; ++i)
      if (ilk(i) && bitisDene(g, h, i, false, k)) return k;

  // The discard: among the tiles left alone, else among all.
  std::array<int, 16> aday{};  // the value each candidate slot keeps, EKSI_SONSUZ for none
  aday.fill(EKSI_SONSUZ);
  unsigned adaylar = 0;  // bit i: slot i is a candidate
  Bekleyen bekleyen(c, yalniz);
  for (int t = 0; t < yalniz.n; ++t) {
    const int i =
        ilkler.tasin(yalniz.t[static_cast<size_t>(t)].first, yalniz.t[static_cast<size_t>(t)].second);
    aday[static_cast<size_t>(i)] = puan + bekleyen.enCok(t);
    adaylar |= 1u << i;
  }
  unsigned izinliler = 0;  // bit i: slot i does not hold the tile just taken
  for (int i = 1; i <= ONBESINCI; ++i)
    if (g.alinan.empty() || g.el[static_cast<size_t>(i)] != g.alinan) izinliler |= 1u << i;
  const auto izinli = [&](int i) { return ((izinliler >> i) & 1u) != 0; };
  const bool var = (adaylar & izinliler) != 0;
  // Of two discards of one value, the one that gives least goes, then the lower code.
  std::array<int, 16> verir{};  // verdigi of each slot, worked out when first needed
  verir.fill(-1);
  const auto verdigiYer = [&](int i) {
    int& v = verir[static_cast<size_t>(i)];
    if (v < 0) v = verdigi(c, h.yer[static_cast<size_t>(i)]);
    return v;
  };
  const auto once = [&](int i, int j) {
    if (verdigiYer(i) != verdigiYer(j)) return verdigiYer(i) < verdigiYer(j);
    return kodunNo(g.el[static_cast<size_t>(i)]) < kodunNo(g.el[static_cast<size_t>(j)]);
  };
  if (!var) {
    // Valued in the order ties are broken, the allowed first: none keeps more than the
    // fifteen, so the first allowed one that keeps as much is the discard.
    std::array<int, ONBESINCI> sira{};
    int n = 0;
    for (int i = 1; i <= ONBESINCI; ++i)
      if (ilkler.ilkMi(h, i, true)) sira[static_cast<size_t>(n++)] = i;
    std::sort(sira.begin(), sira.begin() + n, [&](int i, int j) {
      if (izinli(i) != izinli(j)) return izinli(i);
      return once(i, j);
    });
    for (int t = 0; t < n; ++t) {
      const int i = sira[static_cast<size_t>(t)];
      aday[static_cast<size_t>(i)] = disindaPuan(h, i);
      adaylar |= 1u << i;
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
  for (const unsigned secenek : {adaylar & izinliler, adaylar}) {  // the tile just taken last
    for (unsigned m = secenek; m != 0; m &= m - 1)
      if (daha(std::countr_zero(m), secilen)) secilen = std::countr_zero(m);
    if (secilen != 0) break;
  }
  if (secilen == 0) secilen = ONBESINCI;  // nothing but okeys: never with fifteen tiles
  // A loose tile laid down keeps every group: what the seat's next take asks first.
  if (var) grupluBil(hepsi, disinda(h, secilen), h.yer[static_cast<size_t>(secilen)], puan);
  std::swap(k.el[static_cast<size_t>(secilen)], k.el[ONBESINCI]);
  k.deger = degerOf(aday[static_cast<size_t>(secilen)], hepsi.okey);
  return k;
}

// ustaAlir: the okey always; another tile only when some fourteen with it, the tile itself
// kept, group more tiles than the fourteen held now. A tile that would only leave the loose
// tiles waiting for more is left for the pile: a tile drawn blind may group, or be an okey,
// and seats that took such tiles won fewer games. No fourteen group more than the fifteen,
// and when a best split of the fifteen leaves some tile alone, laying that one down keeps
// them all; when every one of the fifteen is grouped, some tile other than the taken one
// must go without losing the gain.
bool ustaAlir(const UstaGorus& g, const Kod& yert) {
  if (yert.empty()) return false;
  if (yert == g.okeytas) return true;
  Hal ile = halini(g, EL_TASI);  // the fourteen held, then the fifteen with the tile
  const Sayim elde = ile.sayim;
  const Cozum y = coz(yert, g.okeytas);
  if (grupsuzKalir(elde, y)) return false;
  ile.yer[ONBESINCI] = y;
  say(ile.sayim, y);
  const int simdi = parcalarla(elde);  // first: the fifteen's parts follow from the fourteen's
  const int onbes = parcalarla(ile.sayim, nullptr, &y);
  if (onbes == simdi) return false;
  if (onbes / GRUP + ile.sayim.okey < ONBESINCI) return true;
  const IlkYerler ilkler(ile);
  for (int i = 1; i <= EL_TASI; ++i)
    if (ilkler.ilkMi(ile, i, true) && ile.yer[static_cast<size_t>(i)].no() != y.no() &&
        disindaPuan(ile, i) > simdi)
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

namespace usta_ic {

void eslemeNesli(uint32_t n) {
  Bekleyen::sonNesil(n);
}

int parcaFarklari(uint32_t tohum, int el, int adim) {
  std::mt19937 kura(tohum);
  int fark = 0;
  for (int e = 0; e < el; ++e) {
    // A set of 106 tiles: codes 1..52 twice, and the two okeys as 0.
    std::array<int, 2 * TAS_CESIDI + 2> torba{};
    for (size_t i = 0; i < torba.size(); ++i) torba[i] = static_cast<int>(i % (TAS_CESIDI + 1));
    std::shuffle(torba.begin(), torba.end(), kura);
    Sayim s;
    size_t sonraki = 0;
    const auto koy = [&](int no) {
      if (no == 0)
        ++s.okey;
      else
        s.koy(tasRengi(no), tasSayisi(no));
    };
    for (; sonraki < EL_TASI; ++sonraki) koy(torba[sonraki]);
    Bolum b = bol(s), yeni;
    for (int a = 0; a < adim && sonraki < torba.size(); ++a) {
      const int no = torba[sonraki++];
      koy(no);
      if (no == 0) {
        b = bol(s);
      } else {
        ekle(b, s, tasRengi(no), tasSayisi(no), yeni);
        fark += !yeni.ayni(bol(s));
        b = yeni;
      }
      // Lay down a real tile, any of those held: the k-th in their order, or the first.
      Sayim x = s;
      int r = 0, n = 0;
      for (auto k = kura() % EL_TASI; x.ilk(r, n) && k > 0; --k) x.al(r, n);
      if (!x.ilk(r, n) && !s.ilk(r, n)) continue;  // nothing but okeys
      s.al(r, n);
      cikar(b, s, r, n, yeni);
      fark += !yeni.ayni(bol(s));
      b = yeni;
    }
  }
  return fark;
}

}  // namespace usta_ic

}  // namespace kelvora
