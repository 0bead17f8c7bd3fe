// Seat 4's finish on the rack: the analysis's groups one after another, which the human's
// check cuts into those groups again, and the tile the computer rules lay down.

#include "oto/yerlesim.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "rack/raf.h"
#include "table/tas.h"

namespace kelvora {

namespace {

/// The code of tile number no as the hand holds it: the okey's own number is a false
/// joker, since the analysis counts the real okeys apart.
Kod eldeki(int no, const Kod& okeytas) {
  const Kod& k = tasKodu(no);
  return k == okeytas ? SAHTE_KODU : k;
}

/// The tiles kept on the rack, in order.
struct Dizi {
  std::array<Kod, ONBESINCI> tas{};
  int n = 0;
  void ekle(const Kod& k) {
    if (n < ONBESINCI) tas[static_cast<size_t>(n)] = k;
    ++n;
  }
};

/// The groups in the arrangement's order, without the tile of group `atlanan` whose
/// number is `atlananNo` (none for -1).
Dizi gruplar(const Cozumleme& c, const Kod& okeytas, int atlanan, int atlananNo) {
  Dizi d;
  int grup = 0;
  const auto koy = [&](int no) {
    if (grup == atlanan && no == atlananNo)
      atlanan = -1;  // one copy only
    else
      d.ekle(eldeki(no, okeytas));
  };
  for (int i = 0; i < c.kosuToplami; ++i, ++grup) {
    const KosuSirasi s = c.siradakiKosular[static_cast<size_t>(i)];
    const Kosu& k = c.kosular[static_cast<size_t>(s.renk)][static_cast<size_t>(s.sira)];
    for (int p = 1; p <= k.uzunluk; ++p) koy(tasNo(s.renk, k.sayi(p)));
  }
  for (uint16_t s = c.perSayilari; s != 0; s = static_cast<uint16_t>(s & (s - 1)), ++grup) {
    const int n = std::countr_zero(s);
    const Haneler& per = c.perler[static_cast<size_t>(n)];
    for (int i = 0; i < per.n; ++i) koy(tasNo(perRengi(per, i), n));
  }
  return d;
}

/// The rack of the kept tiles with `dusen` laid down, if the human's check finishes it as `tur`.
std::optional<Yerlesim> dene(const Dizi& d, const Kod& dusen, const Kod& okeytas, BitisTuru tur) {
  if (d.n != EL_TASI) return std::nullopt;
  Yerlesim raf{};
  std::copy_n(d.tas.begin(), EL_TASI, raf.begin());
  raf[DUSEN_YUVA] = dusen;
  const InsanBitis b = insanbitis(raf, DUSEN_YUVA, okeytas);
  if (!b.bitti || b.tur != tur) return std::nullopt;
  return raf;
}

}  // namespace

std::optional<Yerlesim> bitisYerlesimi(const std::array<Kod, 16>& el, const Kod& okeytas, BitisTuru bitis) {
  const Cozumleme c = elcozumle(el, okeytas);
  Dizi bos;
  for (int col = 1; col <= RENK_ADEDI; ++col)
    for (int i = 1; i <= c.bostakiUzunlugu[col]; ++i)
      if (c.bostaki[col][i] != 0) bos.ekle(eldeki(tasNo(col, c.bostaki[col][i]), okeytas));
  if (bitis == BitisTuru::Normal && c.okey == 0 && bos.n == 1)
    return dene(gruplar(c, okeytas, -1, 0), bos.tas[0], okeytas, BitisTuru::Normal);
  if (bitis == BitisTuru::Normal && c.okey == 0 && bos.n == 0) {
    const BitisTasi t = bosuzBitisTasi(c);
    if (t.grup < 0) return std::nullopt;
    return dene(gruplar(c, okeytas, t.grup, t.no), eldeki(t.no, okeytas), okeytas, BitisTuru::Normal);
  }
  if (bitis != BitisTuru::Okey || bos.n != 0 || c.okey < 1 || c.okey > 2) return std::nullopt;
  // One okey is laid down; a second stands at the first place where the groups take it.
  const Dizi g = gruplar(c, okeytas, -1, 0);
  if (c.okey == 1) return dene(g, okeytas, okeytas, BitisTuru::Okey);
  for (int p = 0; p <= g.n && g.n < EL_TASI; ++p) {
    Dizi d;
    for (int i = 0; i <= g.n; ++i) d.ekle(i == p ? Kod(okeytas) : g.tas[static_cast<size_t>(i - (i > p))]);
    if (auto y = dene(d, okeytas, okeytas, BitisTuru::Okey)) return y;
  }
  return std::nullopt;
}

// The groups in the top row as the hand stands, or, when the human's check does not read
// them so, its pairs one above the other.
std::optional<std::pair<Yerlesim, int>> ustaYerlesimi(const std::array<Kod, 16>& el, const Kod& okeytas) {
  Yerlesim gruplar{};
  for (int i = 0; i < EL_TASI; ++i) gruplar[static_cast<size_t>(i)] = el[static_cast<size_t>(i + 1)];
  gruplar[DUSEN_YUVA] = el[ONBESINCI];
  if (insanbitis(gruplar, DUSEN_YUVA, okeytas).bitti) return std::pair{gruplar, DUSEN_YUVA};
  Yerlesim ciftler{};
  for (int i = 0; i < EL_TASI / 2; ++i) {
    ciftler[static_cast<size_t>(i)] = el[static_cast<size_t>(2 * i + 1)];
    ciftler[static_cast<size_t>(i + EL_TASI)] = el[static_cast<size_t>(2 * i + 2)];
  }
  ciftler[CIFT_DUSEN_YUVA] = el[ONBESINCI];
  if (insanbitis(ciftler, CIFT_DUSEN_YUVA, okeytas).bitti) return std::pair{ciftler, CIFT_DUSEN_YUVA};
  return std::nullopt;
}

}  // namespace kelvora
