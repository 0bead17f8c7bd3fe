// The human's finish: a drop on the pile lays down the highlighted tile, and the other
// fourteen must stand as seven pairs or as runs and sets read along the rack.
// insanbitis is pure and allocation-free: the benchmark and the fuzzer call it directly.

#include <bit>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rack/raf.h"
#include "rack/raf_ic.h"
#include "scoring/miktar.h"
#include "table/tas.h"

namespace kelvora {

using namespace raf;

namespace {

/// The tile list, each code decoded once into what the finish sees in it, one array per field.
struct Liste {
  char harf[BITIS_LISTESI]{};       ///< first character as stored: "S" for a false joker
  char yuzHarf[BITIS_LISTESI]{};    ///< letter of the face (the okey's for "S")
  int8_t yuzSayi[BITIS_LISTESI]{};  ///< number of the face, 0 when it has none
  bool okey[BITIS_LISTESI]{};       ///< the code equals okeytas: wild
};

struct Grup {
  int bas = 0;  ///< first position in the tile list
  int boy = 0;  ///< size, 3..14
};

/// The face number of each code number, 0 for the false joker and for no tile.
constexpr std::array<int8_t, KOD_ADEDI + 1> YUZ_SAYISI = [] {
  std::array<int8_t, KOD_ADEDI + 1> s{};
  for (int no = 1; no <= TAS_CESIDI; ++no) s[static_cast<size_t>(no)] = static_cast<int8_t>(tasSayisi(no));
  return s;
}();

/// The number of the face of the code whose word is w; 0 for any code that is no ordinary tile.
int8_t yuzSayisi(uint64_t w) {
  return YUZ_SAYISI[static_cast<size_t>(kelimeNumarasi(w))];
}

/// Seven columns of equal pairs (an okey pairs with anything), the dropped slot in none.
bool yediCift(const std::array<Kod, RAF_YUVASI>& raf, int dusen, const Kod& okeytas) {
  for (int k = 0; k < CIFT_SUTUNU; ++k) {
    const int alt = k + SIRA_YUVASI;
    const Kod& a = raf[k];
    const Kod& b = raf[alt];
    if (a.empty() || b.empty() || k == dusen || alt == dusen) return false;
    if (a != b && a != okeytas && b != okeytas) return false;
  }
  return true;
}

/// How many entries after p continue p's group: same face letter (run) or number (set), or okey.
int devam(const Liste& l, int p, bool dizi) {
  int n = 0;
  for (int q = p + 1; q < BITIS_LISTESI; ++q, ++n) {
    const bool uyar = dizi ? l.yuzHarf[q] == l.yuzHarf[p] : l.yuzSayi[q] == l.yuzSayi[p];
    if (!uyar && !l.okey[q]) break;
  }
  return n;
}

/// Greedy grouping: each head takes the longest run after it, else the longest set.
/// False when a tile stays over.
bool grupla(const Liste& l, Grup* gruplar, int& grupSayisi) {
  grupSayisi = 0;
  for (int p = 0; p < BITIS_LISTESI;) {
    int ek = devam(l, p, true);
    if (ek < EN_KISA_GRUP - 1) ek = devam(l, p, false);
    if (ek < EN_KISA_GRUP - 1) return false;
    assert(grupSayisi < LISTEDEKI_GRUP);
    gruplar[grupSayisi++] = {p, ek + 1};
    p += ek + 1;
  }
  return true;
}

/// The number expected at position i (1-based) of a run of n from F to L; 1 may follow 13
/// at either end.
int beklenen(int i, int n, int F, int L) {
  if (F == 1 && L == 15 - n) return i == 1 ? 1 : 15 - i;
  if (F == 15 - n && L == 1) return i == n ? 1 : 14 - n + i;
  return L < F ? F - (i - 1) : F + (i - 1);
}

/// The group of `boy` entries from position b.
bool diziGecer(const Liste& l, int b, int boy) {
  const int n = l.okey[b + boy - 1] ? boy - 1 : boy;  // a trailing okey takes no part
  const int F = l.yuzSayi[b];
  const int L = l.yuzSayi[b + n - 1];
  if (L == F) return false;
  for (int i = 1; i <= n; ++i)
    if (!l.okey[b + i - 1] && l.yuzSayi[b + i - 1] != beklenen(i, n, F, L)) return false;
  return true;
}

bool perGecer(const Liste& l, int b, int boy) {
  for (int i = 1; i < boy; ++i)
    if (!l.okey[b + i] && l.yuzSayi[b + i] != l.yuzSayi[b]) return false;
  return true;
}

/// A group is a run when its first and last letters agree as stored, a set otherwise.
bool grupGecer(const Liste& l, const Grup& g) {
  return l.harf[g.bas] == l.harf[g.bas + g.boy - 1] ? diziGecer(l, g.bas, g.boy) : perGecer(l, g.bas, g.boy);
}

static_assert(std::endian::native == std::endian::little, "a code's first character is its word's low byte");

/// Reads the fourteen tiles besides the dropped one, in slot order. False unless there
/// are exactly fourteen, so a rack that drops nothing cannot finish.
bool listeYap(const std::array<Kod, RAF_YUVASI>& raf, int dusen, const Kod& okeytas, Liste& l) {
  uint64_t kalan[RAF_YUVASI]{};  // the codes as words; only the first n are read
  int n = 0;
  for (int s = 0; s < RAF_YUVASI; ++s) {
    kalan[n] = kelime(raf[s]);
    n += s != dusen && !raf[s].empty();
  }
  if (n != BITIS_LISTESI) return false;
  const uint64_t okey = kelime(okeytas);
  const char okeyHarf = okeytas[0];
  const int8_t okeySayi = yuzSayisi(okey);
  for (int i = 0; i < BITIS_LISTESI; ++i) {
    const uint64_t w = kalan[i];
    const bool sahte = w == kelime(SAHTE_KODU);
    const char harf = static_cast<char>(w & 0xFF);  // the first character: the low byte
    l.harf[i] = harf;
    l.yuzHarf[i] = sahte ? okeyHarf : harf;
    l.yuzSayi[i] = sahte ? okeySayi : yuzSayisi(w);
    l.okey[i] = w == okey;
  }
  return true;
}

InsanBitis sonuc(int miktar, std::string_view baslik, BitisTuru tur) {
  return {true, miktar, std::string(baslik), tur};
}

}  // namespace

// insanbitis: is the human's rack finished with the tile of slot dusen laid down
InsanBitis insanbitis(const std::array<Kod, RAF_YUVASI>& raf, int dusen, const Kod& okeytas) {
  if (dusen < 0 || dusen >= RAF_YUVASI || raf[dusen].empty()) return {};
  Liste liste;
  if (!listeYap(raf, dusen, okeytas, liste)) return {};
  const bool okeyAtti = raf[dusen] == okeytas;
  if (yediCift(raf, dusen, okeytas))
    return sonuc(okeyAtti ? CIFT_OKEY_BITIS_PUANI : CIFT_BITIS_PUANI, CIFT_BITTIM, BitisTuru::Cift);
  Grup gruplar[LISTEDEKI_GRUP];
  int grupSayisi = 0;
  if (!grupla(liste, gruplar, grupSayisi)) return {};
  for (int k = 0; k < grupSayisi; ++k)
    if (!grupGecer(liste, gruplar[k])) return {};
  return okeyAtti ? sonuc(OKEY_BITIS_PUANI, OKEY_ATTIM, BitisTuru::Okey)
                  : sonuc(BITIS_PUANI, BITTIM, BitisTuru::Normal);
}

bool yertasaBirakilir(const Masa& m) {
  if (!m.oyunda || m.sira != INSAN || m.eller[INSAN][ONBESINCI].empty()) return false;
  // An emptied highlighted slot (or an empty slot 0) lays nothing down: refuse it as
  // silently as the other refusals rather than judge fifteen tiles.
  return !m.kendi[birakilanyuva(m)].yazi.empty();
}

// yertasDenemesi: the drop on the pile judged; the flow ends the hand on a finish
std::optional<Bitirme> yertasDenemesi(Masa& m) {
  if (!yertasaBirakilir(m)) return std::nullopt;
  const int dusen = birakilanyuva(m);
  std::array<Kod, RAF_YUVASI> raf{};
  for (int s = 0; s < RAF_YUVASI; ++s) {
    TasGorunum& v = m.kendi[s];
    if (!v.yazi.empty()) raf[s] = tasbul(m, v, v.yazi);
  }
  const InsanBitis b = insanbitis(raf, dusen, m.okeytas);
  if (!b.bitti) {
    m.port->messageBox(std::string(HATALI_DIZIM), SIMGE_HATA, std::string(OKEY_BASLIGI));
    return std::nullopt;
  }
  return Bitirme{b.tur, b.miktar, b.baslik, raf[dusen]};
}

}  // namespace kelvora
