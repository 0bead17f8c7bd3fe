// The invariant checks of a simulated run.

#include "sim/denetci.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>

#include "flow/akis.h"
#include "scoring/puan.h"
#include "sim/bitis_kurali.h"
#include "sim/sim.h"
#include "table/tas.h"

namespace kelvora::sim {

namespace {

constexpr int HER_KODDAN = 2;  ///< copies of every code in a hand's set
constexpr std::string_view CEKILDI = "YOK";

using Sayim = std::array<int, KOD_ADEDI + 1>;  ///< copies of each code, by its number

/// Counts a code; "" is no tile. Returns false for a code outside the 53.
bool say(Sayim& sayim, const Kod& kod) {
  if (kod.empty()) return true;
  const int no = kodunNo(kod);
  if (no == 0) return false;
  ++sayim[no];
  return true;
}

std::string sayimHatasi(const Sayim& sayim, std::string_view nerede) {
  for (int no = 1; no <= KOD_ADEDI; ++no)
    if (sayim[no] != HER_KODDAN)
      return std::string(nerede) + " hold " + std::to_string(sayim[no]) + " of " + tasKodu(no) +
             ", expected " + std::to_string(HER_KODDAN);
  return {};
}

std::string gecersiz(std::string_view nerede, const Kod& kod) {
  return std::string(nerede) + " hold the code \"" + kod + "\", which no tile has";
}

/// The okey of an indicator: same letter, the next number, 1 after 13.
std::string okeyOlmali(const std::string& gosterge) {
  int renk = 0, n = 0;
  if (!kodCoz(gosterge, renk, n)) return {};
  return kodYap(renk, n == SAYI_ADEDI ? 1 : n + 1);
}

std::string tasDagilimiHatasi(const Masa& m) {
  Sayim sayim{};
  for (int i = 1; i <= TAS_SAYISI; ++i)
    if (m.taslar[i].empty() || !say(sayim, m.taslar[i])) return gecersiz("the shuffled tiles", m.taslar[i]);
  if (auto h = sayimHatasi(sayim, "the shuffled tiles"); !h.empty()) return h;
  if (m.gostergeno < 1 || m.gostergeno > GOSTERGE_SINIRI)
    return "the indicator position " + std::to_string(m.gostergeno) + " is outside 1..31";
  const std::string& gosterge = m.taslar[m.gostergeno];
  if (gosterge == "S") return "the indicator is a false joker";
  if (m.okeytas != okeyOlmali(gosterge))
    return "the okey " + m.okeytas + " does not follow the indicator " + gosterge;
  return {};
}

/// The n codes from a equal those from b (a Kod's unused characters are zero).
bool ayni(const Kod* a, const Kod* b, int n) {
  return std::memcmp(a, b, sizeof(Kod) * static_cast<size_t>(n)) == 0;
}

/// Two arrays of codes, or of arrays of codes, are equal.
template <typename T>
bool ayniDizi(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

/// The rows of seats 1..4 of two tables of rows are equal; row 0 is unused.
template <typename Satir>
bool ayniOyuncular(const std::array<Satir, OYUNCU + 1>& a, const std::array<Satir, OYUNCU + 1>& b) {
  static_assert(std::is_trivially_copyable_v<Satir>);
  return std::memcmp(&a[1], &b[1], sizeof(Satir) * OYUNCU) == 0;
}

/// The positions i < N at which the codes of a and b differ, as bits: one pass, no branch.
template <int N>
uint32_t farklar(const Kod* a, const Kod* b) {
  static_assert(N <= 32);
  uint32_t bit = 0;
  for (int i = 0; i < N; ++i) bit |= uint32_t{kelime(a[i]) != kelime(b[i])} << i;
  return bit;
}

/// The positions 0..n-1 as bits.
constexpr uint32_t ilkYerler(int n) {
  return n >= 32 ? ~uint32_t{0} : (uint32_t{1} << n) - 1;
}

/// Same tiles, any order: the codes of a at the positions aYer (bits) and those of b at
/// bYer ("" for no tile) hold each code as often; one signed count per code number must
/// come back to zero.
bool ayniTaslar(const Kod* a, uint32_t aYer, const Kod* b, uint32_t bYer) {
  std::array<int8_t, 64> fark{};  // 1..53 used; whole words compare at once
  static_assert(KOD_ADEDI < 64);
  const auto say = [&fark](const Kod* k, uint32_t yuvalar, int yon) {
    for (; yuvalar != 0; yuvalar &= yuvalar - 1) {
      const Kod& kod = k[std::countr_zero(yuvalar)];
      const int no = kodunNo(kod);
      if (no == 0 && !kod.empty()) return false;
      fark[static_cast<size_t>(no)] = static_cast<int8_t>(fark[static_cast<size_t>(no)] + yon);
    }
    return true;
  };
  if (!say(a, aYer, 1) || !say(b, bYer, -1)) return false;
  fark[0] = 0;  // no tile on either side
  return fark == std::array<int8_t, 64>{};
}

/// The same for all the na codes from a and the nb from b.
bool ayniTaslar(const Kod* a, int na, const Kod* b, int nb) {
  static_assert(RAF_YUVASI <= 32 && ONBESINCI <= 32);
  return ayniTaslar(a, ilkYerler(na), b, ilkYerler(nb));
}

/// A list of codes packed to the front; the false joker only where it may stand.
std::string listeHatasi(const Kod* ilk, int sayi, bool sahteOlur) {
  bool bitti = false;
  for (int k = 0; k < sayi; ++k) {
    const Kod& b = ilk[k];
    if (b.empty()) {
      bitti = true;
    } else if (bitti) {
      return " has a gap before " + b;
    } else if (const int no = kodunNo(b); no == 0 || (no == SAHTE_NO && !sahteOlur)) {
      return " holds the code \"" + b + "\"";
    }
  }
  return {};
}

/// listeHatasi(ilk, sayi, sahteOlur) gives "": the filled entries lead, each a valid code,
/// and all after them are empty. Told with a branch per filled entry only.
bool listeGecer(const Kod* ilk, int sayi, bool sahteOlur) {
  int k = 0;
  bool gecerli = true;
  for (; k < sayi && !ilk[k].empty(); ++k) {
    const int no = kodunNo(ilk[k]);
    gecerli &= no != 0 && (no != SAHTE_NO || sahteOlur);
  }
  size_t kalan = 0;
  for (; k < sayi; ++k) kalan |= ilk[k].size();
  return gecerli && kalan == 0;
}

/// What ellerHatasi looks at in one hand: bit 0 set when a slot 1..14 is empty, bit 1
/// when slot 15 holds a tile.
uint8_t elDurumu(const std::array<Kod, ONBESINCI + 1>& el) {
  size_t bos = 0;
  for (size_t s = 1; s <= EL_TASI; ++s) bos |= el[s].empty();
  return static_cast<uint8_t>(bos | size_t{!el[ONBESINCI].empty()} << 1);
}

/// Step names for the messages, in the order of Denetci::Adim.
constexpr std::array<const char*, 10> ADIM_ADLARI = {
    "deal",    "declaration", "take",           "draw",  "arrangement",
    "discard", "finish",      "last pile tile", "score", "seat 4's turn"};
static_assert(static_cast<size_t>(Denetci::Adim::InsanSirasi) + 1 == ADIM_ADLARI.size());

const char* adimAdi(Denetci::Adim adim) {
  return ADIM_ADLARI[static_cast<size_t>(adim)];
}

/// Steps at which the seat concerned holds its fifteenth tile.
bool onbesTutar(Denetci::Adim adim) {
  using A = Denetci::Adim;
  return adim == A::Alma || adim == A::Cekme || adim == A::Dizilis || adim == A::BitisTuru ||
         adim == A::YerBitti;
}

}  // namespace

std::string taslarHatasi(const Masa& m) {
  Sayim sayim{};
  const Kod& gosterge = m.taslar[m.gostergeno];
  if (gosterge.empty() || !say(sayim, gosterge)) return gecersiz("the indicator", gosterge);
  if (m.cekilen < 0 || m.cekilen > YER_SAYISI)
    return "tiles drawn " + std::to_string(m.cekilen) + " is outside 0..48";
  for (int i = 1; i <= YER_SAYISI; ++i) {
    const Kod& y = m.yerdeki[i];
    if (i <= m.cekilen) {
      if (y != CEKILDI) return "pile position " + std::to_string(i) + " is drawn but holds \"" + y + "\"";
    } else if (y.empty() || !say(sayim, y)) {
      return gecersiz("the undrawn pile", y);
    }
  }
  for (int p = 1; p <= OYUNCU; ++p)
    for (int s = 1; s <= ONBESINCI; ++s)
      if (!say(sayim, m.eller[p][s])) return gecersiz("the hands", m.eller[p][s]);
  for (int p = 1; p <= OYUNCU; ++p) {
    if (m.atsayi[p] < 0 || m.atsayi[p] > ATILAN_KAPASITE)
      return "player " + std::to_string(p) + " has " + std::to_string(m.atsayi[p]) +
             " discards, over the history";
    for (int k = 1; k <= ATILAN_KAPASITE; ++k) {
      const Kod& a = m.atilan[p][k];
      if (k > m.atsayi[p] && !a.empty())
        return "player " + std::to_string(p) + "'s history holds a tile past its count";
      if (!say(sayim, a)) return gecersiz("the discard histories", a);
    }
  }
  return sayimHatasi(sayim, "the indicator, pile, hands and discards");
}

void TasSayimi::unut() {
  cekilen_ = -1;
  degisen_ = HER_EL;
}

// After a full count passed: the table as it stands is the copy, every code counted twice.
void TasSayimi::kopyala(const Masa& m) {
  gosterge_ = m.taslar[m.gostergeno];
  yerdeki_ = m.yerdeki;
  eller_ = m.eller;
  atilan_ = m.atilan;
  cekilen_ = m.cekilen;
  atsayi_ = m.atsayi;
  sayim_.fill(HER_KODDAN);
  yanlis_ = 0;
  degisen_ = HER_EL;
}

std::string TasSayimi::bastanSay(const Masa& m) {
  std::string h = taslarHatasi(m);
  if (h.empty())
    kopyala(m);
  else
    unut();
  return h;
}

// One place now holds kod. False when the code is none of the 53 ("YOK" only on the pile).
bool TasSayimi::guncelle(Kod& eski, const Kod& kod, bool yigin) {
  if (kod == eski) return true;
  const int yeni = kodunNo(kod);
  if (yeni == 0 && !kod.empty() && !(yigin && kod == CEKILDI)) return false;
  for (const auto& [no, fark] : {std::pair{kodunNo(eski), -1}, std::pair{yeni, 1}}) {
    if (no == 0) continue;
    yanlis_ -= sayim_[static_cast<size_t>(no)] != HER_KODDAN;
    sayim_[static_cast<size_t>(no)] = static_cast<int8_t>(sayim_[static_cast<size_t>(no)] + fark);
    yanlis_ += sayim_[static_cast<size_t>(no)] != HER_KODDAN;
  }
  eski = kod;
  return true;
}

// The pile: drawn positions hold "YOK", the others a tile. A step draws at most one tile,
// and only that position changes side; all the others must still equal the copy that passed.
bool TasSayimi::yiginGuncelle(const Masa& m) {
  const int n = m.cekilen;
  if (n == cekilen_ + 1) {
    const Kod& y = m.yerdeki[static_cast<size_t>(n)];
    if (y != CEKILDI || !guncelle(yerdeki_[static_cast<size_t>(n)], y, true)) return false;
  } else if (n != cekilen_) {
    return false;
  }
  cekilen_ = n;
  return ayni(m.yerdeki.data() + 1, yerdeki_.data() + 1, YER_SAYISI);
}

bool TasSayimi::gecenEl(int p, const std::array<Kod, ONBESINCI + 1>& el) const {
  return cekilen_ >= 0 && p >= 1 && p <= OYUNCU &&
         ayni(&el[1], &eller_[static_cast<size_t>(p)][1], ONBESINCI);
}

void TasSayimi::dizildi(int p, const std::array<Kod, ONBESINCI + 1>& el) {
  std::copy(el.begin() + 1, el.end(), eller_[static_cast<size_t>(p)].begin() + 1);
}

// Seat p's hand: each slot that differs from the copy is counted again.
bool TasSayimi::elGuncelle(const Masa& m, int p) {
  const Kod* el = m.eller[static_cast<size_t>(p)].data() + 1;
  Kod* eski = eller_[static_cast<size_t>(p)].data() + 1;
  for (uint32_t fark = farklar<ONBESINCI>(el, eski); fark != 0; fark &= fark - 1) {
    const int s = std::countr_zero(fark);
    if (!guncelle(eski[s], el[s], false)) return false;
  }
  return true;
}

// The histories: a discard fills the entry at the new count (one more), a take empties the
// entry at the count; past it the copy holds nothing, and the rest must still equal it.
bool TasSayimi::gecmislerGuncelle(const Masa& m) {
  for (size_t p = 1; p <= OYUNCU; ++p) {
    const int n = m.atsayi[p];
    if ((n != atsayi_[p] && n != atsayi_[p] + 1) || n > ATILAN_KAPASITE) return false;
    if (n >= 1 && !guncelle(atilan_[p][static_cast<size_t>(n)], m.atilan[p][static_cast<size_t>(n)], false))
      return false;
    atsayi_[p] = n;
  }
  return ayniOyuncular(m.atilan, atilan_);
}

// A step changes a place or two (a draw: one of the pile and one of the drawer's hand),
// and an arrangement the slots of one hand; everything else must compare equal as whole
// words. Whatever fails that, or any check, is counted again from nothing.
std::string TasSayimi::hatasi(const Masa& m, int p) {
  if (cekilen_ < 0) return bastanSay(m);
  const Kod& gosterge = m.taslar[m.gostergeno];
  const bool duzgun = m.cekilen >= 0 && m.cekilen <= YER_SAYISI && !gosterge.empty() &&
                      guncelle(gosterge_, gosterge, false) && yiginGuncelle(m) &&
                      (p < 1 || p > OYUNCU || elGuncelle(m, p)) && ayniOyuncular(m.eller, eller_) &&
                      gecmislerGuncelle(m);
  if (duzgun && yanlis_ == 0) {
    degisen_ = p >= 1 && p <= OYUNCU ? uint32_t{1} << p : 0;
    return {};
  }
  return bastanSay(m);
}

std::string ellerHatasi(const Masa& m) {
  for (int p = 1; p <= OYUNCU; ++p) {
    for (int s = 1; s <= EL_TASI; ++s)
      if (m.eller[p][s].empty())
        return "player " + std::to_string(p) + " has an empty slot " + std::to_string(s);
    if (p != m.sira && !m.eller[p][ONBESINCI].empty())
      return "player " + std::to_string(p) + " holds 15 tiles out of turn (turn of " +
             std::to_string(m.sira) + ")";
  }
  return {};
}

std::string listeHatalari(const Masa& m, int p) {
  const auto ad = [p](std::string_view liste) {
    return "player " + std::to_string(p) + "'s " + std::string(liste);
  };
  if (auto h = listeHatasi(&m.beklenen[p][1], static_cast<int>(m.beklenen[p].size()) - 1, false); !h.empty())
    return ad("waiting list") + h;
  if (auto h = listeHatasi(&m.bostaslar[p][1], static_cast<int>(m.bostaslar[p].size()) - 1, true); !h.empty())
    return ad("loose list") + h;
  return {};
}

std::string listelerHatasi(const Masa& m) {
  for (int p = 1; p <= OYUNCU; ++p)
    if (auto h = listeHatalari(m, p); !h.empty()) return h;
  return {};
}

std::string puanHatasi(const Masa& m) {
  for (int p = 1; p <= 2; ++p) {
    const int skor = puan(m, p);
    if (skor != puan(m, p + 2))
      return "partners " + std::to_string(p) + " and " + std::to_string(p + 2) + " hold different scores";
    if (skor < 1 || skor > BASLANGIC_PUANI)
      return "player " + std::to_string(p) + "'s score " + std::to_string(skor) + " is outside 1..30";
  }
  return {};
}

namespace {

/// The latest untaken discard of a history: its last tile at or below entry `ust`.
Kod sonAtilan(const std::array<Kod, ATILAN_KAPASITE + 1>& gecmis, int ust) {
  for (int k = ust; k >= 1; --k)
    if (!gecmis[static_cast<size_t>(k)].empty()) return gecmis[static_cast<size_t>(k)];
  return {};
}

/// The rack half of rafHatasi: its views show exactly the human's tiles.
std::string rafTaslariHatasi(const Masa& m) {
  std::array<Kod, RAF_YUVASI> raf;
  int tas = 0;
  for (int s = 0; s < RAF_YUVASI; ++s) {
    raf[static_cast<size_t>(s)] = gosterilen(m, m.kendi[static_cast<size_t>(s)]);
    tas += !raf[static_cast<size_t>(s)].empty();
  }
  if (!ayniTaslar(raf.data(), RAF_YUVASI, &m.eller[INSAN][1], ONBESINCI))
    return "the rack shows " + std::to_string(tas) + " tiles that differ from player 4's hand";
  return {};
}

/// The spots half of rafHatasi, with spot q's view read by oku(q, view) and its giver's
/// history searched from entry ust(giver) down.
template <typename Oku, typename Ust>
std::string yerlerHatasi(const Masa& m, Oku&& oku, Ust&& ust) {
  for (int q = 1; q <= OYUNCU; ++q) {
    const int veren = onceki(q);
    const Kod son = sonAtilan(m.atilan[static_cast<size_t>(veren)], ust(veren));
    const Kod gorunen = oku(q, m.attas[static_cast<size_t>(q)]);
    if (gorunen != son)
      return "discard spot " + std::to_string(q) + " shows \"" + gorunen +
             "\", its giver's latest untaken discard is \"" + son + "\"";
  }
  return {};
}

}  // namespace

std::string rafHatasi(const Masa& m) {
  if (auto h = rafTaslariHatasi(m); !h.empty()) return h;
  return yerlerHatasi(
      m, [&m](int, const TasGorunum& v) { return gosterilen(m, v); }, [](int) { return ATILAN_KAPASITE; });
}

// Bits 0..7: the caption's length plus one; 8..31: its characters; 32..63: the fore colour.
uint64_t GorunumOkuyucu::anahtar(const TasGorunum& v) {
  if (v.yazi.size() > 3) return 0;
  return kisaYazi(v.yazi.data(), v.yazi.size()) | uint64_t{static_cast<uint32_t>(v.onrenk)} << 32;
}

Kod GorunumOkuyucu::oku(const Masa& m, int i, const TasGorunum& v) {
  const uint64_t a = anahtar(v);
  const auto k = static_cast<size_t>(i);
  if (a != 0 && a == anahtar_[k]) return kod_[k];
  anahtar_[k] = a;
  return kod_[k] = gosterilen(m, v);
}

void GorunumOkuyucu::paletBu(const Masa& m) {
  if (m.renkler == renkler_) return;
  renkler_ = m.renkler;
  anahtar_.fill(0);
}

// One place of the rack (yon 1) or of the hand (yon -1) now holds kod. False for a code
// none of the 53.
bool RafSayimi::degistir(Kod& eski, const Kod& kod, int yon) {
  const int yeni = kodunNo(kod);
  if (yeni == 0 && !kod.empty()) return false;
  for (const auto& [no, fark] : {std::pair{kodunNo(eski), -yon}, std::pair{yeni, yon}}) {
    if (no == 0) continue;
    auto& f = fark_[static_cast<size_t>(no)];
    sifirOlmayan_ -= f != 0;
    f = static_cast<int8_t>(f + fark);
    sifirOlmayan_ += f != 0;
  }
  eski = kod;
  return true;
}

bool RafSayimi::ayni(const Masa& m, GorunumOkuyucu& okuyucu) {
  if (!bilinir_) {
    raf_.fill(Kod());
    el_.fill(Kod());
    fark_.fill(0);
    sifirOlmayan_ = 0;
    bilinir_ = true;
  }
  bool gecerli = true;
  for (size_t s = 0; s < RAF_YUVASI && gecerli; ++s) {
    const Kod kod = okuyucu.oku(m, static_cast<int>(s), m.kendi[s]);
    if (kod != raf_[s]) gecerli = degistir(raf_[s], kod, 1);
  }
  for (size_t s = 0; s < ONBESINCI && gecerli; ++s)
    if (m.eller[INSAN][s + 1] != el_[s]) gecerli = degistir(el_[s], m.eller[INSAN][s + 1], -1);
  bilinir_ = gecerli && sifirOlmayan_ == 0;
  return bilinir_;
}

// Called after the tile count passed: every history is empty past its count, so the
// search for its latest discard starts there. The full rack check names what is wrong.
std::string Denetci::rafHatasiSayimdan(const Masa& m) {
  okuyucu_.paletBu(m);
  if (!rafSayimi_.ayni(m, okuyucu_))
    if (auto h = rafTaslariHatasi(m); !h.empty()) return h;
  return yerlerHatasi(
      m, [&](int q, const TasGorunum& v) { return okuyucu_.oku(m, RAF_YUVASI + q, v); },
      [&m](int veren) { return m.atsayi[static_cast<size_t>(veren)]; });
}

// The human's tiles are read off the rack, where his finish is judged (the simulator's
// seat 4 shows its arranged hand there before it finishes); any copy of the tile laid
// down leaves the same fourteen.
std::string bitisHatasi(const Masa& m, int p, const Kod& tas) {
  std::array<Kod, RAF_YUVASI> kalan;
  int n = 0;
  if (p == INSAN) {
    for (const auto& v : m.kendi)
      if (!v.yazi.empty()) kalan[static_cast<size_t>(n++)] = gosterilen(m, v);
  } else {
    if (m.eller[p][ONBESINCI] != tas) return "laid down " + tas + ", not the tile of slot 15";
    n = ONBESINCI;
    std::copy(m.eller[p].begin() + 1, m.eller[p].begin() + ONBESINCI + 1, kalan.begin());
  }
  const auto son = kalan.begin() + n;
  const auto bulunan = std::find(kalan.begin(), son, tas);
  if (bulunan == son) return "laid down " + tas + ", which it does not hold";
  std::rotate(bulunan, bulunan + 1, son);
  --n;
  std::array<std::string_view, RAF_YUVASI> metin;
  std::copy(kalan.begin(), kalan.begin() + n, metin.begin());
  if (bitmisMi(std::span(metin.data(), static_cast<size_t>(n)), m.okeytas, p == INSAN || m.usta[p]))
    return {};
  std::string el;
  for (int i = 0; i < n; ++i) el += (el.empty() ? "" : " ") + kalan[static_cast<size_t>(i)];
  return "a false finish: laid down " + tas + " and kept " + el + " (okey " + m.okeytas + ")";
}

void Denetci::hata(Adim adim, int p, const std::string& ne) const {
  std::string nerede =
      "hand " + std::to_string(el_) + ", step " + std::to_string(adim_) + " (" + adimAdi(adim);
  if (p != 0) nerede += " by player " + std::to_string(p);
  throw DenetimHatasi(nerede + "): " + ne);
}

void Denetci::listeDenetle(const Masa& m, Adim adim, int p, int q) {
  const auto& bek = m.beklenen[static_cast<size_t>(q)];
  const auto& bos = m.bostaslar[static_cast<size_t>(q)];
  auto& gecenBek = gecenBeklenen_[static_cast<size_t>(q)];
  auto& gecenBos = gecenBostaslar_[static_cast<size_t>(q)];
  if (ayniDizi(bek, gecenBek) && ayniDizi(bos, gecenBos)) return;
  if (!listeGecer(&bek[1], BEKLENEN_KAPASITE, false) || !listeGecer(&bos[1], BOSTAS_KAPASITE, true))
    if (auto h = listeHatalari(m, q); !h.empty()) hata(adim, p, h);
  gecenBek = bek;
  gecenBos = bos;
}

void Denetci::denetle(const Masa& m, Adim adim, int p) {
  ++adim_;
  if (!puanBilinir_) {
    beklenenA_ = puan(m, 1);
    beklenenB_ = puan(m, 2);
    puanBilinir_ = true;
  }
  if (adim != Adim::Puan) {
    yasa(puan(m, 1) == beklenenA_ && puan(m, 2) == beklenenB_, adim, p,
         "the scores changed outside a deduction");
    if (auto h = puanHatasi(m); !h.empty()) hata(adim, p, h);
  }
  if (!m.oyunda) return;  // between hands only the scores mean anything
  if (auto h = sayim_.hatasi(m, p); !h.empty()) hata(adim, p, h);
  // The hands that equal those of the check before keep what was seen of them.
  for (uint32_t d = sayim_.degisenEller(); d != 0; d &= d - 1) {
    const auto q = static_cast<size_t>(std::countr_zero(d));
    elDurumu_[q] = elDurumu(m.eller[q]);
  }
  bool eller = true;
  for (int q = 1; q <= OYUNCU; ++q) {
    const uint8_t durum = elDurumu_[static_cast<size_t>(q)];
    eller &= (durum & 1) == 0 && (durum == 0 || q == m.sira);
  }
  if (!eller)
    if (auto h = ellerHatasi(m); !h.empty()) hata(adim, p, h);
  // A seat's lists change only at its own arrangement: those that passed unchanged pass again.
  // When any differs, the step's seat is named first, then each other seat in turn.
  if (!ayniOyuncular(m.beklenen, gecenBeklenen_) || !ayniOyuncular(m.bostaslar, gecenBostaslar_)) {
    if (p >= 1 && p <= OYUNCU) listeDenetle(m, adim, p, p);
    for (int q = 1; q <= OYUNCU; ++q)
      if (q != p) listeDenetle(m, adim, p, q);
  }
  if (p != 0 && (onbesTutar(adim) || adim == Adim::Atis)) {
    yasa(m.sira == p, adim, p, [&] { return "it is player " + std::to_string(m.sira) + "'s turn"; });
    const bool onbes = !m.eller[p][ONBESINCI].empty();
    yasa(onbes == onbesTutar(adim), adim, p,
         [&] { return onbes ? "holds 15 tiles after the discard" : "holds only 14 tiles"; });
  }
  if (adim == Adim::InsanSirasi)
    if (auto h = rafHatasiSayimdan(m); !h.empty()) hata(adim, p, h);
  yasa(m.cekilen < YER_SAYISI || adim == Adim::YerBitti || adim == Adim::Puan, adim, p,
       "the hand goes on after the last pile tile");
}

void Denetci::dealt(const Masa& m) {
  ++el_;
  adim_ = 0;
  sayim_.unut();
  if (auto h = tasDagilimiHatasi(m); !h.empty()) hata(Adim::Dagitim, 0, h);
  yasa(m.cekilen == 0 && !m.eller[m.sira][ONBESINCI].empty(), Adim::Dagitim, m.sira,
       "the first player does not hold 15 tiles");
  for (int p = 1; p <= OYUNCU; ++p)
    yasa(m.atsayi[p] == 0 && m.alinan[p].empty(), Adim::Dagitim, p,
         "the deal left a discard or a taken tile");
  siraBilinir_ = true;
  tutan_ = m.sira;
  sonAtan_ = 0;
  denetle(m, Adim::Dagitim, 0);
}

// The seats follow each other 1, 2, 3, 4: each turn begins after the neighbour's discard.
// Checks that join a hand after its deal learn the order from what they see.
void Denetci::sirasiGeldi(Adim adim, int p) {
  if (siraBilinir_ && (tutan_ != 0 || sonAtan_ == 0 || sonraki(sonAtan_) != p))
    hata(adim, p,
         "plays out of turn (last discard by player " + std::to_string(sonAtan_) + ", holding: player " +
             std::to_string(tutan_) + ")");
  tutan_ = p;
}

void Denetci::took(const Masa& m, int p, const Kod& t) {
  sirasiGeldi(Adim::Alma, p);
  yasa(m.eller[p][ONBESINCI] == t && m.alinan[p] == t, Adim::Alma, p,
       [&] { return "the taken tile " + t + " is not in slot 15"; });
  denetle(m, Adim::Alma, p);
}

void Denetci::drew(const Masa& m, int p, const Kod& t) {
  sirasiGeldi(Adim::Cekme, p);
  yasa(m.eller[p][ONBESINCI] == t && m.alinan[p].empty(), Adim::Cekme, p,
       [&] { return "the drawn tile " + t + " is not in slot 15"; });
  denetle(m, Adim::Cekme, p);
}

// When the hand before is the one that passed, its codes are all valid: the slots that
// kept their code cancel out, only the others are counted, and the copy of the tile count
// takes the new order (the same tiles) without counting them again.
void Denetci::arranged(const Masa& m, int p, const std::array<Kod, 16>& once) {
  const Kod* simdi = &m.eller[p][1];
  const bool gecen = sayim_.gecenEl(p, once);
  const uint32_t yerler = gecen ? farklar<ONBESINCI>(&once[1], simdi) : ilkYerler(ONBESINCI);
  yasa(ayniTaslar(&once[1], yerler, simdi, yerler), Adim::Dizilis, p,
       "the arrangement changed the tiles of the hand");
  if (gecen) sayim_.dizildi(p, m.eller[p]);
  denetle(m, Adim::Dizilis, p);
}

void Denetci::finished(const Masa& m, int p, BitisTuru, int, const Kod& tas) {
  if (auto h = bitisHatasi(m, p, tas); !h.empty()) hata(Adim::BitisTuru, p, h);
  denetle(m, Adim::BitisTuru, p);
}

void Denetci::discarded(const Masa& m, int p, const Kod& t) {
  if (siraBilinir_ && tutan_ != p) hata(Adim::Atis, p, "discards without its turn's take or draw");
  tutan_ = 0;
  sonAtan_ = p;
  yasa(m.atsayi[p] >= 1 && m.atilan[p][m.atsayi[p]] == t, Adim::Atis, p,
       [&] { return "the discard " + t + " is not in the history"; });
  yasa(gosterilen(m, m.attas[sonraki(p)]) == t, Adim::Atis, p,
       [&] { return "the discard " + t + " is not shown on the next spot"; });
  denetle(m, Adim::Atis, p);
}

// The other side of ki loses miktar; at the end of a game everyone starts again at 30.
void Denetci::scored(const Masa& m, int ki, int miktar, int a, int b, bool bitti, int kazanan) {
  yasa(ki >= 1 && ki <= OYUNCU && miktar >= 0, Adim::Puan, ki,
       [&] { return "odd deduction of " + std::to_string(miktar); });
  const bool birUcKazanir = ki % 2 == 1;
  const int olmaliA = birUcKazanir ? beklenenA_ : beklenenA_ - miktar;
  const int olmaliB = birUcKazanir ? beklenenB_ - miktar : beklenenB_;
  yasa(a == olmaliA && b == olmaliB, Adim::Puan, ki, [&] {
    return "scores " + std::to_string(a) + "/" + std::to_string(b) + " after the deduction, expected " +
           std::to_string(olmaliA) + "/" + std::to_string(olmaliB);
  });
  yasa(bitti == (kazanan != 0) && kazanan >= 0 && kazanan <= 2, Adim::Puan, ki,
       "the game's end and its winner disagree");
  yasa(bitti || (a >= 1 && b >= 1), Adim::Puan, ki, "a side ran out and the game goes on");
  beklenenA_ = bitti ? BASLANGIC_PUANI : a;
  beklenenB_ = bitti ? BASLANGIC_PUANI : b;
  denetle(m, Adim::Puan, ki);
}

}  // namespace kelvora::sim
