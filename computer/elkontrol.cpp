// A computer seat's discard turn: the arrangement of its fifteen tiles (okeys, runs,
// sets, loose tiles), the check that it holds the whole hand, the choice of the discard,
// the loose tiles kept for the next decision, the write-back and the finish.

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <string>
#include <utility>

#include "computer/bilgisayar.h"
#include "scoring/puan.h"
#include "table/el.h"
#include "table/tas.h"

namespace kelvora {

namespace {

constexpr int BES_UCLU = 5;  ///< five groups of three fill a hand and finish nothing

/// The arranged hand as tile numbers (0 = empty slot, OKEY_YERI = the okey's own code).
struct Dizim {
  static constexpr int8_t OKEY_YERI = TAS_CESIDI + 1;
  /// Slots 1..15, and room after them: groups and loose lists are written sixteen at a time.
  std::array<int8_t, 2 * (EL_ADEDI + 1)> tas{};
  int okeyler = 0;                                ///< slots 1..okeyler hold the okeys
  int gruplu = 0;                                 ///< slots 1..gruplu hold the okeys and the groups
  int dolu = 0;                                   ///< slots filled so far
  int uzunSon = 0;                                ///< last slot of the last group of four or more
  std::array<int, RENK_ADEDI + 1> renkBostasi{};  ///< loose tiles placed, per colour
  int bosta = 0;                                  ///< loose tiles placed in all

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

/// A set's order on the rack: its first two digits, its last, then the others.
void perDiz(Dizim& d, const Haneler& per, int n) {
  const int son = per.n - 1;
  const std::array<int8_t, EL_ADEDI + 1> t = {
      static_cast<int8_t>(tasNo(per.rakam(0), n)), static_cast<int8_t>(tasNo(per.rakam(1), n)),
      static_cast<int8_t>(tasNo(per.rakam(son), n)), static_cast<int8_t>(tasNo(per.rakam(2), n))};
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

// The arranged hand: okeys, runs, sets, then the loose tiles while slots are left.
Dizim diz(const Cozumleme& c) {
  Dizim d;
  std::array<int8_t, EL_ADEDI + 1> okeyler;
  okeyler.fill(Dizim::OKEY_YERI);
  d.yaz(okeyler.data(), std::min<int>(c.okey, EL_ADEDI));
  d.okeyler = d.dolu;
  for (int col = 1; col <= RENK_ADEDI; ++col)
    for (int r = 1; r <= c.kosuSayisi[col]; ++r) {
      const Kosu& k = c.kosular[col][r];
      kosuDiz(d, k, col);
      d.uzunSon = k.uzunluk > KISA_KOSU ? d.dolu : d.uzunSon;
    }
  for (uint16_t s = c.perSayilari; s != 0; s = static_cast<uint16_t>(s & (s - 1))) {
    const int n = std::countr_zero(s);
    perDiz(d, c.perler[n], n);
    d.uzunSon = c.perler[n].n > KISA_KOSU ? d.dolu : d.uzunSon;
  }
  d.gruplu = d.dolu;
  // A loose list holds numbers 1..13 of its colour and is cleared after its last entry.
  for (int col = 1; col <= RENK_ADEDI; ++col) {
    const int adet = std::min(static_cast<int>(c.bostakiUzunlugu[col]), EL_ADEDI - d.dolu);
    std::array<int8_t, EL_ADEDI + 1> no;
    for (int i = 0; i <= EL_ADEDI; ++i) no[i] = static_cast<int8_t>(c.bostaki[col][i + 1] + tasNo(col, 0));
    d.yaz(no.data(), adet);
    d.renkBostasi[col] = adet;
    d.bosta += adet;
  }
  if (d.dolu < EL_ADEDI)  // an arrangement short of tiles: the slots left are empty
    std::fill(d.tas.begin() + d.dolu + 1, d.tas.begin() + EL_ADEDI + 1, int8_t{0});
  return d;
}

/// The code of an arranged slot; TAS_KODLARI's entry 0 is the empty slot's "".
const Kod& dizilisKodu(const Masa& m, int no) {
  return no == Dizim::OKEY_YERI ? m.okeytas : TAS_KODLARI[static_cast<size_t>(no)];
}

// The report of an arrangement that does not hold fifteen tiles. The seat's hand
// is shown on the rack while the box is open; the human's own rack comes back after it.
void eksikDizimBildir(Masa& m, int oo, const Cozumleme& c, int t) {
  const auto raf = m.kendi;
  elgoster(m, oo);
  std::string metin = m.isimler[oo] + " " + std::to_string(t) + "! adet : ";
  for (int k = 1; k <= EL_ADEDI; ++k) metin += std::to_string(k) + "-" + m.dizilis[k] + "<>";
  metin += "..";
  for (int n = 1; n <= SAYI_ADEDI; ++n)
    if (c.perler[n].n >= KISA_KOSU) metin += std::to_string(n) + std::string(c.perler[n].yazi()) + " ";
  m.port->messageBox(metin, SIMGE_YOK, "");
  m.kendi = raf;
  if (m.oyunda) m.port->repaintNow();
}

// The loose tiles of one colour worth throwing away. A number of a pair is not
// free, and a falling pair of consecutive numbers (6 then 5) is never offered. Of three
// or more, the first goes when the second is not below it, or when free and two or more
// above it; a free middle one when equal to the one before, not above the next, or apart
// from both; the free last one when two or more below the one before. Each entry is
// judged from its neighbours without a branch and the list grows by a conditional
// count: which entries go depends on the hand, so branches on it mispredict.
void renkAdaylari(const Cozumleme& c, const Dizim& d, int col, Adaylar& a) {
  const int k = d.renkBostasi[col];
  const auto& b = c.bostaki[col];  // entry 0 is 0; what entry k + 1 gives is masked off
  const unsigned tek = k == 1, ikili = k == 2, uzun = k >= 3;  // the rule the count picks
  int n = a.n;
  for (int i = 1; i <= k; ++i) {
    const int x = b[i], dn = x - b[i + 1], dp = b[i - 1] - x;  // falls to the next, from the one before
    const unsigned serbest = ((c.ciftSayilari >> x) & 1u) ^ 1u;
    const unsigned ilk = i == 1, son = i == k;
    const unsigned cift = serbest & (((dn != 1) & ilk) | ((dp != 1) & son));
    const unsigned bas = (dn <= 0) | (serbest & (dn >= 2));
    const unsigned orta = serbest & ((dp == 0) | (dn <= 0) | ((dn >= 2) & (dp >= 2)));
    const unsigned uc = serbest & (dp >= 2);
    const unsigned ekle =
        (tek & serbest) | (ikili & cift) | (uzun & ((ilk & bas) | (son & uc) | (~(ilk | son) & orta)));
    a.no[n + 1] = static_cast<int8_t>(tasNo(col, x));
    n += static_cast<int>(ekle & 1u);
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
Bitis bitisVar(const Cozumleme& c, const Dizim& d) {
  if (d.bosta > 1) return Bitis::Yok;
  int uclu = 0;
  for (int col = 1; col <= RENK_ADEDI; ++col)
    for (int r = 1; r <= c.kosuSayisi[col]; ++r) uclu += c.kosular[col][r].uzunluk == KISA_KOSU;
  for (uint16_t s = c.perSayilari; s != 0; s = static_cast<uint16_t>(s & (s - 1)))
    uclu += c.perler[std::countr_zero(s)].n == KISA_KOSU;
  if (uclu == BES_UCLU) return Bitis::Yok;
  if (d.okeyler == 0) return Bitis::Normal;
  return d.bosta == 0 ? Bitis::Okey : Bitis::Yok;
}

// A random candidate, but not the tile just taken from the left. When every
// candidate is a copy of it the lottery would never end: after CEKILIS_SINIRI draws the
// first candidate that differs is taken, and a copy only when none differs.
int adaySec(Masa& m, int oo, const Adaylar& a) {
  if (a.n <= 1) return a.n;
  const Kod& alinan = m.alinan[oo];
  int farkli = 0;
  for (int i = a.n; i >= 1; --i)
    if (tasKodu(a.no[i]) != alinan) farkli = i;
  m.port->reseed();
  int secilen = 1;
  for (int cekilis = 0; cekilis < (farkli ? CEKILIS_SINIRI : 1); ++cekilis) {
    secilen = static_cast<int>(m.port->random() * a.n) + 1;
    if (secilen < 1 || secilen > a.n) secilen = a.n;
    if (tasKodu(a.no[secilen]) != alinan) return secilen;
  }
  return farkli ? farkli : secilen;
}

void atilacagiKoy(Dizim& d, int no) {
  for (int k = d.gruplu + 1; k < EL_ADEDI; ++k) {
    if (d.tas[k] != no) continue;
    std::swap(d.tas[k], d.tas[EL_ADEDI]);
    return;
  }
}

/// The codes of the arranged slots, looked up once and shared by the arrangement,
/// the loose slots and the write-back.
using Yazilar = std::array<Kod, EL_ADEDI + 1>;

Yazilar yazilar(const Masa& m, const Dizim& d) {
  Yazilar y;
  for (int k = 1; k <= EL_ADEDI; ++k) y[k] = dizilisKodu(m, d.tas[k]);
  return y;
}

// The loose slots, the discard included, for the next take-from-left decision. Every
// entry is written once, the empty ones from TAS_KODLARI's empty entry 0: clearing the
// list first compiles to a string store whose start-up the profile shows.
void bostaslariYaz(Masa& m, int oo, const Dizim& d, const Yazilar& y, int okeyNo, bool sahteVar) {
  auto& b = m.bostaslar[oo];
  for (int k = 1; k <= BOSTAS_KAPASITE; ++k) {
    const int kaynak = d.gruplu + k;
    b[k] = kaynak <= EL_ADEDI ? y[kaynak] : TAS_KODLARI[0];
  }
  if (okeyNo == 0 || !sahteVar) return;
  for (int k = d.gruplu + 1; k <= EL_ADEDI; ++k)
    if (d.tas[k] == okeyNo) b[k - d.gruplu] = SAHTE_KODU;
}

// Fifteen tiles wait for fifteen entries at most (each group or pair waits for no more
// entries than it has tiles), so only the first fifteen are looked up; the analysis
// leaves its entries after the last at 0, whose code is "", and the rest are set to that
// code without reading the analysis (reading all 35 back waited on its stores). The empty
// code is read from the table, so the compiler does not turn the stores into a string store.
constexpr int BEKLENEN_SINIRI = EL_ADEDI;
static_assert(BEKLENEN_SINIRI < BEKLENEN_KAPASITE);

void beklenenYaz(Masa& m, int oo, const Cozumleme& c) {
  assert(c.beklenenSayisi <= BEKLENEN_SINIRI);
  auto& b = m.beklenen[oo];
  for (int k = 1; k <= BEKLENEN_SINIRI; ++k) b[k] = TAS_KODLARI[static_cast<size_t>(c.beklenen[k])];
  const Kod bos = TAS_KODLARI[0];
  for (int k = BEKLENEN_SINIRI + 1; k <= BEKLENEN_KAPASITE; ++k) b[k] = bos;
}

// The new order; a false joker, kept under the okey's code, is "S" again.
void geriYaz(Masa& m, int oo, const Dizim& d, const Yazilar& y, int okeyNo, bool sahteVar) {
  std::copy(y.begin() + 1, y.end(), m.eller[oo].begin() + 1);
  if (okeyNo == 0 || !sahteVar) return;
  for (int k = d.okeyler + 1; k <= EL_ADEDI; ++k)
    if (d.tas[k] == okeyNo) m.eller[oo][k] = SAHTE_KODU;
}

// The candidates, the finish test, and the discard moved into slot 15.
Bitis atilacagiSec(Masa& m, int oo, const Cozumleme& c, Dizim& d) {
  Adaylar a;
  for (int col = 1; col <= RENK_ADEDI; ++col) renkAdaylari(c, d, col, a);
  const Bitis bitis = bitisVar(c, d);
  if (bitis == Bitis::Normal && d.bosta == 0) {
    // Nothing is loose, and slot 15 ends a group: lay down the end of a long group
    // instead (a run's end tile or a tile of a four-tile set), so the other fourteen
    // stay grouped. A hand of fifteen grouped tiles that finishes always holds one.
    assert(d.uzunSon > d.okeyler);
    std::swap(d.tas[d.uzunSon], d.tas[EL_ADEDI]);
    return bitis;
  }
  if (d.bosta >= 2 && a.n == 0) yedekAdaylar(c, d, a);
  if (const int s = adaySec(m, oo, a); s != 0) atilacagiKoy(d, a.no[s]);
  return bitis;
}

Bitis duzenleIc(Masa& m, int oo) {
  const Cozumleme c = elcozumle(m.eller[oo], m.okeytas);
  beklenenYaz(m, oo, c);
  Dizim d = diz(c);
  const bool tam = d.dolu == EL_ADEDI;
  Bitis bitis = Bitis::Yok;
  if (tam) bitis = atilacagiSec(m, oo, c, d);
  const Yazilar y = yazilar(m, d);
  std::copy(y.begin() + 1, y.end(), m.dizilis.begin() + 1);
  if (!tam) eksikDizimBildir(m, oo, c, d.dolu);
  const int okeyNo = kodunNo(m.okeytas);
  bostaslariYaz(m, oo, d, y, okeyNo, c.sahte > 0);
  if (tam) geriYaz(m, oo, d, y, okeyNo, c.sahte > 0);
  return bitis;
}

}  // namespace

// duzenle: the arrangement and discard choice of seat oo. An arrangement that misses
// tiles is reported and then left unused: the hand keeps its order and its fifteen tiles,
// the tile in slot 15 is discarded, and such a hand never finishes.
Bitis duzenle(Masa& m, int oo) {
  assert(oo >= 1 && oo <= INSAN);
  if (!m.olay) return duzenleIc(m, oo);
  const std::array<Kod, 16> once = m.eller[oo];
  const Bitis bitis = duzenleIc(m, oo);
  m.olay->arranged(m, oo, once);
  return bitis;
}

// elkontrol: a computer seat's discard turn, and its finish when the hand is done
void elkontrol(Masa& m, int oo) {
  if (oo == INSAN) return;
  const Bitis b = duzenle(m, oo);
  if (b != Bitis::Yok) bilgisayarBitir(m, oo, b);
}

void bilgisayarBitir(Masa& m, int oo, Bitis b) {
  assert(b != Bitis::Yok);
  const bool okey = b == Bitis::Okey;
  const int miktar = okey ? OKEY_BITIS_PUANI : BITIS_PUANI;
  elgoster(m, oo);
  if (m.olay)
    m.olay->finished(m, oo, okey ? BitisTuru::Okey : BitisTuru::Normal, miktar, m.eller[oo][EL_ADEDI]);
  puandus(m, oo, miktar, m.isimler[oo] + std::string(okey ? OKEY_ATTI_SOZU : BITTI_SOZU));
  bitir(m);
}

// elgoster: show a seat's hand on the rack (the human's tiles give way to it)
void elgoster(Masa& m, int mm) {
  rafiBosalt(m);
  for (int v = 0; v < EL_ADEDI; ++v) {
    m.kendi[v].yazi.clear();
    if (!m.eller[mm][v + 1].empty()) taskoy(m, m.kendi[v], m.eller[mm][v + 1]);
  }
}

}  // namespace kelvora
