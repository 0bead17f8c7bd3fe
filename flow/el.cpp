// The turn marker, the hand clock's reset and the end of a hand, the one place a hand
// ends.

#include <cassert>
#include <cstdint>
#include <cstring>
#include <string>

#include "computer/bilgisayar.h"
#include "flow/akis.h"
#include "flow/akis_ic.h"
#include "scoring/puan.h"
#include "table/tas.h"

namespace kelvora {

using namespace akis;

void saatiSifirla(Masa& m) {
  m.saat = m.dakika = m.saniye = 0;
}

namespace {

/// A word of the bytes at d, n of them (n <= 8): two overlapping loads when n >= 4, the
/// first, middle and last byte below that. Equal texts of one length give equal words.
uint64_t kelimesi(const char* d, size_t n) {
  if (n >= 4) {
    uint32_t a = 0, b = 0;
    std::memcpy(&a, d, 4);
    std::memcpy(&b, d + n - 4, 4);
    return (uint64_t{a} << 32) | b;
  }
  if (n == 0) return 0;
  const auto bayt = [](char c) { return uint64_t{static_cast<unsigned char>(c)}; };
  return (bayt(d[0]) << 16) | (bayt(d[n / 2]) << 8) | bayt(d[n - 1]);
}

/// Whether the n bytes at a and b are equal, a word at a time: names are a few characters.
inline bool esit(const char* a, const char* b, size_t n) {
  for (; n > 8; n -= 8, a += 8, b += 8)
    if (kelimesi(a, 8) != kelimesi(b, 8)) return false;
  return kelimesi(a, n) == kelimesi(b, n);
}

/// Writes `isim` on a label, followed by "*" when `yildiz`. The labels are rewritten every
/// turn and nearly always hold the name already, the marker moving between two of them:
/// then only the marker is added, kept or taken away.
inline void etiketYaz(std::string& yazi, const std::string& isim, bool yildiz) {
  const size_t n = isim.size();
  if (yazi.size() < n || yazi.size() > n + 1 || !esit(yazi.data(), isim.data(), n)) {
    yazi = isim;  // assigned in place: the label keeps its buffer
    if (yildiz) yazi += '*';
    return;
  }
  if (yildiz) {
    if (yazi.size() == n)
      yazi += '*';
    else
      yazi[n] = '*';
  } else if (yazi.size() > n) {
    yazi.pop_back();
  }
}

}  // namespace

// yeniparti: the seat names, with the turn marker on sira
void yeniparti(Masa& m) {
  assert(m.sira >= 1 && m.sira <= OYUNCU);
  for (int p = 1; p <= OYUNCU; ++p) m.isim[p].onrenk = p == m.sira ? SARI : SIYAH;
  // From the marker on: the marker's label gains the "*", the one before it loses it.
  const int p1 = m.sira, p2 = sonraki(p1), p3 = sonraki(p2), p4 = sonraki(p3);
  etiketYaz(m.isim[p1].yazi, m.isimler[p1], true);
  etiketYaz(m.isim[p4].yazi, m.isimler[p4], false);
  etiketYaz(m.isim[p2].yazi, m.isimler[p2], false);
  etiketYaz(m.isim[p3].yazi, m.isimler[p3], false);
}

// bitir: end the hand; the marker and the pile bars stay as they are
void bitir(Masa& m) {
  m.pencereBasligi = std::string(UYGULAMA_ADI) + std::string(ARA_BASLIGI_EKI);
  m.timer1 = false;
  saatiSifirla(m);
  m.dagitan = sonraki(m.dagitan);
  m.sira = m.dagitan;
  m.oyunda = false;
  rafiBosalt(m);
  m.acilanEl = 0;
  m.gosterge.yazi.clear();
  m.yertas.yazi.clear();
  for (int p = 1; p <= OYUNCU; ++p) m.attas[p].yazi.clear();
  m.mnudagit = true;
  for (int p = 1; p <= OYUNCU; ++p)
    for (int s = 1; s <= ONBESINCI; ++s) m.eller[p][s].clear();
  m.tascekildi = false;
  m.gostergebende = false;
  m.gostergeyapildi = false;
}

// bitisiIsle: the rules declared a finish; the observer hears it before the score box
void bitisiIsle(Masa& m, int oyuncu, const Bitirme& b) {
  if (m.olay) m.olay->finished(m, oyuncu, b.tur, b.miktar, b.tas);
  puandus(m, oyuncu, b.miktar, b.baslik);
  bitir(m);
}

// bilgisayarBitti: the winning hand stays on the rack while the score box is open
void bilgisayarBitti(Masa& m, int oyuncu, const Bitirme& b) {
  elgoster(m, oyuncu);
  bitisiIsle(m, oyuncu, b);
}

}  // namespace kelvora
