// The hand analysis of a computer seat: runs first, then sets and two-colour pairs from
// what the runs left, then long runs lending an end tile to a pair, and the list of the
// tiles the seat waits for. The greedy order of these passes is the seats' style of play.

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>
#include <string>
#include <type_traits>

#include "computer/bilgisayar.h"
#include "table/tas.h"

namespace kelvora {

namespace {

constexpr uint16_t bit(int n) {
  return static_cast<uint16_t>(1u << n);
}

// The analysis' word: colour col's number n is bit 16 (4 - col) + n + 1, so colour 1 is
// the top field and a scan from the top meets the colours in order, each from its 13 down.
// Offset 14 of a field stands for the 1 of a wrapped run; offsets 0 and 15 are never held,
// so no stretch crosses into the next colour. Bit 0 is no tile.
constexpr int ALAN = 16;
// Lists of small numbers are built in words and stored lowest byte first.
static_assert(std::endian::native == std::endian::little, "byte lists are written as words");
constexpr int SARMAL_YERI = SAYI_ADEDI + 1;           ///< a wrapped run's 1, above its 13
constexpr uint64_t SAYILAR = 0x7FFC7FFC7FFC7FFCULL;   ///< numbers 1..13 of every colour
constexpr uint64_t ONIKILER = 0x2000200020002000ULL;  ///< the 12 of every colour
/// bitYeri: the bit of colour col's number n in the analysis' word.
constexpr int bitYeri(int col, int n) {
  return ALAN * (RENK_ADEDI - col) + n + 1;
}
constexpr int yerRengi(int p) {
  return RENK_ADEDI - static_cast<int>(static_cast<unsigned>(p - 1) / ALAN);
}
constexpr int yerSayisi(int p) {
  return static_cast<int>(static_cast<unsigned>(p - 1) % ALAN);
}
constexpr int SAHTE_YERI = bitYeri(RENK_ADEDI, ALAN - 1);  ///< the false joker before it takes its face
/// The numbers of colour col, as bits 1..13.
constexpr uint16_t alan(uint64_t x, int col) {
  return static_cast<uint16_t>(x >> (ALAN * (RENK_ADEDI - col) + 1));
}
/// A mask of numbers in every colour.
constexpr uint64_t hepsinde(uint16_t s) {
  return s * 0x0001000100010001ULL << 1;
}

/// The place in the word of each entry of the code table: 0 for no code, SAHTE_YERI for "S".
constexpr std::array<uint8_t, kod_kelimesi::TABLO_BOYU> KOD_BITLERI = [] {
  std::array<uint8_t, kod_kelimesi::TABLO_BOYU> y{};
  for (size_t i = 0; i < y.size(); ++i) {
    const int no = kod_kelimesi::TABLO.no[i];
    if (no == SAHTE_NO)
      y[i] = SAHTE_YERI;
    else if (no != 0)
      y[i] = static_cast<uint8_t>(bitYeri(tasRengi(no), tasSayisi(no)));
  }
  return y;
}();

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

/// The set and pair table entries of two numbers side by side, by a byte holding the
/// colours of each in a nibble (bit f for colour 4 - f, as the word's fields stack them):
/// three or four colours make a set, two a pair, and the other table's entry is empty.
struct Tablolar {
  std::array<std::array<uint64_t, 2>, 256> per{}, cift{};
};
constexpr Tablolar TABLOLAR = [] {
  Tablolar t;
  for (unsigned b = 0; b < 256; ++b)
    for (unsigned i = 0; i < 2; ++i) {
      const unsigned alanlar = (b >> (4 * i)) & 0xFu;
      unsigned m = 0;  // bit col - 1 for colour col
      for (int col = 1; col <= RENK_ADEDI; ++col) m |= ((alanlar >> (RENK_ADEDI - col)) & 1u) << (col - 1);
      const int renkler = std::popcount(m);
      if (renkler >= EN_KISA_GRUP) t.per[b][i] = RENK_HANELERI[m];
      if (renkler == 2) t.cift[b][i] = RENK_HANELERI[m];
    }
  return t;
}();

/// What the sets and pairs of two numbers side by side wait for, by the same byte: a
/// pair's two missing colours, then a set of three's missing one, as tile numbers of the
/// lower number (the higher one's one more), lowest byte first. A set of four waits for
/// nothing. Unused bytes are 0.
struct BekleyenTablo {
  std::array<uint32_t, 256> cift{};
  std::array<uint16_t, 256> per{};
  std::array<uint8_t, 256> ciftAdedi{}, perAdedi{};
};
constexpr BekleyenTablo BEKLEYENLER = [] {
  BekleyenTablo t;
  for (unsigned b = 0; b < 256; ++b)
    for (unsigned i = 0; i < 2; ++i) {
      const unsigned alanlar = (b >> (4 * i)) & 0xFu;
      int renkler = 0;
      for (int f = 0; f < RENK_ADEDI; ++f) renkler += (alanlar >> f) & 1u;
      for (int col = 1; col <= RENK_ADEDI; ++col) {
        if ((alanlar >> (RENK_ADEDI - col)) & 1u) continue;
        const auto no = static_cast<unsigned>(tasNo(col, static_cast<int>(i)));
        if (renkler == 2) t.cift[b] |= no << (8 * t.ciftAdedi[b]++);
        if (renkler == EN_KISA_GRUP) t.per[b] = static_cast<uint16_t>(t.per[b] | no << (8 * t.perAdedi[b]++));
      }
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

/// Swaps the bits of x at the places of m with those d above them.
constexpr uint64_t takas(uint64_t x, uint64_t m, int d) {
  const uint64_t t = (x ^ (x >> d)) & m;
  return x ^ t ^ (t << d);
}

/// The word's numbers by number: bit 4 n + f for number n of field f (colour 4 - f), so
/// each number's colours make one nibble. Bit 16 f + n + 1 goes to 4 n + f, a rotation
/// of the bit index done as four swaps of index bits.
constexpr uint64_t sayiSayi(uint64_t x) {
  x >>= 1;
  x = takas(x, 0x00000000FF00FF00ULL, 24);  // index bits 5 and 3
  x = takas(x, 0x0000F0F00000F0F0ULL, 12);  // 4 and 2
  x = takas(x, 0x00CC00CC00CC00CCULL, 6);   // 3 and 1
  x = takas(x, 0x0A0A0A0A0A0A0A0AULL, 3);   // 2 and 0
  return x;
}
static_assert(sayiSayi(uint64_t{1} << bitYeri(1, 13)) == uint64_t{1} << (4 * 13 + 3));
static_assert(sayiSayi(uint64_t{1} << bitYeri(4, 1)) == uint64_t{1} << 4);
static_assert(sayiSayi(uint64_t{1} << bitYeri(2, 7)) == uint64_t{1} << (4 * 7 + 2));

/// The hand as the analysis' word: the numbers held, those held again, and each slot's
/// place as read, before the okeys leave and the false jokers take their face.
struct Eldeki {
  uint64_t tutulan = 0;
  uint64_t tekrar = 0;                        ///< held twice or more
  uint64_t ucKez = 0;                         ///< held three times or more
  std::array<int8_t, EL_ADEDI + 1> bitler{};  ///< the bit of slot k's code in the word, 0 for none
  uint64_t sayilmaz = 0;                      ///< the places read that hold no tile of the analysis
  uint64_t okunanTekrar = 0;                  ///< the repeats as places read
  unsigned sahteYuzu = 0;                     ///< the place a false joker takes, 0 when it is placed nowhere
};

/// The loose tiles while the analysis runs, as words. A colour's loose list is its
/// repeats, in the order of their first copies in the hand, then the numbers its
/// stretches left loose, from high to low; both parts are kept as masks, the repeats'
/// order beside them.
struct Gevsek {
  uint64_t dizi = 0;                             ///< left loose by the stretches
  uint64_t tekrar = 0;                           ///< repeats still loose
  uint64_t silinenTekrar = 0;                    ///< repeats whose entry was blanked
  std::array<int8_t, EL_ADEDI + 1> tekrarlar{};  ///< the repeats in order, as places read
  int tekrarSayisi = 0;
  unsigned sahteYuzu = 0;  ///< where a repeat read as "S" goes

  uint16_t tutar(int col) const { return alan(dizi | tekrar, col); }
  /// Blanks the first loose entry of each number of s in every colour: a repeat comes first.
  void sil(uint16_t s) {
    const uint64_t h = hepsinde(s), r = tekrar & h;
    tekrar ^= r;
    silinenTekrar |= r;
    dizi &= ~(h ^ r);
  }
  /// The packed loose lists: the repeats of all colours in one pass, then each colour's
  /// stretches' numbers from the two pieces' tables, eight entries at a time.
  void yaz(Cozumleme& c) const {
    std::array<int, RENK_ADEDI + 1> u{};
    uint64_t atlanan = 0;
    for (int i = 0; i < tekrarSayisi; ++i) {
      const int okunan = tekrarlar[i];
      const int p = okunan == SAHTE_YERI ? static_cast<int>(sahteYuzu) : okunan, col = yerRengi(p);
      const uint64_t atla = silinenTekrar & ~atlanan & (uint64_t{1} << p);
      atlanan |= atla;
      c.bostaki[col][u[col] + 1] = static_cast<int8_t>(yerSayisi(p));
      u[col] += atla == 0;
    }
    for (int col = 1; col <= RENK_ADEDI; ++col) {
      const uint16_t d = alan(dizi, col);
      const uint64_t ust = UST_DOKUM.liste[d >> 7], alt = ALT_DOKUM.liste[d & 0x7Fu];
      int8_t* l = c.bostaki[col].data() + u[col] + 1;
      std::memcpy(l, &ust, sizeof ust);
      l += ust >> 56;
      std::memcpy(l, &alt, sizeof alt);
      c.bostakiUzunlugu[col] = static_cast<int8_t>(u[col] + (ust >> 56) + (alt >> 56));
    }
  }
};

/// The slots whose code is the text `kod`, none for "": the okeys of an okey that is no tile's code.
[[gnu::noinline]] int ayniKodlar(const std::array<Kod, 16>& el, const Kod& kod) {
  if (kod.empty()) return 0;
  return static_cast<int>(std::count(el.begin() + 1, el.end(), kod));
}

// Every slot is read into the word by the place of its code; the okeys
// (the places of the okey's own code) are then counted and taken out, and the false jokers
// ("S") move to the okey's face.
Eldeki eldekiler(Cozumleme& c, const std::array<Kod, 16>& el, const Kod& okeytas) {
  using namespace kod_kelimesi;
  Eldeki e;
  uint64_t tutulan = 0, tekrar = 0, ucKez = 0;
  // A hand of fifteen tile codes is read taking every code's entry as its own, and the
  // entries' words are checked all at once after; only a hand with a slot holding no tile
  // code is read again, each slot checked.
  const auto oku = [&](auto denetle) {
    tutulan = tekrar = ucKez = 0;
    uint64_t fark = 0;
#pragma GCC unroll 1
    for (int k = 1; k <= EL_ADEDI; ++k) {
      const uint64_t w = kelime(el[k]);
      const size_t y = tabloYeri(w);
      unsigned p = KOD_BITLERI[y];
      if constexpr (decltype(denetle)::value)
        p *= static_cast<unsigned>(TABLO.kelime[y] == w);
      else
        fark |= TABLO.kelime[y] ^ w;
      e.bitler[k] = static_cast<int8_t>(p);
      const uint64_t b = uint64_t{1} << p;
      ucKez |= tekrar & b;
      tekrar |= tutulan & b;
      tutulan |= b;
    }
    return fark;
  };
  if (oku(std::false_type{}) != 0) oku(std::true_type{});
  // How many slots hold the code of place p: the masks tell up to two.
  const auto adet = [&](unsigned p) {
    if ((ucKez >> p) & 1u)
      return static_cast<int>(std::count(e.bitler.begin() + 1, e.bitler.end(), static_cast<int8_t>(p)));
    return static_cast<int>(((tutulan >> p) & 1u) + ((tekrar >> p) & 1u));
  };
  const int okeyNo = kodunNo(okeytas);
  const unsigned okeyYeri = okeyNo == 0 ? 0u : KOD_BITLERI[tabloYeri(kelime(okeytas))];
  c.okey = static_cast<int8_t>(okeyNo != 0 ? adet(okeyYeri) : ayniKodlar(el, okeytas));
  e.sahteYuzu = okeyNo == SAHTE_NO ? 0u : okeyYeri;
  c.sahte = static_cast<int8_t>(e.sahteYuzu != 0 ? adet(SAHTE_YERI) : 0);
  e.sayilmaz = ~(SAYILAR | uint64_t{e.sahteYuzu != 0} << SAHTE_YERI) | uint64_t{1} << okeyYeri;
  const auto yuzle = [&](uint64_t m) {
    return (m & SAYILAR & ~(uint64_t{1} << okeyYeri)) | ((m >> SAHTE_YERI) & uint64_t{e.sahteYuzu != 0})
                                                            << e.sahteYuzu;
  };
  e.tutulan = yuzle(tutulan);
  e.tekrar = yuzle(tekrar);
  e.okunanTekrar = tekrar & ~e.sayilmaz;
  e.ucKez = yuzle(ucKez);
  return e;
}

// A number held again is loose before any run is looked for, the repeats in the order of
// their first copies in the hand; a third copy is a further repeat. The places are those
// read: a false joker's and its face's are one tile, and only one of them is held.
void tekrarlariBul(const Eldeki& e, Gevsek& g) {
  g.tekrar = e.tekrar;
  g.sahteYuzu = e.sahteYuzu;
  int s = 0;
  if (e.ucKez == 0) {
    uint64_t kalan = e.okunanTekrar;  // repeats whose first copy is still to come
    for (int k = 1; k <= EL_ADEDI; ++k) {
      const int p = e.bitler[k];
      const uint64_t ilk = kalan & (uint64_t{1} << p);
      kalan ^= ilk;
      g.tekrarlar[s] = static_cast<int8_t>(p);
      s += ilk != 0;
    }
  } else {
    std::array<int8_t, ALAN * RENK_ADEDI> adet{};
    for (int k = 1; k <= EL_ADEDI; ++k) ++adet[e.bitler[k]];
    for (int p = 0; p < static_cast<int>(adet.size()); ++p)
      if ((e.sayilmaz >> p) & 1u) adet[p] = 0;  // okeys and slots without a tile
    for (int k = 1; k <= EL_ADEDI; ++k) {
      const int p = e.bitler[k];
      g.tekrarlar[s] = static_cast<int8_t>(p);
      s += adet[p] > 1;
      for (int a = adet[p]; a > 2; --a) g.tekrarlar[s++] = static_cast<int8_t>(p);
      adet[p] = static_cast<int8_t>(adet[p] != 0);  // the later copies add nothing
    }
  }
  g.tekrarSayisi = s;
}

/// What a run whose top is at place p gives: its colour, its first number, whether it
/// wraps, the first tile it waits for, and the tile number of its top, from which the
/// tile below its other end is counted.
struct KosuYeri {
  int8_t renk = 0;
  int8_t bas = 0;
  bool sarmal = false;
  int8_t ilk = 0;
  int8_t ustNo = 0;
  int8_t alti = 0;  ///< the top's number when a tile below the run can be waited for
};
constexpr std::array<KosuYeri, 64> KOSU_YERLERI = [] {
  std::array<KosuYeri, 64> t{};
  for (int col = 1; col <= RENK_ADEDI; ++col)
    for (int n = 1; n <= SARMAL_YERI; ++n) {
      KosuYeri& y = t[bitYeri(col, n)];
      y.renk = static_cast<int8_t>(col);
      y.sarmal = n == SARMAL_YERI;
      y.bas = static_cast<int8_t>(y.sarmal ? 1 : n);
      // The next number up, the 1 above a 13, the 11 for a wrapped run.
      y.ilk = static_cast<int8_t>(tasNo(col, y.sarmal ? SARMAL_BEKLENEN : n == SAYI_ADEDI ? 1 : n + 1));
      y.ustNo = static_cast<int8_t>(tasNo(col, n));
      y.alti = static_cast<int8_t>(y.sarmal ? 0 : n);
    }
  return t;
}();

/// The runs as they are found, with their counts per colour as the bytes of a word.
struct KosuBulucu {
  Cozumleme& c;
  uint64_t kosuda = 0;  ///< the runs' numbers not taken yet
  uint64_t sayac = 0;
  int beklenen = 0;
  int toplam = 0;  ///< runs of all colours

  // The highest run left: its colour, its numbers, and the tiles it waits for.
  void al() {
    const int ust = 63 - std::countl_zero(kosuda);
    const int d = std::countl_one(kosuda << (63 - ust));
    const KosuYeri& y = KOSU_YERLERI[static_cast<size_t>(ust)];
    kosuda &= (uint64_t{1} << (ust - d + 1)) - 1;
    const int kayma = 8 * y.renk;
    assert(((sayac >> kayma) & 0xFFu) < EN_COK_GRUP && toplam < EN_COK_GRUP);
    const auto sira = static_cast<int8_t>(((sayac >> kayma) & 0xFFu) + 1);
    Kosu& k = c.kosular[static_cast<size_t>(y.renk)][static_cast<size_t>(sira)];
    c.siradakiKosular[static_cast<size_t>(toplam++)] = {y.renk, sira};
    k.bas = y.bas;
    k.uzunluk = static_cast<int8_t>(d);
    k.sarmal = y.sarmal;
    sayac += uint64_t{1} << kayma;
    // Both ends are written; the one below counts when there is a number below. The entry
    // after the count is written over next, or cleared at the end of the list.
    c.beklenen[beklenen + 1] = y.ilk;
    c.beklenen[beklenen + 2] = static_cast<int8_t>(y.ustNo - d);
    beklenen += 1 + (y.alti > d);
  }
};

// Stretches of three or more numbers in a row are runs, from the top down; 13, 12 (and
// on) take the colour's 1, which then belongs to no other stretch. Tells whether a run
// is long enough to lend.
bool kosulariBul(Cozumleme& c, Gevsek& g, uint64_t x) {
  // The 1 of a colour holding 13, 12 and 1 moves above its 13.
  const uint64_t sarmal = x & (x >> 1) & (x << (SAYI_ADEDI - 2)) & ONIKILER;
  x = (x | sarmal << 2) & ~(sarmal >> (SAYI_ADEDI - 2));
  // The numbers that end three in a row from above, and every number of such a stretch:
  // what stretches shorter than three hold stays loose (a falling pair both tiles).
  const uint64_t ucSonu = x & (x << 1) & (x << 2);
  const uint64_t kosuda = ucSonu | ucSonu >> 1 | ucSonu >> 2;
  g.dizi = x & ~kosuda;
  KosuBulucu b{c, kosuda};
  while (b.kosuda != 0) b.al();
  const uint32_t sayilar = static_cast<uint32_t>(b.sayac >> 8);  // colours 1..4, lowest byte first
  std::memcpy(&c.kosuSayisi[1], &sayilar, sizeof sayilar);
  c.beklenenSayisi = static_cast<int8_t>(b.beklenen);
  c.kosuToplami = static_cast<int8_t>(b.toplam);
  static_assert(UZUN_KOSU == EN_KISA_GRUP + 2, "a long run ends three in a row twice, two apart");
  return (ucSonu & ucSonu << 2) != 0;
}

/// The numbers of a mask, lowest first: the loops over the set and pair tables.
template <typename F>
void sayilarla(uint16_t maske, F&& f) {
  for (; maske != 0; maske = static_cast<uint16_t>(maske & (maske - 1))) f(std::countr_zero(maske));
}

// A loose number in three or four colours is a set, in two a pair. Green only
// joins what a lower colour started. Gives the colours of each loose number, a nibble
// each, from which the waited-for entries are read when nothing is lent.
uint64_t perleriBul(Cozumleme& c, Gevsek& g) {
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
  // Every entry of both tables is written: the colours holding number x, in the table
  // their count picks, and nothing in the other.
  const uint64_t renkler = sayiSayi(g.dizi | g.tekrar);
  for (int x = 0; x <= SAYI_ADEDI; x += 2) {
    const unsigned m = (renkler >> (4 * x)) & 0xFFu;
    std::memcpy(static_cast<void*>(&c.perler[x]), &TABLOLAR.per[m], sizeof TABLOLAR.per[m]);
    std::memcpy(static_cast<void*>(&c.ciftler[x]), &TABLOLAR.cift[m], sizeof TABLOLAR.cift[m]);
  }
  g.sil(c.perSayilari);
  return renkler;
}
/// The long runs that end on each number at the start of a lending pass. A colour holds
/// each number once, so the end-colour entry of n lists the colours of its mask in order.
struct UcTablosu {
  std::array<uint8_t, SAYI_ADEDI + 1> renk{};                             ///< end colours, as bits
  uint16_t uclar = 0;                                                     ///< numbers with an end colour
  std::array<std::array<int8_t, RENK_ADEDI + 1>, SAYI_ADEDI + 1> kosu{};  ///< the run of each colour bit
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
  assert(k.uzunluk >= EN_KISA_GRUP);
}

// A long run lends the end tile that turns a pair into a set. Only end colours the pair
// does not hold join the set, and only their runs give up the tile: a run of a colour the
// pair holds keeps it, so a set never holds a colour twice ("23" and "12" make "312").
// Those runs recorded for n lend it even when one lent its other end earlier in the
// pass: its tile is in the new set, so it may not stay in the run too, and it is still
// three long. A run that only came to end on n during the pass keeps its tile. Tells
// whether a tile was lent.
bool uclariOduncVer(Cozumleme& c, Gevsek& g) {
  UcTablosu u;
  for (int tur = 0; tur < ODUNC_TURU; ++tur) {
    uclariTopla(c, u);
    if (u.uzunlar == 0) return tur > 0;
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
    if (!degisti) return tur > 0;  // a pass that lent nothing leaves the next one the same table
  }
  return true;
}

// After a lending pass: a pair waits for its two missing colours, a set of three for its
// fourth (a set's entry is written before it is known whether it counts, and the last
// such is cleared). Fifteen tiles wait for fifteen entries at most: a run of three or
// more for two, a pair for two.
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
    s += c.perler[n].n == EN_KISA_GRUP;
  });
  c.beklenen[s + 1] = 0;
  c.beklenenSayisi = static_cast<int8_t>(s);
}

// The same list read from the colours of each number when nothing was lent: the pairs
// and sets stand as the loose masks made them. Each pair of numbers writes its entries
// at once and the count picks how many stay; the bytes past the count are cleared last.
void bekleyenleriYaz(Cozumleme& c, uint64_t renkler) {
  int s = c.beklenenSayisi;
  for (int x = 0; x <= SAYI_ADEDI; x += 2) {
    const unsigned m = (renkler >> (4 * x)) & 0xFFu;
    const uint32_t w = BEKLEYENLER.cift[m] + static_cast<uint32_t>(x) * 0x01010101u;
    std::memcpy(&c.beklenen[s + 1], &w, sizeof w);
    s += BEKLEYENLER.ciftAdedi[m];
  }
  for (int x = 0; x <= SAYI_ADEDI; x += 2) {
    const unsigned m = (renkler >> (4 * x)) & 0xFFu;
    const auto w = static_cast<uint16_t>(BEKLEYENLER.per[m] + x * 0x0101);
    std::memcpy(&c.beklenen[s + 1], &w, sizeof w);
    s += BEKLEYENLER.perAdedi[m];
  }
  assert(s <= EL_ADEDI);
  std::memset(&c.beklenen[s + 1], 0, sizeof(uint32_t));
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
  const Eldeki e = eldekiler(c, el, okeytas);
  if (e.tekrar != 0) tekrarlariBul(e, g);
  const bool uzun = kosulariBul(c, g, e.tutulan);
  const uint64_t renkler = perleriBul(c, g);
  // Without a pair there is nothing to lend to, without a long run nothing to lend.
  if (c.ciftSayilari != 0 && uzun && uclariOduncVer(c, g)) {
    ciftVePerBekle(c);
  } else {
    bekleyenleriYaz(c, renkler);
  }
  g.yaz(c);
  return c;
}

}  // namespace kelvora
