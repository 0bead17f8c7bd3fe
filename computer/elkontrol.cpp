// A computer seat's decision at its discard: the arrangement of its fifteen tiles (okeys,
// runs, sets, loose tiles), the check that it holds the whole hand, the choice of the
// discard, the loose tiles kept for the next decision, the write-back and the finish.
// It shows nothing and calls no Platform: the discard lottery draws from the numbers it is
// given (computer/goster.cpp runs it at the table).

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>

#include "computer/bilgisayar.h"
#include "scoring/miktar.h"
#include "table/tas.h"

namespace kelvora {

namespace {

/// The arranged hand as tile numbers (0 = empty slot, OKEY_YERI = the okey's own code).
struct Dizim {
  static constexpr int8_t OKEY_YERI = TAS_CESIDI + 1;
  /// Slots 1..15, and room after them: groups and loose lists are written sixteen at a time.
  std::array<int8_t, 2 * (EL_ADEDI + 1)> tas{};
  int okeyler = 0;                                ///< slots 1..okeyler hold the okeys
  int gruplu = 0;                                 ///< slots 1..gruplu hold the okeys and the groups
  int dolu = 0;                                   ///< slots filled so far
  std::array<int, RENK_ADEDI + 1> renkBostasi{};  ///< loose tiles placed, per colour
  int bosta = 0;                                  ///< loose tiles placed in all
  /// Beside each loose slot: its number 1..13 plus RENK_ARALIGI per colour before its own,
  /// so the loose tiles of all colours are judged in one pass and the neighbour of another
  /// colour is far off (see yakinlik). Read from slot gruplu (a far value) to the slot
  /// after the last loose one (another far value).
  std::array<int8_t, 2 * (EL_ADEDI + 1)> sayi{};
  /// Per colour (0-based), the rows of the discard rule's table for its count of loose tiles.
  std::array<uint8_t, RENK_ADEDI> kuralTabani{};

  /// Sixteen entries from `kaynak` after the filled slots; `adet` of them count.
  void yaz(const int8_t* kaynak, int adet) {
    assert(dolu + adet <= EL_ADEDI);
    std::memcpy(tas.data() + dolu + 1, kaynak, EL_ADEDI + 1);
    dolu += adet;
  }
};

/// Up to fifteen discard candidates as tile numbers, colour by colour.
struct Adaylar {
  std::array<int8_t, EL_ADEDI + 2> no{};  ///< 1..n, and room to write the next
  int n = 0;
  void ekle(int col, int sayi) { no[++n] = static_cast<int8_t>(tasNo(col, sayi)); }
};

/// Falling tile numbers: a run whose top is tile number t is INIS from 52 - t on.
constexpr std::array<int8_t, TAS_CESIDI + 2 * (EL_ADEDI + 1)> INIS = [] {
  std::array<int8_t, TAS_CESIDI + 2 * (EL_ADEDI + 1)> a{};
  for (int i = 0; i < static_cast<int>(a.size()); ++i) a[i] = static_cast<int8_t>(TAS_CESIDI - i);
  return a;
}();

/// A set in the order perRengi gives.
void perDiz(Dizim& d, const Haneler& per, int n) {
  const std::array<int8_t, EL_ADEDI + 1> t = {
      static_cast<int8_t>(tasNo(perRengi(per, 0), n)), static_cast<int8_t>(tasNo(perRengi(per, 1), n)),
      static_cast<int8_t>(tasNo(perRengi(per, 2), n)), static_cast<int8_t>(tasNo(perRengi(per, 3), n))};
  d.yaz(t.data(), per.n);
}

/// A run: its position 1, then the numbers falling from position 2 (13 on for a wrapped run).
void kosuDiz(Dizim& d, const Kosu& k, int col) {
  const int ilk = tasNo(col, k.sayi(1));
  const int ikinci = k.sarmal ? tasNo(col, SAYI_ADEDI) : ilk - 1;
  d.tas[d.dolu + 1] = static_cast<int8_t>(ilk);
  ++d.dolu;
  d.yaz(INIS.data() + TAS_CESIDI - ikinci, k.uzunluk - 1);
}

// Whether a loose tile is worth throwing away, judged within its colour from the count k
// of its colour's loose tiles, whether it is the colour's first or last, whether it is
// free (a number of a pair is not), and how far it falls to the next (dn) and from the
// one before (dp). A falling pair of consecutive numbers (6 then 5) is never offered. Of
// three or more, the first goes when the second is not below it, or when free and two or
// more above it; a free middle one when equal to the one before, not above the next, or
// apart from both; the free last one when two or more below the one before.
constexpr bool atilabilir(int k, bool ilk, bool son, bool serbest, int dn, int dp) {
  const bool cift = serbest && ((ilk && dn != 1) || (son && dp != 1));
  const bool bas = dn <= 0 || (serbest && dn >= 2);
  const bool orta = serbest && (dp == 0 || dn <= 0 || (dn >= 2 && dp >= 2));
  const bool uc = serbest && dp >= 2;
  if (k == 1) return serbest;
  if (k == 2) return cift;
  return (ilk && bas) || (son && uc) || (!ilk && !son && orta);
}

// The rule as a table. A loose tile's number is held with RENK_ARALIGI per colour before
// its own, and a far value stands before the first loose slot and after the last: a
// neighbour of another colour, or none, is then 13 or more away, while one of the same
// colour is 12 at most. How far the tile falls to the next (dn) and from the one before
// (dp) so tells both the classes the rule reads (dn as <= 0, 1 or >= 2; dp as < 0, 0, 1
// or >= 2) and whether the tile is its colour's last or first.
constexpr int RENK_ARALIGI = 32;
constexpr int UZAK = SAYI_ADEDI;  ///< a neighbour this far or farther is of another colour
constexpr int8_t ONCESI_UZAK = -UZAK + 1, SONRASI_UZAK = 127;
static_assert(ONCESI_UZAK - 1 <= -UZAK &&
              (RENK_ADEDI - 1) * RENK_ARALIGI + SAYI_ADEDI - SONRASI_UZAK <= -UZAK);
static_assert(RENK_ARALIGI - SAYI_ADEDI + 1 >= UZAK, "colours lie far apart");

/// A difference as a table index that stays in the table whatever the difference.
constexpr size_t yakinlik(int fark) {
  return static_cast<uint8_t>(fark + 128);
}
constexpr int DN_SINIFI = 4, DP_SINIFI = 5;  ///< class 0 is "of another colour or none"
constexpr int SERBEST_ADIMI = DN_SINIFI * DP_SINIFI;
constexpr int ADET_ADIMI = 2 * SERBEST_ADIMI;
constexpr int sonrakiSinifi(int dn) {
  return dn <= -UZAK ? 0 : dn <= 0 ? 1 : dn == 1 ? 2 : 3;
}
constexpr int oncekiSinifi(int dp) {
  return dp <= -UZAK ? 0 : dp < 0 ? 1 : dp == 0 ? 2 : dp == 1 ? 3 : 4;
}
constexpr auto SONRAKI_SINIFI = [] {
  std::array<uint8_t, 256> t{};
  for (int f = -128; f < 128; ++f) t[yakinlik(f)] = static_cast<uint8_t>(sonrakiSinifi(f) * DP_SINIFI);
  return t;
}();
constexpr auto ONCEKI_SINIFI = [] {
  std::array<uint8_t, 256> t{};
  for (int f = -128; f < 128; ++f) t[yakinlik(f)] = static_cast<uint8_t>(oncekiSinifi(f));
  return t;
}();
/// The rule tells a colour's one, two and more loose tiles apart.
constexpr int ADET_SINIFI = 3;
/// The rows for a colour of k loose tiles.
constexpr int kuralTabani(int k) {
  return (std::clamp(k, 1, ADET_SINIFI) - 1) * ADET_ADIMI;
}
constexpr std::array<bool, ADET_SINIFI* ADET_ADIMI> KURAL = [] {
  constexpr std::array<int, DN_SINIFI> dnOrnegi = {0, 0, 1, 2};       // 0 for "none": not read then
  constexpr std::array<int, DP_SINIFI> dpOrnegi = {-1, -1, 0, 1, 2};  // -1 for "none": not read then
  std::array<bool, ADET_SINIFI * ADET_ADIMI> t{};
  for (int k = 1; k <= ADET_SINIFI; ++k)
    for (int serbest = 0; serbest < 2; ++serbest)
      for (int dn = 0; dn < DN_SINIFI; ++dn)
        for (int dp = 0; dp < DP_SINIFI; ++dp)
          t[static_cast<size_t>(kuralTabani(k) + serbest * SERBEST_ADIMI + dn * DP_SINIFI + dp)] =
              atilabilir(k, dp == 0, dn == 0, serbest, dnOrnegi[dn], dpOrnegi[dp]);
  return t;
}();

// The arranged hand: okeys, runs, sets, then the loose tiles while slots are left.
Dizim diz(const Cozumleme& c) {
  Dizim d;
  std::array<int8_t, EL_ADEDI + 1> okeyler{};
  okeyler.fill(Dizim::OKEY_YERI);
  d.yaz(okeyler.data(), std::min<int>(c.okey, EL_ADEDI));
  d.okeyler = d.dolu;
  // The runs of all colours in the order found.
  for (int i = 0; i < c.kosuToplami; ++i) {
    const KosuSirasi s = c.siradakiKosular[static_cast<size_t>(i)];
    kosuDiz(d, c.kosular[static_cast<size_t>(s.renk)][static_cast<size_t>(s.sira)], s.renk);
  }
  for (uint16_t s = c.perSayilari; s != 0; s = static_cast<uint16_t>(s & (s - 1))) {
    const int n = std::countr_zero(s);
    perDiz(d, c.perler[n], n);
  }
  d.gruplu = d.dolu;
  d.sayi[d.gruplu] = ONCESI_UZAK;
  // A loose list holds numbers 1..13 of its colour and is cleared after its last entry.
  for (int col = 1; col <= RENK_ADEDI; ++col) {
    const int adet = std::min(static_cast<int>(c.bostakiUzunlugu[col]), EL_ADEDI - d.dolu);
    const auto& b = c.bostaki[col];
    std::array<int8_t, EL_ADEDI + 1> no{}, sayi{};
    for (int i = 0; i <= EL_ADEDI; ++i) no[i] = static_cast<int8_t>(b[i + 1] + tasNo(col, 0));
    for (int i = 0; i <= EL_ADEDI; ++i) sayi[i] = static_cast<int8_t>(b[i + 1] + (col - 1) * RENK_ARALIGI);
    std::memcpy(d.sayi.data() + d.dolu + 1, sayi.data(), EL_ADEDI + 1);
    d.kuralTabani[static_cast<size_t>(col - 1)] = static_cast<uint8_t>(kuralTabani(adet));
    d.yaz(no.data(), adet);
    d.renkBostasi[col] = adet;
    d.bosta += adet;
  }
  d.sayi[d.dolu + 1] = SONRASI_UZAK;
  if (d.dolu < EL_ADEDI)  // an arrangement short of tiles: the slots left are empty
    std::fill(d.tas.begin() + d.dolu + 1, d.tas.begin() + EL_ADEDI + 1, int8_t{0});
  return d;
}

/// The word of the code of number no, 0 (no tile) for 0: codes are written as whole words
/// into the table's lists, without going through a Kod reference per slot.
constexpr uint64_t kodKelimesi(int no) {
  return kelime(TAS_KODLARI[static_cast<size_t>(no)]);
}
static_assert(Dizim::OKEY_YERI == SAHTE_NO, "an okey slot's entry is replaced by the okey's code");

/// kelimeleriYaz: n codes from their words into a list of the table. A Kod is trivially
/// copyable (a word), so a copy of words is a copy of codes.
void kelimeleriYaz(Kod* hedef, const uint64_t* kaynak, size_t n) {
  static_assert(std::is_trivially_copyable_v<Kod> && sizeof(Kod) == sizeof(uint64_t));
  std::memcpy(static_cast<void*>(hedef), kaynak, n * sizeof(Kod));
}

/// Empty entries, copied over a list's tail.
constexpr std::array<uint64_t, BEKLENEN_KAPASITE> BOS_KELIMELER{};

// The loose tiles worth throwing away: every loose slot, colour by colour, judged by the
// rule's table from its colour's count, whether it is free, and its neighbours.
void bostaAdaylari(const Cozumleme& c, const Dizim& d, Adaylar& a) {
  int n = 0;
  for (int s = d.gruplu + 1; s <= d.gruplu + d.bosta; ++s) {
    const int x = d.sayi[s];
    const auto u = static_cast<unsigned>(x);  // the colour and number, by a mask whatever x holds
    const unsigned serbest = ((c.ciftSayilari >> (u % RENK_ARALIGI)) & 1u) ^ 1u;
    const int satir =
        d.kuralTabani[(u / RENK_ARALIGI) % RENK_ADEDI] + static_cast<int>(serbest) * SERBEST_ADIMI +
        SONRAKI_SINIFI[yakinlik(x - d.sayi[s + 1])] + ONCEKI_SINIFI[yakinlik(d.sayi[s - 1] - x)];
    a.no[n + 1] = d.tas[s];
    n += KURAL[static_cast<size_t>(satir)];
  }
  a.n = n;
}

// When nothing was offered: a colour's single loose tile, or else a colour's two.
void yedekAdaylar(const Cozumleme& c, const Dizim& d, Adaylar& a) {
  for (int col = 1; col <= RENK_ADEDI; ++col)
    if (d.renkBostasi[col] == 1) a.ekle(col, c.bostaki[col][1]);
  if (a.n > 0) return;
  for (int col = 1; col <= RENK_ADEDI; ++col) {
    if (d.renkBostasi[col] != 2) continue;
    a.ekle(col, c.bostaki[col][1]);
    a.ekle(col, c.bostaki[col][2]);
  }
}

// At most one loose tile finishes, unless the hand is five groups of three; an
// okey in hand finishes only with nothing loose.
BitisTuru bitisVar(const Cozumleme& c, const Dizim& d) {
  if (d.bosta > 1) return BitisTuru::Yok;
  int uclu = 0;
  for (int i = 0; i < c.kosuToplami; ++i) {
    const KosuSirasi s = c.siradakiKosular[static_cast<size_t>(i)];
    uclu += c.kosular[static_cast<size_t>(s.renk)][static_cast<size_t>(s.sira)].uzunluk == EN_KISA_GRUP;
  }
  for (uint16_t s = c.perSayilari; s != 0; s = static_cast<uint16_t>(s & (s - 1)))
    uclu += c.perler[std::countr_zero(s)].n == EN_KISA_GRUP;
  if (uclu == EN_COK_GRUP) return BitisTuru::Yok;
  if (d.okeyler == 0) return BitisTuru::Normal;
  return d.bosta == 0 ? BitisTuru::Okey : BitisTuru::Yok;
}

// A random candidate, but not the tile just taken from the left. When every
// candidate is a copy of it the lottery would never end: after CEKILIS_SINIRI draws the
// first candidate that differs is taken, and a copy only when none differs.
int adaySec(RandomSource& kura, const Kod& alinan, const Adaylar& a) {
  if (a.n <= 1) return a.n;
  const auto cek = [&] {
    const int s = static_cast<int>(kura.random() * a.n) + 1;
    return s < 1 || s > a.n ? a.n : s;
  };
  kura.reseed();
  int secilen = cek();
  if (tasKodu(a.no[secilen]) != alinan) return secilen;
  // The first draw is a copy: only now is the first candidate that differs looked for
  // (a draw that differs implies there is one, so the draws are the same either way).
  int farkli = 0;
  for (int i = a.n; i >= 1; --i)
    if (tasKodu(a.no[i]) != alinan) farkli = i;
  if (farkli == 0) return secilen;
  for (int cekilis = 1; cekilis < CEKILIS_SINIRI; ++cekilis) {
    secilen = cek();
    if (tasKodu(a.no[secilen]) != alinan) return secilen;
  }
  return farkli;
}

void atilacagiKoy(Dizim& d, int no) {
  for (int k = d.gruplu + 1; k < EL_ADEDI; ++k) {
    if (d.tas[k] != no) continue;
    std::swap(d.tas[k], d.tas[EL_ADEDI]);
    return;
  }
}

/// The words of the arranged slots 1..15, and fifteen empty ones after them so the loose
/// slots are copied from slot gruplu + 1 on without a test per entry.
using Kelimeler = std::array<uint64_t, 2 * EL_ADEDI + 1>;

// Fifteen tiles wait for fifteen entries at most (each group or pair waits for no more
// entries than it has tiles), so only the first fifteen are looked up; the analysis
// leaves its entries after the last at 0, whose code is "", and the rest are set to that
// code without reading the analysis (reading all 35 back waited on its stores).
constexpr int BEKLENEN_SINIRI = EL_ADEDI;
static_assert(BEKLENEN_SINIRI < BEKLENEN_KAPASITE);

void beklenenYaz(Masa& m, int oo, const Cozumleme& c) {
  assert(c.beklenenSayisi <= BEKLENEN_SINIRI);
  auto& b = m.beklenen[oo];
  for (int k = 1; k <= BEKLENEN_SINIRI; ++k) b[k] = std::bit_cast<Kod>(kodKelimesi(c.beklenen[k]));
  constexpr size_t kalan = BEKLENEN_KAPASITE - BEKLENEN_SINIRI;
  kelimeleriYaz(b.data() + BEKLENEN_SINIRI + 1, BOS_KELIMELER.data(), kalan);
}

// The arrangement into dizilis; then the loose slots, the discard included, for the next
// take-from-left decision; then, for a whole arrangement, the new order of the hand. A
// false joker, kept under the okey's code, is "S" again in the hand and the loose slots.
void geriYaz(Masa& m, int oo, const Cozumleme& c, const Dizim& d, bool tam) {
  Kelimeler y{};
  const uint64_t okey = kelime(m.okeytas), sahte = kelime(SAHTE_KODU);
  const int okeyNo = kodunNo(m.okeytas);
  // The okeys' slots hold OKEY_YERI, so only a false joker's slot holds the okey's number.
  assert(c.sahte == 0 || okeyNo != Dizim::OKEY_YERI);
  const int sahteNo = okeyNo != 0 && c.sahte > 0 ? okeyNo : -1;
  const uint64_t okeyFarki = okey ^ sahte;
  // The okeys' slots get the okey's code; a false joker, arranged under the okey's code,
  // is written back to the hand and the loose slots as "S".
  for (int k = 1; k <= EL_ADEDI; ++k) {
    const int no = d.tas[k];
    // The okey's slot reads the false joker's word (OKEY_YERI is SAHTE_NO) turned into the okey's.
    const uint64_t w = kodKelimesi(no) ^ (-uint64_t{no == Dizim::OKEY_YERI} & okeyFarki);
    kelimeleriYaz(&m.dizilis[k], &w, 1);
    y[k] = no == sahteNo ? sahte : w;
  }
  std::memcpy(y.data() + EL_ADEDI + 1, BOS_KELIMELER.data(), EL_ADEDI * sizeof(Kod));
  kelimeleriYaz(m.bostaslar[oo].data() + 1, y.data() + d.gruplu + 1, BOSTAS_KAPASITE);
  if (tam) kelimeleriYaz(m.eller[oo].data() + 1, y.data() + 1, EL_ADEDI);
}

// The candidates, the finish test, and the discard moved into slot 15.
BitisTuru atilacagiSec(RandomSource& kura, const Kod& alinan, const Cozumleme& c, Dizim& d) {
  Adaylar a;
  bostaAdaylari(c, d, a);
  const BitisTuru bitis = bitisVar(c, d);
  if (bitis == BitisTuru::Normal && d.bosta == 0) {
    // Nothing is loose, and slot 15 ends a group: lay down the end of a long group instead.
    const BitisTasi t = bosuzBitisTasi(c);
    assert(t.grup >= 0 && t.yuva > d.okeyler && d.tas[t.yuva] == t.no);
    std::swap(d.tas[t.yuva], d.tas[EL_ADEDI]);
    return bitis;
  }
  if (d.bosta >= 2 && a.n == 0) yedekAdaylar(c, d, a);
  if (const int s = adaySec(kura, alinan, a); s != 0) atilacagiKoy(d, a.no[s]);
  return bitis;
}

}  // namespace

BitisTasi bosuzBitisTasi(const Cozumleme& c) {
  BitisTasi t;
  int grup = 0;
  int yuva = std::min<int>(c.okey, EL_ADEDI);
  for (int i = 0; i < c.kosuToplami; ++i, ++grup) {
    const KosuSirasi s = c.siradakiKosular[static_cast<size_t>(i)];
    const Kosu& k = c.kosular[static_cast<size_t>(s.renk)][static_cast<size_t>(s.sira)];
    yuva += k.uzunluk;
    if (k.uzunluk > EN_KISA_GRUP) t = {grup, yuva, tasNo(s.renk, k.sayi(k.uzunluk))};
  }
  for (uint16_t s = c.perSayilari; s != 0; s = static_cast<uint16_t>(s & (s - 1)), ++grup) {
    const int n = std::countr_zero(s);
    const Haneler& per = c.perler[static_cast<size_t>(n)];
    yuva += per.n;
    if (per.n > EN_KISA_GRUP) t = {grup, yuva, tasNo(perRengi(per, per.n - 1), n)};
  }
  return t;
}

// bilgisayarKarari: the arrangement and discard choice of seat oo. An arrangement that
// misses tiles is left unused: the hand keeps its order and its fifteen tiles, the tile in
// slot 15 is discarded, and such a hand never finishes.
Karar bilgisayarKarari(Masa& m, int oo, RandomSource& kura) {
  assert(oo >= 1 && oo <= INSAN);
  const Cozumleme c = elcozumle(m.eller[oo], m.okeytas);
  beklenenYaz(m, oo, c);
  Dizim d = diz(c);
  const bool tam = d.dolu == EL_ADEDI;
  BitisTuru bitis = BitisTuru::Yok;
  if (tam) bitis = atilacagiSec(kura, m.alinan[oo], c, d);
  geriYaz(m, oo, c, d, tam);
  return {bitis, d.dolu};
}

Bitirme bilgisayarBitisi(const Masa& m, int oo, BitisTuru b) {
  assert(b == BitisTuru::Normal || b == BitisTuru::Okey);
  const bool okey = b == BitisTuru::Okey;
  return {b, okey ? OKEY_BITIS_PUANI : BITIS_PUANI,
          m.isimler[oo] + std::string(okey ? OKEY_ATTI_SOZU : BITTI_SOZU), m.eller[oo][EL_ADEDI]};
}

}  // namespace kelvora
