// The hand analysis of a computer seat: runs first, then sets and two-colour pairs from
// what the runs left, then long runs lending an end tile to a pair, and the list of the
// tiles the seat waits for. The greedy order of these passes is the seats' style of play.

#include <bit>
#include <cassert>
#include <cstring>
#include <string>

#include "computer/bilgisayar.h"
#include "table/tas.h"

namespace kelvora {

namespace {

void beklenenEkle(Cozumleme& c, int col, int n) {
  assert(c.beklenenSayisi < BEKLENEN_KAPASITE);
  if (c.beklenenSayisi < BEKLENEN_KAPASITE)
    c.beklenen[++c.beklenenSayisi] = static_cast<int8_t>(tasNo(col, n));
}

constexpr uint16_t bit(int n) {
  return static_cast<uint16_t>(1u << n);
}

/// Colour and number of every tile number 1..53, looked up instead of divided on every tile.
struct TasParcalari {
  std::array<int8_t, KOD_ADEDI + 1> renk{}, sayi{};
};
constexpr TasParcalari PARCALAR = [] {
  TasParcalari p;
  for (int no = 1; no <= TAS_CESIDI; ++no) {
    p.renk[no] = static_cast<int8_t>(tasRengi(no));
    p.sayi[no] = static_cast<int8_t>(tasSayisi(no));
  }
  return p;
}();

/// The hand by colour: the numbers held as bits 1..13 of a mask, each number once.
struct Renkler {
  std::array<uint16_t, RENK_ADEDI + 1> maske{};
};

/// The digits of every 4-bit colour mask, as words.
constexpr std::array<uint64_t, 16> RENK_HANELERI = [] {
  std::array<uint64_t, 16> t{};
  for (unsigned m = 0; m < 16; ++m) {
    Haneler h{};
    for (int col = 1; col <= RENK_ADEDI; ++col)
      if ((m >> (col - 1)) & 1u) h.ekle(col);
    t[m] = std::bit_cast<uint64_t>(h);
  }
  return t;
}();

/// The numbers of a 7-bit piece of a mask, high to low, as the bytes of a word (lowest
/// byte first) with their count in the top byte: entry m of piece `alt` lists alt + bit.
struct Dokum {
  std::array<uint64_t, 128> liste{};
};
constexpr Dokum dokum(int alt) {
  Dokum d;
  for (unsigned m = 0; m < 128; ++m) {
    uint64_t w = 0;
    int u = 0;
    for (int b = 6; b >= 0; --b)
      if ((m >> b) & 1u) w |= uint64_t(alt + b) << (8 * u++);
    d.liste[m] = w | uint64_t(u) << 56;
  }
  return d;
}
constexpr Dokum UST_DOKUM = dokum(7);  ///< numbers 7..13
constexpr Dokum ALT_DOKUM = dokum(0);  ///< numbers 1..6 (bit 0 is never held)

/// Spreads the bits 0..15 of x to bits 0, 4, ..., 60: the numbers of one colour side
/// by side with the other colours' in one nibble per number.
constexpr uint64_t yay(uint64_t x) {
  x = (x | x << 24) & 0x000000FF000000FFULL;
  x = (x | x << 12) & 0x000F000F000F000FULL;
  x = (x | x << 6) & 0x0303030303030303ULL;
  x = (x | x << 3) & 0x1111111111111111ULL;
  return x;
}

/// The loose tiles while the analysis runs. A colour's loose list is its repeats, in the
/// order of their first copies in the hand, then the numbers its stretches left loose,
/// from high to low; both parts are kept as masks, the repeats' order beside them.
struct Gevsek {
  std::array<uint16_t, RENK_ADEDI + 1> dizi{};           ///< left loose by the stretches
  std::array<uint16_t, RENK_ADEDI + 1> tekrar{};         ///< repeats still loose
  std::array<uint16_t, RENK_ADEDI + 1> silinenTekrar{};  ///< repeats whose entry was blanked
  std::array<int8_t, EL_ADEDI + 1> tekrarlar;            ///< the repeats in order, as tile numbers
  int tekrarSayisi = 0;

  uint16_t tutar(int col) const { return static_cast<uint16_t>(dizi[col] | tekrar[col]); }
  /// Blanks the first loose entry of each number of s in every colour: a repeat comes first.
  void sil(uint16_t s) {
    for (int col = 1; col <= RENK_ADEDI; ++col) {
      const uint16_t r = static_cast<uint16_t>(tekrar[col] & s);
      tekrar[col] = static_cast<uint16_t>(tekrar[col] ^ r);
      silinenTekrar[col] = static_cast<uint16_t>(silinenTekrar[col] | r);
      dizi[col] = static_cast<uint16_t>(dizi[col] & ~(s ^ r));
    }
  }
  /// The packed loose lists: the repeats of all colours in one pass, then each colour's
  /// stretches' numbers from the two pieces' tables, eight entries at a time.
  void yaz(Cozumleme& c) const {
    std::array<int, RENK_ADEDI + 1> u{};
    std::array<uint16_t, RENK_ADEDI + 1> atlanan{};
    for (int col = 1; col <= RENK_ADEDI; ++col) c.bostaki[col] = {};  // the arrangement reads whole words
    for (int i = 0; i < tekrarSayisi; ++i) {
      const int t = tekrarlar[i], col = PARCALAR.renk[t], n = PARCALAR.sayi[t];
      const uint16_t atla = static_cast<uint16_t>(silinenTekrar[col] & ~atlanan[col] & bit(n));
      atlanan[col] = static_cast<uint16_t>(atlanan[col] | atla);
      c.bostaki[col][u[col] + 1] = static_cast<int8_t>(n);
      u[col] += atla == 0;
    }
    for (int col = 1; col <= RENK_ADEDI; ++col) {
      const uint64_t ust = UST_DOKUM.liste[dizi[col] >> 7], alt = ALT_DOKUM.liste[dizi[col] & 0x7Fu];
      int8_t* l = c.bostaki[col].data() + u[col] + 1;
      std::memcpy(l, &ust, sizeof ust);
      l += ust >> 56;
      std::memcpy(l, &alt, sizeof alt);
      c.bostakiUzunlugu[col] = static_cast<int8_t>(u[col] + (ust >> 56) + (alt >> 56));
    }
  }
};

// The okeys are counted; every other tile goes by its face into its colour's mask. A
// number held again is loose before any run is looked for, the repeats in the order of
// their first copies in the hand.
Renkler renklereAyir(Cozumleme& c, Gevsek& g, const std::array<Kod, 16>& el, const Kod& okeytas) {
  Renkler r;
  const int okeyNo = kodunNo(okeytas);
  const int sahteYuzu = okeyNo == SAHTE_NO ? 0 : okeyNo;  // the false joker's face
  std::array<int8_t, EL_ADEDI + 1> no;
  // The tile numbers held, as bits 1..52 of one word: colour col's numbers are the
  // thirteen bits from 13 (col - 1) + 1 on, so the colour masks are cut out of it.
  uint64_t tutulan = 0;
  uint64_t tekrar = 0;
  const uint64_t okeyKelimesi = okeytas.empty() ? ~uint64_t{0} : kelime(okeytas);  // no code's word
  int okey = 0, sahte = 0;
  for (int k = 1; k <= EL_ADEDI; ++k) {
    const bool okeyMu = kelime(el[k]) == okeyKelimesi;
    int t = kodunNo(el[k]);
    const bool sahteMi = t == SAHTE_NO && !okeyMu;
    t = sahteMi ? sahteYuzu : t;
    t = okeyMu ? 0 : t;  // 0: not a tile, placed nowhere, and the count shows it
    okey += okeyMu;
    sahte += sahteMi && t != 0;
    no[k] = static_cast<int8_t>(t);
    tekrar |= tutulan >> t;
    tutulan |= uint64_t{t != 0} << t;
  }
  c.okey = static_cast<int8_t>(okey);
  c.sahte = static_cast<int8_t>(sahte);
  for (int col = 1; col <= RENK_ADEDI; ++col)
    r.maske[col] = static_cast<uint16_t>(((tutulan >> (SAYI_ADEDI * (col - 1) + 1)) & 0x1FFFu) << 1);
  if ((tekrar & 1u) == 0) return r;
  std::array<int8_t, KOD_ADEDI + 1> adet{};
  for (int k = 1; k <= EL_ADEDI; ++k) ++adet[no[k]];
  adet[0] = 0;  // okeys and slots without a tile
  int s = 0;
  for (int k = 1; k <= EL_ADEDI; ++k) {
    const int t = no[k];
    const bool tekrarli = adet[t] > 1;
    g.tekrarlar[s] = static_cast<int8_t>(t);
    s += tekrarli;
    for (int e = adet[t]; e > 2; --e) g.tekrarlar[s++] = static_cast<int8_t>(t);  // a third copy
    g.tekrar[PARCALAR.renk[t]] =
        static_cast<uint16_t>(g.tekrar[PARCALAR.renk[t]] | (bit(PARCALAR.sayi[t]) & -int{tekrarli}));
    adet[t] = static_cast<int8_t>(adet[t] != 0);  // the later copies add nothing
  }
  g.tekrarSayisi = s;
  return r;
}

Kosu& yeniKosu(Cozumleme& c, int col) {
  assert(c.kosuSayisi[col] < KOSU_SINIRI);
  return c.kosular[col][++c.kosuSayisi[col]];
}

/// How many numbers in a row the mask holds from n down.
int asagiDizi(uint16_t maske, int n) {
  return std::countl_one(static_cast<uint16_t>(maske << (15 - n)));
}

/// The bits of the numbers alt..ust.
uint16_t aralik(int alt, int ust) {
  return static_cast<uint16_t>(bit(ust + 1) - bit(alt));
}

// Stretches of three or more numbers in a row are runs, from the top down; 13, 12 (and
// on) take the colour's 1, which then belongs to no other stretch.
void kosulariBul(Cozumleme& c, Gevsek& g, int col, uint16_t maske) {
  if ((maske & (bit(SAYI_ADEDI) | bit(SAYI_ADEDI - 1) | bit(1))) ==
      (bit(SAYI_ADEDI) | bit(SAYI_ADEDI - 1) | bit(1))) {
    const int d = asagiDizi(maske, SAYI_ADEDI);
    Kosu& k = yeniKosu(c, col);
    k.sarmal = true;
    k.bas = 1;
    k.uzunluk = static_cast<int8_t>(d == SAYI_ADEDI ? d : d + 1);
    beklenenEkle(c, col, SARMAL_BEKLENEN);
    maske = static_cast<uint16_t>(maske & ~(aralik(SAYI_ADEDI - d + 1, SAYI_ADEDI) | bit(1)));
  }
  // The numbers that start three in a row, and every number of such a stretch: what
  // stretches shorter than three hold stays loose (a falling pair both tiles).
  const unsigned ucBasi = maske & (maske >> 1) & (maske >> 2);
  uint16_t kosuda = static_cast<uint16_t>(ucBasi | ucBasi << 1 | ucBasi << 2);
  g.dizi[col] = static_cast<uint16_t>(g.dizi[col] | (maske & ~kosuda));
  while (kosuda != 0) {
    const int ust = 15 - std::countl_zero(kosuda);
    const int d = asagiDizi(kosuda, ust);
    const int alt = ust - d + 1;
    kosuda = static_cast<uint16_t>(kosuda & ~aralik(alt, ust));
    beklenenEkle(c, col, ust == SAYI_ADEDI ? 1 : ust + 1);
    if (alt != 1) beklenenEkle(c, col, alt - 1);
    Kosu& k = yeniKosu(c, col);
    k.bas = static_cast<int8_t>(ust);
    k.uzunluk = static_cast<int8_t>(d);
    k.sarmal = false;
  }
}

/// The numbers of a mask, lowest first: the loops over the set and pair tables.
template <typename F>
void sayilarla(uint16_t maske, F&& f) {
  for (; maske != 0; maske = static_cast<uint16_t>(maske & (maske - 1))) f(std::countr_zero(maske));
}

// A loose number in three or four colours is a set, in two a pair. Green only
// joins what a lower colour started. Tells whether a pair was left, so the lending step
// can be skipped without scanning the pair table.
bool perleriBul(Cozumleme& c, Gevsek& g) {
  // How many colours hold each number loose, added bit by bit over the four masks. A set
  // blanks only its own number, so every number's count is known before the first set.
  const uint16_t a = g.tutar(1), b = g.tutar(2), k = g.tutar(3), y = g.tutar(4);
  const uint16_t bir2 = static_cast<uint16_t>(a ^ b ^ k),
                 iki2 = static_cast<uint16_t>((a & b) | ((a ^ b) & k));
  const uint16_t bir = static_cast<uint16_t>(bir2 ^ y), tasan = static_cast<uint16_t>(bir2 & y);
  const uint16_t iki = static_cast<uint16_t>(iki2 ^ tasan), dort = static_cast<uint16_t>(iki2 & tasan);
  const unsigned cift = iki & ~bir & ~dort, per = (iki & bir) | dort;
  c.ciftSayilari = static_cast<uint16_t>(cift);
  c.perSayilari = static_cast<uint16_t>(per);
  // Every entry of both tables is written: the colours holding number x, or nothing.
  const uint64_t renkler = yay(a) | yay(b) << 1 | yay(k) << 2 | yay(y) << 3;
  for (int x = 0; x <= SAYI_ADEDI; ++x) {
    const uint64_t hane = RENK_HANELERI[(renkler >> (4 * x)) & 0xFu];
    c.perler[x] = std::bit_cast<Haneler>(hane & -uint64_t{(per >> x) & 1u});
    c.ciftler[x] = std::bit_cast<Haneler>(hane & -uint64_t{(cift >> x) & 1u});
  }
  g.sil(c.perSayilari);
  return c.ciftSayilari != 0;
}

/// The long runs that end on each number at the start of a lending pass. A colour holds
/// each number once, so the end-colour entry of n lists the colours of its mask in order.
struct UcTablosu {
  std::array<uint8_t, SAYI_ADEDI + 1> renk{};                           ///< end colours, as bits
  uint16_t uclar = 0;                                                   ///< numbers with an end colour
  std::array<std::array<int8_t, RENK_ADEDI + 1>, SAYI_ADEDI + 1> kosu;  ///< the run of each colour bit
  int uzunlar = 0;

  void ekle(int n, int col, int r) {
    renk[n] = static_cast<uint8_t>(renk[n] | (1u << col));
    uclar = static_cast<uint16_t>(uclar | (1u << n));
    kosu[n][col] = static_cast<int8_t>(r);
  }
};

void uclariTopla(const Cozumleme& c, UcTablosu& u) {
  u.renk.fill(0);
  u.uclar = 0;
  u.uzunlar = 0;
  for (int col = 1; col <= RENK_ADEDI; ++col) {
    for (int r = 1; r <= c.kosuSayisi[col]; ++r) {
      const Kosu& k = c.kosular[col][r];
      if (k.uzunluk < UZUN_KOSU) continue;
      u.ekle(k.sayi(1), col, r);
      u.ekle(k.sayi(k.uzunluk), col, r);
      ++u.uzunlar;
    }
  }
}

/// A run gives up its end tile n.
void ucuVer(Kosu& k, int n) {
  if (k.sayi(1) == n) {
    if (k.sarmal)
      k.bas = SAYI_ADEDI;
    else
      --k.bas;
    k.sarmal = false;
    --k.uzunluk;
  } else if (k.sayi(k.uzunluk) == n) {
    --k.uzunluk;
  }
  assert(k.uzunluk >= KISA_KOSU);
}

// A long run lends the end tile that turns a pair into a set. Only end colours the pair
// does not hold join the set, and only their runs give up the tile: a run of a colour the
// pair holds keeps it, so a set never holds a colour twice ("23" and "12" make "312").
// Those runs recorded for n lend it even when one lent its other end earlier in the
// pass: its tile is in the new set, so it may not stay in the run too, and it is still
// three long. A run that only came to end on n during the pass keeps its tile.
void uclariOduncVer(Cozumleme& c, Gevsek& g) {
  UcTablosu u;
  for (int tur = 0; tur < ODUNC_TURU; ++tur) {
    uclariTopla(c, u);
    if (u.uzunlar == 0) return;
    bool degisti = false;
    sayilarla(static_cast<uint16_t>(c.ciftSayilari & u.uclar), [&](int n) {
      Haneler& cift = c.ciftler[n];
      const int yeni = u.renk[n] & ~cift.maske;  // end colours the pair lacks
      if (yeni == 0) return;
      Haneler per{};
      for (int col = 1; col <= RENK_ADEDI; ++col)
        if ((yeni >> col) & 1u) per.ekle(col);
      for (int i = 0; i < cift.n; ++i) per.ekle(cift.rakam(i));
      c.perler[n] = per;
      c.perSayilari = static_cast<uint16_t>(c.perSayilari | bit(n));
      c.ciftSayilari = static_cast<uint16_t>(c.ciftSayilari & ~bit(n));
      degisti = true;
      cift.bosalt();
      g.sil(bit(n));
      for (int col = 1; col <= RENK_ADEDI; ++col)
        if ((yeni >> col) & 1u) ucuVer(c.kosular[col][u.kosu[n][col]], n);
    });
    if (!degisti) return;  // a pass that lent nothing leaves the next one the same table
  }
}

// A pair waits for its two missing colours, a set of three for its fourth (a set's entry
// is written before it is known whether it counts, and the last such is cleared). Fifteen
// tiles wait for fifteen entries at most: a run of three or more for two, a pair for two.
void ciftVePerBekle(Cozumleme& c) {
  int s = c.beklenenSayisi;
  assert(s + 2 * std::popcount(c.ciftSayilari) + std::popcount(c.perSayilari) <= BEKLENEN_KAPASITE);
  sayilarla(c.ciftSayilari, [&](int n) {
    const unsigned eksik = ~(c.ciftler[n].maske >> 1) & 0xFu;  // bit col - 1 for a missing colour
    c.beklenen[s + 1] = static_cast<int8_t>(tasNo(std::countr_zero(eksik) + 1, n));
    c.beklenen[s + 2] = static_cast<int8_t>(tasNo(std::countr_zero(eksik & (eksik - 1)) + 1, n));
    s += 2;
  });
  sayilarla(c.perSayilari, [&](int n) {
    const unsigned eksik = ~(c.perler[n].maske >> 1) & 0xFu;
    c.beklenen[s + 1] = static_cast<int8_t>(tasNo(std::countr_zero(eksik | 0x10u) + 1, n));
    s += c.perler[n].n == KISA_KOSU;
  });
  c.beklenen[s + 1] = 0;
  c.beklenenSayisi = static_cast<int8_t>(s);
}

}  // namespace

Haneler renkHaneleri(unsigned renkler) {
  return std::bit_cast<Haneler>(RENK_HANELERI[renkler & 0xFu]);
}

// elcozumle: the hand analysis
Cozumleme elcozumle(const std::array<Kod, 16>& el, const Kod& okeytas) {
  Cozumleme c;
  Gevsek g;
  const Renkler r = renklereAyir(c, g, el, okeytas);
  for (int col = 1; col <= RENK_ADEDI; ++col) kosulariBul(c, g, col, r.maske[col]);
  if (perleriBul(c, g)) uclariOduncVer(c, g);  // without a pair there is nothing to lend to
  ciftVePerBekle(c);
  g.yaz(c);
  return c;
}

}  // namespace kelvora
