// The human's finish: a drop on the pile lays down the highlighted tile, and the other
// fourteen must stand as seven pairs or, read along the rack, be cut into runs and sets.
// insanbitis is pure and allocation-free: the benchmark and the fuzzer call it directly.

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "rack/raf.h"
#include "rack/raf_ic.h"
#include "scoring/miktar.h"
#include "table/grup.h"
#include "table/tas.h"

namespace kelvora {

using namespace raf;

namespace {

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

/// The mask of the filled slots among slots S..., written out slot by slot as
/// seciliMaskesi writes the highlighted ones.
template <size_t... S>
constexpr uint32_t doluMaskesi(const std::array<Kod, RAF_YUVASI>& raf, std::index_sequence<S...>) {
  return ((uint32_t{!raf[S].empty()} << S) | ...);
}

/// The tile list: the numbers of the fourteen tiles besides the dropped one, in slot order
/// (the top row left to right, then the bottom row): empty slots and the row break separate
/// nothing. False unless there are exactly fourteen, so a rack that drops nothing cannot finish.
bool listeYap(const std::array<Kod, RAF_YUVASI>& raf, int dusen, std::array<int8_t, BITIS_LISTESI>& liste) {
  static_assert(RAF_YUVASI <= 32);
  uint32_t kalan = doluMaskesi(raf, std::make_index_sequence<RAF_YUVASI>()) & ~(uint32_t{1} << dusen);
  if (std::popcount(kalan) != BITIS_LISTESI) return false;
  for (size_t i = 0; i < BITIS_LISTESI; ++i, kalan &= kalan - 1)  // the lowest slot left, then off it
    liste[i] = static_cast<int8_t>(kodunNo(raf[std::countr_zero(kalan)]));
  return true;
}

InsanBitis sonuc(int miktar, std::string_view baslik, BitisTuru tur) {
  return {true, miktar, std::string(baslik), tur};
}

}  // namespace

// insanbitis: is the human's rack finished with the tile of slot dusen laid down
InsanBitis insanbitis(const std::array<Kod, RAF_YUVASI>& raf, int dusen, const Kod& okeytas) {
  if (dusen < 0 || dusen >= RAF_YUVASI || raf[dusen].empty()) return {};
  std::array<int8_t, BITIS_LISTESI> liste{};
  if (!listeYap(raf, dusen, liste)) return {};
  const bool okeyAtti = raf[dusen] == okeytas;
  if (yediCift(raf, dusen, okeytas))
    return sonuc(okeyAtti ? CIFT_OKEY_BITIS_PUANI : CIFT_BITIS_PUANI, CIFT_BITTIM, BitisTuru::Cift);
  if (!gruplaraKesilir(liste, kodunNo(okeytas))) return {};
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
