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

/// The loose tiles while the analysis runs. A colour's loose list is its repeats, in the
/// order of their first copies in the hand, then the numbers its stretches left loose,
/// from high to low; both parts are kept as masks, the repeats' order beside them.
struct Gevsek {
  std::array<uint16_t, RENK_ADEDI + 1> dizi{};                         ///< left loose by the stretches
  std::array<uint16_t, RENK_ADEDI + 1> tekrar{};                       ///< repeats still loose
  std::array<uint16_t, RENK_ADEDI + 1> silinenTekrar{};                ///< repeats whose entry was blanked
  std::array<std::array<int8_t, EL_ADEDI>, RENK_ADEDI + 1> tekrarlar;  ///< the repeats in order
  std::array<int8_t, RENK_ADEDI + 1> tekrarSayisi{};

  void tekrarEkle(int col, int n) {
    tekrarlar[col][tekrarSayisi[col]++] = static_cast<int8_t>(n);
    tekrar[col] = static_cast<uint16_t>(tekrar[col] | bit(n));
  }
  uint16_t tutar(int col) const { return static_cast<uint16_t>(dizi[col] | tekrar[col]); }
  /// Blanks the first loose entry of number n in every colour: a repeat comes first.
  void sil(int n) {
    const uint16_t b = bit(n);
    for (int col = 1; col <= RENK_ADEDI; ++col) {
      if (tekrar[col] & b) {
        tekrar[col] = static_cast<uint16_t>(tekrar[col] & ~b);
        silinenTekrar[col] = static_cast<uint16_t>(silinenTekrar[col] | b);
      } else {
        dizi[col] = static_cast<uint16_t>(dizi[col] & ~b);
      }
    }
  }
  /// The packed loose list of a colour.
  void yaz(Cozumleme& c, int col) const {
    auto& l = c.bostaki[col];
    int u = 0;
    uint16_t atlanan = 0;
    for (int i = 0; i < tekrarSayisi[col]; ++i) {
      const int n = tekrarlar[col][i];
      if ((silinenTekrar[col] & ~atlanan) & bit(n)) {
        atlanan = static_cast<uint16_t>(atlanan | bit(n));
        continue;
      }
      l[++u] = static_cast<int8_t>(n);
    }
    for (uint16_t m = dizi[col]; m != 0; m = static_cast<uint16_t>(m & ~bit(15 - std::countl_zero(m))))
      l[++u] = static_cast<int8_t>(15 - std::countl_zero(m));
    c.bostakiUzunlugu[col] = static_cast<int8_t>(u);
  }
};

// The okeys are counted; every other tile goes by its face into its colour's mask. A
// number held again is loose before any run is looked for, the repeats in the order of
// their first copies in the hand.
Renkler renklereAyir(Cozumleme& c, Gevsek& g, const std::array<Kod, 16>& el, const Kod& okeytas) {
  Renkler r;
  const int okeyNo = kodunNo(okeytas);
  const int sahteYuzu = okeyNo == SAHTE_NO ? 0 : okeyNo;  // the false joker's face
  std::array<int8_t, EL_ADEDI + 1> no{};
  // The tile numbers held, as bits 1..52 of one word: colour col's numbers are the
  // thirteen bits from 13 (col - 1) + 1 on, so the colour masks are cut out of it.
  uint64_t tutulan = 0;
  bool tekrar = false;
  const bool okeyVar = !okeytas.empty();
  for (int k = 1; k <= EL_ADEDI; ++k) {
    if (okeyVar && el[k] == okeytas) {
      ++c.okey;
      continue;
    }
    int t = kodunNo(el[k]);
    if (t == SAHTE_NO) {
      t = sahteYuzu;
      c.sahte = static_cast<int8_t>(c.sahte + (t != 0));
    }
    if (t == 0) continue;  // not a tile: placed nowhere, and the count shows it
    no[k] = static_cast<int8_t>(t);
    tekrar |= (tutulan >> t) & 1u;
    tutulan |= uint64_t{1} << t;
  }
  for (int col = 1; col <= RENK_ADEDI; ++col)
    r.maske[col] = static_cast<uint16_t>(((tutulan >> (SAYI_ADEDI * (col - 1) + 1)) & 0x1FFFu) << 1);
  if (!tekrar) return r;
  std::array<int8_t, KOD_ADEDI + 1> adet{};
  for (int k = 1; k <= EL_ADEDI; ++k) ++adet[no[k]];
  adet[0] = 0;  // okeys and slots without a tile
  for (int k = 1; k <= EL_ADEDI; ++k) {
    const int t = no[k];
    for (; adet[t] > 1; --adet[t]) g.tekrarEkle(PARCALAR.renk[t], PARCALAR.sayi[t]);
  }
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
  const std::array<uint16_t, RENK_ADEDI + 1> t = {0, g.tutar(1), g.tutar(2), g.tutar(3), g.tutar(4)};
  const uint16_t a = t[1], b = t[2], k = t[3], y = t[4];
  const uint16_t bir2 = static_cast<uint16_t>(a ^ b ^ k),
                 iki2 = static_cast<uint16_t>((a & b) | ((a ^ b) & k));
  const uint16_t bir = static_cast<uint16_t>(bir2 ^ y), tasan = static_cast<uint16_t>(bir2 & y);
  const uint16_t iki = static_cast<uint16_t>(iki2 ^ tasan), dort = static_cast<uint16_t>(iki2 & tasan);
  c.ciftSayilari = static_cast<uint16_t>(iki & ~bir & ~dort);
  c.perSayilari = static_cast<uint16_t>((iki & bir) | dort);
  sayilarla(static_cast<uint16_t>(c.ciftSayilari | c.perSayilari), [&](int x) {
    const bool per = (c.perSayilari >> x) & 1u;
    Haneler& p = per ? c.perler[x] : c.ciftler[x];
    for (int col = 1; col <= RENK_ADEDI; ++col)
      if ((t[col] >> x) & 1u) p.ekle(col);
    if (per) g.sil(x);  // blanks number x alone: the other numbers' bits in t stay true
  });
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
      Haneler per;
      for (int col = 1; col <= RENK_ADEDI; ++col)
        if ((yeni >> col) & 1u) per.ekle(col);
      for (int i = 0; i < cift.n; ++i) per.ekle(cift.rakam(i));
      c.perler[n] = per;
      c.perSayilari = static_cast<uint16_t>(c.perSayilari | bit(n));
      c.ciftSayilari = static_cast<uint16_t>(c.ciftSayilari & ~bit(n));
      degisti = true;
      cift.bosalt();
      g.sil(n);
      for (int col = 1; col <= RENK_ADEDI; ++col)
        if ((yeni >> col) & 1u) ucuVer(c.kosular[col][u.kosu[n][col]], n);
    });
    if (!degisti) return;  // a pass that lent nothing leaves the next one the same table
  }
}

// A pair waits for its two missing colours, a set of three for its fourth.
void ciftVePerBekle(Cozumleme& c) {
  sayilarla(c.ciftSayilari, [&](int n) {
    for (int col = 1; col <= RENK_ADEDI; ++col)
      if (!c.ciftler[n].tutar(col)) beklenenEkle(c, col, n);
  });
  sayilarla(c.perSayilari, [&](int n) {
    if (c.perler[n].n != KISA_KOSU) return;
    for (int col = 1; col <= RENK_ADEDI; ++col)
      if (!c.perler[n].tutar(col)) beklenenEkle(c, col, n);
  });
}

}  // namespace

// elcozumle: the hand analysis
Cozumleme elcozumle(const std::array<Kod, 16>& el, const Kod& okeytas) {
  Cozumleme c;
  Gevsek g;
  const Renkler r = renklereAyir(c, g, el, okeytas);
  for (int col = 1; col <= RENK_ADEDI; ++col) kosulariBul(c, g, col, r.maske[col]);
  if (perleriBul(c, g)) uclariOduncVer(c, g);  // without a pair there is nothing to lend to
  ciftVePerBekle(c);
  for (int col = 1; col <= RENK_ADEDI; ++col) g.yaz(c, col);
  return c;
}

}  // namespace kelvora
