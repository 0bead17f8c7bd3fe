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

namespace kelvora {

namespace {

constexpr int YER = SAYI_ADEDI + 1;    ///< run places 1..14: place 14 is the 1 after 13
constexpr int UZUN_KOSU_SINIRI = 13;   ///< a run holds each number once
constexpr int PER_SINIRI = RENK_ADEDI;  ///< a set holds each colour once
constexpr int GRUP = 64;               ///< a grouped tile outweighs every sum of live tiles
constexpr int CIFT_YOLU = 6;           ///< pairs count towards seven pairs from this many on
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
  int yer(int r, int p) const { return adet[r][p]; }
};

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
  return c;
}

// The exact search of one part. Returns GRUP per real tile grouped plus the live tiles
// that complete the two-tile pieces, the best over every split, with at most j okeys spent.
class Arama {
 public:
  Arama(Sayim& s, const Canli& c) : s_(s), c_(c) {}

  int enIyi(int j) {
    int r = 0, s = 0;
    if (!s_.ilk(r, s)) return 0;
    s_.al(r, s);
    int en = enIyi(j);  // the tile stays loose
    en = std::max(en, parcali(r, s, j));
    en = std::max(en, perli(r, s, j));
    en = std::max(en, kosulu(r, s, s, j));
    if (s == 1) en = std::max(en, kosulu(r, s, YER, j));
    s_.koy(r, s);
    return en;
  }

 private:
  Sayim& s_;
  const Canli& c_;

  int ile(int r, int s, int arti, int j) {
    s_.al(r, s);
    const int v = arti + enIyi(j);
    s_.koy(r, s);
    return v;
  }

  // Two-tile pieces of (r, s) with a later tile: the live tiles that would make them a group.
  int parcali(int r, int s, int j) {
    int en = EKSI_SONSUZ;
    const auto varsa = [&](int r2, int s2, int canli) {
      if (s2 >= 1 && s2 <= SAYI_ADEDI && s_.adet[r2][s2] > 0) en = std::max(en, ile(r2, s2, canli, j));
    };
    varsa(r, s + 1, c_.yer(r, s - 1) + c_.yer(r, s + 2));  // s, s+1: below or above (13 then the 1)
    varsa(r, s + 2, c_.yer(r, s + 1));                      // s, s+2: the gap
    if (s == 1) {
      varsa(r, SAYI_ADEDI, c_.yer(r, SAYI_ADEDI - 1));  // 13 and the 1 after it want the 12
      varsa(r, SAYI_ADEDI - 1, c_.yer(r, SAYI_ADEDI));  // 12 and the 1 want the 13
    }
    for (int r2 = r + 1; r2 <= RENK_ADEDI; ++r2) {
      int eksik = 0;  // the live copies of the two colours missing from the set
      for (int r3 = 1; r3 <= RENK_ADEDI; ++r3)
        if (r3 != r && r3 != r2) eksik += c_.yer(r3, s);
      varsa(r2, s, eksik);
    }
    return en;
  }

  // Sets of number s with colour r and some of the later colours: three or four real
  // tiles, or two and an okey. A further okey is never needed here: it is grouped anyway.
  int perli(int r, int s, int j) {
    unsigned diger = 0;
    for (int r2 = r + 1; r2 <= RENK_ADEDI; ++r2)
      if (s_.adet[r2][s] > 0) diger |= 1u << r2;
    int en = EKSI_SONSUZ;
    for (unsigned alt = diger; alt != 0; alt = (alt - 1) & diger) {
      const int gercek = 1 + std::popcount(alt);
      const int okey = gercek >= 3 ? 0 : 1;
      if (okey > j) continue;
      for (int r2 = 1; r2 <= RENK_ADEDI; ++r2)
        if ((alt >> r2) & 1) s_.al(r2, s);
      en = std::max(en, GRUP * gercek + enIyi(j - okey));
      for (int r2 = 1; r2 <= RENK_ADEDI; ++r2)
        if ((alt >> r2) & 1) s_.koy(r2, s);
    }
    return en;
  }

  // Runs of colour r through place `yer` of the tile (r, s) just taken. No lower tile of
  // the colour is left, so the run goes up from place s, or down from place 14 for the 1
  // after 13. A place's own tile is taken where there is one (an okey in its stead could
  // take its place elsewhere); the gaps and the ends short of three take okeys.
  int kosulu(int r, int s, int yer, int j) {
    const int yon = yer == YER ? -1 : 1;
    std::array<int, YER + 1> alinan{};
    int alinanSayisi = 0, bosluk = 0, en = EKSI_SONSUZ;
    if (j >= 2) en = GRUP + enIyi(j - 2);  // the tile and two okeys
    for (int p = yer + yon; p >= 1 && p <= YER && std::abs(p - yer) < UZUN_KOSU_SINIRI; p += yon) {
      const int n = yerinSayisi(p);
      if (n == s && p != yer) break;  // the run would hold the 1 twice
      if (s_.adet[r][n] == 0) {
        if (++bosluk > j) break;
        continue;
      }
      s_.al(r, n);
      alinan[alinanSayisi++] = n;
      const int boy = std::abs(p - yer) + 1;
      const int okey = bosluk + std::max(0, KISA_KOSU - boy);
      if (okey <= j) en = std::max(en, GRUP * (alinanSayisi + 1) + enIyi(j - okey));
    }
    for (int i = 0; i < alinanSayisi; ++i) s_.koy(r, alinan[i]);
    return en;
  }
};

/// Union-find over the 52 tiles, for the parts of a hand.
struct Parcalar {
  std::array<int8_t, TAS_CESIDI + 1> ata{};
  Parcalar() {
    for (int i = 0; i <= TAS_CESIDI; ++i) ata[i] = static_cast<int8_t>(i);
  }
  int bul(int x) {
    while (ata[x] != x) x = ata[x] = ata[ata[x]];
    return x;
  }
  void birlestir(int a, int b) { ata[bul(a)] = static_cast<int8_t>(bul(b)); }
};

// Tiles of one colour whose places lie this close may share a group or a piece: a piece
// spans a gap of one, and each okey bridges one more.
int erisim(int okey) {
  return std::max(2, okey + 1);
}

/// The best over the parts, okeys shared out among them.
int parcalarla(const Sayim& hepsi, const Canli& c) {
  Parcalar u;
  const int d = erisim(hepsi.okey);
  for (int r = 1; r <= RENK_ADEDI; ++r)
    for (int s = 1; s <= SAYI_ADEDI; ++s) {
      if (hepsi.adet[r][s] == 0) continue;
      for (int k = 1; k <= d; ++k) {
        const int p = s + k;  // place s + k, place 14 being the 1
        if (p <= YER && hepsi.adet[r][yerinSayisi(p)] > 0 && yerinSayisi(p) != s)
          u.birlestir(tasNo(r, s), tasNo(r, yerinSayisi(p)));
      }
      for (int r2 = r + 1; r2 <= RENK_ADEDI; ++r2)
        if (hepsi.adet[r2][s] > 0) u.birlestir(tasNo(r, s), tasNo(r2, s));
    }
  std::array<int, EN_COK_OKEY + 1> toplam{};  // best with at most u okeys spent so far
  std::array<bool, TAS_CESIDI + 1> bakildi{};
  for (int no = 1; no <= TAS_CESIDI; ++no) {
    const int r = tasRengi(no), s = tasSayisi(no);
    if (hepsi.adet[r][s] == 0 || bakildi[u.bul(no)]) continue;
    const int kok = u.bul(no);
    bakildi[kok] = true;
    Sayim parca;
    for (int x = 1; x <= TAS_CESIDI; ++x)
      if (u.bul(x) == kok)
        for (int k = 0; k < hepsi.adet[tasRengi(x)][tasSayisi(x)]; ++k) parca.koy(tasRengi(x), tasSayisi(x));
    Arama a(parca, c);
    std::array<int, EN_COK_OKEY + 1> f{};
    for (int j = 0; j <= hepsi.okey; ++j) f[j] = a.enIyi(j);
    std::array<int, EN_COK_OKEY + 1> yeni{};
    for (int t = 0; t <= hepsi.okey; ++t) {
      yeni[t] = EKSI_SONSUZ;
      for (int k = 0; k <= t; ++k) yeni[t] = std::max(yeni[t], toplam[t - k] + f[k]);
    }
    toplam = yeni;
  }
  return toplam[hepsi.okey];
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
  std::array<Grup, EL_TASI / KISA_KOSU + 1> g{};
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
      for (int okey = std::max(0, KISA_KOSU - gercek); okey <= j && gercek + okey <= PER_SINIRI; ++okey) {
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
    for (int p = yer; p >= 1 && p <= YER && std::abs(p - yer) < UZUN_KOSU_SINIRI && !bulundu; p += yon) {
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
        if (boy > UZUN_KOSU_SINIRI) break;
        if (boy < KISA_KOSU) continue;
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
  if (!kodCoz(yuz(ilkGercek, okeytas).view(), r1, s1) || !kodCoz(yuz(bas, okeytas).view(), r2, s2)) return true;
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
bool sirala(const Dizim& d, std::array<bool, EL_TASI / KISA_KOSU + 1>& kullanildi, Dizim& cikti,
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
  std::array<bool, EL_TASI / KISA_KOSU + 1> kullanildi{};
  const Dizim& d = sirala(a.dizim, kullanildi, sirali, okeytas) ? sirali : a.dizim;
  int k = 1;
  for (int i = 0; i < d.n; ++i)
    for (int t = 0; t < d.g[static_cast<size_t>(i)].n; ++t) el[static_cast<size_t>(k++)] = d.g[static_cast<size_t>(i)].t[static_cast<size_t>(t)];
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
  const int cifte = cift >= CIFT_YOLU ? 2 * cift : 0;
  return GRUP * std::max(gruplu, cifte) + yakin;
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

// ustaKarar: a finish when one is there (the okey laid down first), else the discard of
// the best value. The okey is never thrown away, nor the tile just taken while another
// will do; ties go to the tile that gives the other seats least, then to the lower code.
UstaKarari ustaKarar(const UstaGorus& g) {
  const Canli c = canliSay(g);
  UstaKarari k;
  k.el = g.el;
  std::array<int, 16> puanlar{};
  std::array<Deger, 16> degerler{};
  // One look at each code: copies of a tile leave the same fourteen.
  std::array<bool, KOD_ADEDI + 1> bakildi{};
  std::array<int, 16> ilkYeri{};
  for (int i = 1; i <= ONBESINCI; ++i) {
    const int no = kodunNo(g.el[static_cast<size_t>(i)]);
    if (no == 0 || bakildi[no]) continue;
    bakildi[no] = true;
    ilkYeri[static_cast<size_t>(i)] = 1;
    const auto kalan = disinda(g.el, i);
    degerler[static_cast<size_t>(i)] = degerle(say(kalan.data(), EL_TASI, g.okeytas), c, kalan.data(), EL_TASI, g.okeytas);
    puanlar[static_cast<size_t>(i)] = degerler[static_cast<size_t>(i)].puan();
  }
  // The finish: the okey laid down before any other tile.
  for (const bool okeyIle : {true, false})
    for (int i = 1; i <= ONBESINCI; ++i) {
      if (!ilkYeri[static_cast<size_t>(i)] || (g.el[static_cast<size_t>(i)] == g.okeytas) != okeyIle) continue;
      const Deger& d = degerler[static_cast<size_t>(i)];
      if (!d.bitmis(EL_TASI)) continue;
      const auto kalan = disinda(g.el, i);
      std::array<Kod, 16> el{};
      const bool dizildi = d.gruplu == EL_TASI ? gruplaDiz(kalan.data(), g.okeytas, el)
                                               : ciftDiz(kalan.data(), g.okeytas, el);
      if (!dizildi) continue;
      el[ONBESINCI] = g.el[static_cast<size_t>(i)];
      k.el = el;
      k.bitis = okeyIle ? Bitis::Okey : Bitis::Normal;
      k.cift = d.gruplu != EL_TASI;
      k.deger = d;
      return k;
    }
  int secilen = 0;
  const auto daha = [&](int i, int j) {  // slot i's discard better than slot j's
    if (j == 0) return true;
    if (puanlar[static_cast<size_t>(i)] != puanlar[static_cast<size_t>(j)])
      return puanlar[static_cast<size_t>(i)] > puanlar[static_cast<size_t>(j)];
    const int vi = verdigi(c, g.el[static_cast<size_t>(i)], g.okeytas), vj = verdigi(c, g.el[static_cast<size_t>(j)], g.okeytas);
    if (vi != vj) return vi < vj;
    return kodunNo(g.el[static_cast<size_t>(i)]) < kodunNo(g.el[static_cast<size_t>(j)]);
  };
  for (const bool alinanOlur : {false, true}) {
    for (int i = 1; i <= ONBESINCI; ++i) {
      const Kod& t = g.el[static_cast<size_t>(i)];
      if (!ilkYeri[static_cast<size_t>(i)] || t == g.okeytas) continue;
      if (!alinanOlur && !g.alinan.empty() && t == g.alinan) continue;
      if (daha(i, secilen)) secilen = i;
    }
    if (secilen != 0) break;
  }
  if (secilen == 0) secilen = ONBESINCI;  // fifteen okeys and copies of the tile taken: never
  std::swap(k.el[static_cast<size_t>(secilen)], k.el[ONBESINCI]);
  k.deger = degerler[static_cast<size_t>(secilen)];
  return k;
}

// ustaAlir: the okey always; another tile when the best fourteen with it, the tile itself
// kept, are worth more than the fourteen held now.
bool ustaAlir(const UstaGorus& g, const Kod& yert) {
  if (yert.empty()) return false;
  if (yert == g.okeytas) return true;
  const Canli c = canliSay(g);
  const int simdi = degerle(say(&g.el[1], EL_TASI, g.okeytas), c, &g.el[1], EL_TASI, g.okeytas).puan();
  std::array<Kod, 16> el = g.el;
  el[ONBESINCI] = yert;
  std::array<bool, KOD_ADEDI + 1> bakildi{};
  for (int i = 1; i <= EL_TASI; ++i) {
    const int no = kodunNo(el[static_cast<size_t>(i)]);
    if (no == 0 || bakildi[no] || el[static_cast<size_t>(i)] == g.okeytas) continue;
    bakildi[no] = true;
    const auto kalan = disinda(el, i);
    if (degerle(say(kalan.data(), EL_TASI, g.okeytas), c, kalan.data(), EL_TASI, g.okeytas).puan() > simdi) return true;
  }
  return false;
}

UstaKarari ustaDuzenle(Masa& m, int oo) {
  const std::array<Kod, 16> once = m.eller[oo];
  const UstaKarari k = ustaKarar(ustaGorusu(m, oo));
  for (int s = 1; s <= ONBESINCI; ++s) m.eller[oo][s] = k.el[static_cast<size_t>(s)];
  if (m.olay) m.olay->arranged(m, oo, once);
  return k;
}

}  // namespace kelvora
