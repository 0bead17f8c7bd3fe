// Fuzzes a computer seat's turn: the hand analysis, the arrangement and elkontrol, and
// the take-from-left decision on fuzzed lists. Every hand is one a real deal can give:
// fifteen of the 106 tiles besides the indicator. The analysis must place each tile
// exactly once, the arrangement must keep the hand's tiles, a declared finish must keep
// fourteen tiles that make a finished hand by the simulator's independent rule, and
// every call returns.

#include <map>
#include <string>
#include <vector>

#include "computer/bilgisayar.h"
#include "flow/akis.h"
#include "fuzz/fuzz_ortak.h"
#include "settings/ayar.h"
#include "sim/bitis_kurali.h"
#include "table/recording_platform.h"

namespace kelvora::fuzz {
namespace {

using El = std::array<Kod, 16>;
using Sayim = std::map<std::pair<int, int>, int>;  ///< (colour, number) -> tiles

/// The faces the analysis must account for; the okeys are counted apart.
Sayim yuzler(const El& el, const Kod& okeytas, int& okey) {
  Sayim s;
  okey = 0;
  for (int k = 1; k <= 15; ++k) {
    if (el[k] == okeytas) {
      ++okey;
      continue;
    }
    int col = 0, n = 0;
    if (!kodCoz(yuz(el[k], okeytas), col, n)) col = n = 0;
    ++s[{col, n}];
  }
  return s;
}

/// Runs, sets and loose tiles of the analysis, together.
Sayim yerlesenler(const Cozumleme& c) {
  Sayim s;
  int sira = 0;  // the list of all colours' runs, which the arrangement walks, names each in turn
  for (int col = 1; col <= RENK_ADEDI; ++col) {
    for (int r = 1; r <= c.kosuSayisi[col]; ++r) {
      const Kosu& k = c.kosular[col][r];
      FUZZ_YASA(sira < c.kosuToplami && c.siradakiKosular[sira].renk == col &&
                c.siradakiKosular[sira].sira == r);
      ++sira;
      FUZZ_YASA(k.uzunluk >= 3);
      for (int p = 1; p <= k.uzunluk; ++p) ++s[{col, k.sayi(p)}];
    }
    for (int i = 1; i <= c.bostakiUzunlugu[col]; ++i)
      if (c.bostaki[col][i] != 0) ++s[{col, c.bostaki[col][i]}];
  }
  FUZZ_YASA(sira == c.kosuToplami);
  for (int n = 1; n <= SAYI_ADEDI; ++n) {
    const Haneler& per = c.perler[n];
    if (per.n < 3) continue;
    for (int i = 0; i < per.n; ++i) ++s[{per.rakam(i), n}];
  }
  return s;
}

std::map<std::string, int> coklu(const Kod* ilk, int n) {
  std::map<std::string, int> m;
  for (int i = 0; i < n; ++i) ++m[ilk[i]];
  return m;
}

Masa masaKur(RecordingPlatform& port) {
  Masa m;
  m.port = &port;
  for (int p = 1; p <= 4; ++p) {
    m.isimler[p] = std::string(VARSAYILAN_ISIMLER[p]);
    puan(m, p) = 30;
  }
  m.renkler = VARSAYILAN_RENKLER;
  m.oyunda = true;
  return m;
}

void listeleriDoldur(Bayt& b, Masa& m, int oo) {
  const int bos = b.al() % 16;
  for (int i = 1; i <= bos; ++i) m.bostaslar[oo][i] = tasKodu(1 + b.al() % KOD_ADEDI);
  const int bek = b.al() % 36;
  for (int i = 1; i <= bek; ++i) m.beklenen[oo][i] = tasKodu(1 + b.al() % TAS_CESIDI);
}

/// Fifteen tiles drawn one by one.
El tekTek(Bayt& b, Deste& deste) {
  El el{};
  for (int k = 1; k <= 15; ++k) el[k] = deste.cek(b.al());
  return el;
}

/// Fifteen tiles laid out mostly as groups, so that finishes, five groups of three, long
/// runs lending an end and wrapped runs come up often: each group byte gives a run
/// (13 wraps to 1) or a set of 3 to 6 tiles; a tile the set has no copy of is skipped.
El gruplarla(Bayt& b, Deste& deste) {
  El el{};
  int n = 0;
  for (int grup = 0; n < 15 && !b.bitti() && grup < 15; ++grup) {
    const uint8_t g = b.al();
    const bool kosu = g & 1;
    const int boy = 3 + (g >> 1) % 4;
    const int renk = b.al() % 4;
    const int bas = b.al() % SAYI_ADEDI;
    for (int i = 0; i < boy && n < 15; ++i) {
      const int k = kosu ? tasNo(renk + 1, (bas + i) % SAYI_ADEDI + 1) : tasNo((renk + i) % 4 + 1, bas + 1);
      if (deste.cikar(k)) el[++n] = tasKodu(k);
    }
  }
  while (n < 15) el[++n] = deste.cek(b.al());
  return el;
}

}  // namespace
}  // namespace kelvora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
  using namespace kelvora;
  using namespace kelvora::fuzz;
  Bayt b{veri, boy};
  Deste deste;
  const int gosterge = 1 + b.al() % TAS_CESIDI;  // never the false joker
  deste.cikar(gosterge);
  const Kod okeytas = tasKodu(okeyNo(gosterge));
  const int oo = 1 + b.al() % 3;
  const int alinanYeri = b.al() % 16;  // 0: drew from the pile, else the slot of the tile taken
  const El el = (b.al() & 1) ? gruplarla(b, deste) : tekTek(b, deste);

  // The analysis alone: every tile once, in a run, a set or the loose lists.
  int okey = 0;
  const Sayim beklenen = yuzler(el, okeytas, okey);
  const Cozumleme c = elcozumle(el, okeytas);
  FUZZ_YASA(c.okey == okey);
  FUZZ_YASA(yerlesenler(c) == beklenen);
  FUZZ_YASA(c.beklenenSayisi >= 0 && c.beklenenSayisi <= EL_ADEDI);  // the arrangement copies fifteen
  for (int i = 1; i <= c.beklenenSayisi; ++i) FUZZ_YASA(c.beklenen[i] >= 1 && c.beklenen[i] <= TAS_CESIDI);

  RecordingPlatform port(boy);
  port.keepLog = false;
  Masa m = masaKur(port);
  m.okeytas = okeytas;
  m.eller[oo] = el;
  m.alinan[oo] = alinanYeri ? el[alinanYeri] : "";
  listeleriDoldur(b, m, oo);

  // The decision reads the lists and changes nothing; only the okey is announced.
  const Kod yert = deste.toplam > 0 ? Kod(deste.cek(b.al())) : okeytas;
  const Masa once = m;
  (void)solalkon(m, oo, yert);
  FUZZ_YASA(m.eller[oo] == once.eller[oo] && m.bostaslar[oo] == once.bostaslar[oo]);
  FUZZ_YASA(port.mesajSayisi.empty() == (yert != okeytas));
  port.mesajSayisi.clear();

  // The arrangement: the same fifteen tiles in a new order, a discard in slot 15, and
  // no report of an arrangement that lost tiles.
  const BitisTuru bitis = duzenle(m, oo);
  FUZZ_YASA(coklu(&m.eller[oo][1], 15) == coklu(&el[1], 15));
  FUZZ_YASA(!m.eller[oo][15].empty());
  FUZZ_YASA(port.mesajSayisi.empty());
  for (int i = 1; i <= BOSTAS_KAPASITE; ++i)
    FUZZ_YASA(m.bostaslar[oo][i].empty() || kodNo(m.bostaslar[oo][i]) != 0);
  for (int i = 1; i <= BEKLENEN_KAPASITE; ++i)
    FUZZ_YASA(m.beklenen[oo][i].empty() || (kodNo(m.beklenen[oo][i]) != 0 && m.beklenen[oo][i] != "S"));
  if (bitis == BitisTuru::Okey) FUZZ_YASA(okey > 0);
  const std::vector<std::string> kalan(m.eller[oo].begin() + 1, m.eller[oo].begin() + 15);  // slot 15 goes
  if (bitis != BitisTuru::Yok) FUZZ_YASA(sim::bitmisMi(kalan, okeytas, false));

  // The whole turn: it finishes the hand with one score box, or leaves the hand whole.
  Masa tur = once;
  const auto bitirme = elkontrol(tur, oo);
  FUZZ_YASA(tur.oyunda);  // the seat declares; only the flow ends the hand
  if (bitis == BitisTuru::Yok) {
    FUZZ_YASA(!bitirme);
    FUZZ_YASA(coklu(&tur.eller[oo][1], 15) == coklu(&el[1], 15));
  } else {
    FUZZ_YASA(bitirme && bitirme->tas == tur.eller[oo][15]);
    bilgisayarBitti(tur, oo, *bitirme);
    FUZZ_YASA(!tur.oyunda);
    int kutular = 0;
    for (const auto& [yazi, sayi] : port.mesajSayisi) kutular += sayi;
    FUZZ_YASA(kutular == 1);
  }
  return 0;
}
