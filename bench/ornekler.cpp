// Collecting benchmark inputs from simulated play, and their text file.
//
// A line per input; a code takes two characters: its colour letter and its number as one
// of 1..9, A..D (10..13), "S*" for a false joker, ".." for no tile. Lists are written as
// their codes run together, "-" when empty.
//   K <seat> <left tile> <okey> <taken> <hand, 15 codes> <beklenen> <bostaslar>
//   R <dropped slot> <okey> <rack, 28 codes>

#include "bench/ornekler.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "computer/bilgisayar.h"
#include "rack/raf.h"
#include "sim/denetci.h"
#include "sim/simulasyon.h"
#include "table/tas.h"

namespace kelvora::bench {

namespace {

constexpr std::string_view SAYILAR = "123456789ABCD";

void kodYaz(std::string& s, const Kod& k) {
  if (k.empty()) {
    s += "..";
  } else if (k == "S") {
    s += "S*";
  } else {
    s += k[0];
    s += SAYILAR[static_cast<size_t>(tasSayisi(kodNo(k)) - 1)];
  }
}

template <size_t N>
void listeYaz(std::string& s, const std::array<Kod, N>& v, size_t ilk, size_t son, bool boslariAtla) {
  const size_t once = s.size();
  for (size_t i = ilk; i < son; ++i)
    if (!boslariAtla || !v[i].empty()) kodYaz(s, v[i]);
  if (s.size() == once) s += '-';
}

[[noreturn]] void bozuk(const std::string& satir) {
  throw std::runtime_error("benchmark inputs: cannot read the line '" + satir + "'");
}

Kod kodOku(std::string_view s, const std::string& satir) {
  if (s == "..") return {};
  if (s == "S*") return Kod("S");
  const size_t n = SAYILAR.find(s[1]);
  if (renkNo(s[0]) == 0 || n == std::string_view::npos) bozuk(satir);
  return Kod(kodYap(renkNo(s[0]), static_cast<int>(n) + 1));
}

/// Reads a run of two-character codes into v, from index ilk on; "-" is an empty list.
template <size_t N>
void listeOku(const std::string& alan, std::array<Kod, N>& v, size_t ilk, const std::string& satir) {
  if (alan == "-") return;
  if (alan.size() % 2 != 0 || ilk + alan.size() / 2 > N) bozuk(satir);
  for (size_t i = 0; i < alan.size(); i += 2)
    v[ilk + i / 2] = kodOku(std::string_view(alan).substr(i, 2), satir);
}

/// The tiles of a fifteen-tile hand that the analysis leaves in no group.
int bostaki(const std::array<Kod, 16>& el, const Kod& okeytas) {
  const Cozumleme c = elcozumle(el, okeytas);
  int n = 0;
  for (int col = 1; col <= RENK_ADEDI; ++col)
    for (int i = 1; i <= c.bostakiUzunlugu[col]; ++i) n += c.bostaki[col][i] != 0;
  return n;
}

/// Notes each computer decision at the take or draw that followed it: the lists and the
/// left spot are still as the decision saw them, and the arrangement has not run yet.
struct KararToplayici : Olaylar {
  std::vector<Karar> erken, yakin;
  size_t yari;
  explicit KararToplayici(size_t y) : yari(y) {}

  void not_al(const Masa& m, int p, const Kod& yert) {
    if (p == INSAN) return;
    const bool yakinMi = bostaki(m.eller[p], m.okeytas) <= YAKIN_BOSTA;
    auto& hedef = yakinMi ? yakin : erken;
    if (hedef.size() == yari || (!yakinMi && m.atsayi[p] >= ERKEN_TUR)) return;
    hedef.push_back({p, yert, m.okeytas, m.alinan[p], m.eller[p], m.beklenen[p], m.bostaslar[p]});
  }
  void took(const Masa& m, int p, const Kod& t) override { not_al(m, p, t); }
  void drew(const Masa& m, int p, const Kod&) override { not_al(m, p, gosterilen(m, m.attas[p])); }
};

/// Notes seat 4's racks of fifteen tiles: at its arrangement as the rack stood and laid out
/// in the arranged order, and at its finish as the drop found it.
struct RafToplayici : Olaylar {
  std::vector<Raf> raflar;
  size_t adet;
  explicit RafToplayici(size_t a) : adet(a) {}

  void ekle(const Raf& r) {
    if (raflar.size() < adet) raflar.push_back(r);
  }
  static Raf duran(const Masa& m, int dusen) {
    Raf r{{}, dusen, m.okeytas};
    for (int s = 0; s < RAF_YUVASI; ++s) r.yuvalar[s] = gosterilen(m, m.kendi[s]);
    return r;
  }
  void arranged(const Masa& m, int p, const std::array<Kod, 16>&) override {
    if (p != INSAN) return;
    int dusen = 0;
    for (int s = 0; s < RAF_YUVASI; ++s)
      if (gosterilen(m, m.kendi[s]) == m.eller[INSAN][ONBESINCI]) dusen = s;
    ekle(duran(m, dusen));
    Raf dizili{{}, ONBESINCI - 1, m.okeytas};
    for (int s = 1; s <= ONBESINCI; ++s) dizili.yuvalar[s - 1] = m.eller[INSAN][s];
    ekle(dizili);
  }
  void finished(const Masa& m, int p, BitisTuru, int, const Kod&) override {
    if (p == INSAN) ekle(duran(m, birakilanyuva(m)));
  }
};

}  // namespace

Ornekler topla(int kararSayisi, int rafSayisi) {
  sim::Simulasyon s(ORNEK_TOHUMU);
  KararToplayici k(static_cast<size_t>(kararSayisi / 2));
  RafToplayici r(static_cast<size_t>(rafSayisi));
  s.gozlemciEkle(k);
  s.gozlemciEkle(r);
  while (k.erken.size() < k.yari || k.yakin.size() < k.yari || r.raflar.size() < r.adet) s.elOyna();
  Ornekler x{std::move(k.erken), std::move(r.raflar)};
  x.kararlar.insert(x.kararlar.end(), k.yakin.begin(), k.yakin.end());
  return x;
}

void yaz(std::ostream& o, const Ornekler& x) {
  o << "# Kelvora benchmark inputs: " << x.kararlar.size() << " computer decisions (the first half from\n"
    << "# early turns, the second from hands near a finish) and " << x.raflar.size() << " human racks,\n"
    << "# from kelvora-sim play with seed " << ORNEK_TOHUMU << ". Written by kelvora-bench-inputs;\n"
    << "# the format is described in bench/ornekler.cpp.\n";
  std::string s;
  for (const Karar& k : x.kararlar) {
    s = "K " + std::to_string(k.oyuncu) + ' ';
    kodYaz(s, k.yert);
    s += ' ';
    kodYaz(s, k.okeytas);
    s += ' ';
    kodYaz(s, k.alinan);
    s += ' ';
    listeYaz(s, k.el, 1, k.el.size(), false);
    s += ' ';
    listeYaz(s, k.beklenen, 1, k.beklenen.size(), true);
    s += ' ';
    listeYaz(s, k.bostaslar, 1, k.bostaslar.size(), true);
    o << s << '\n';
  }
  for (const Raf& r : x.raflar) {
    s = "R " + std::to_string(r.dusen) + ' ';
    kodYaz(s, r.okeytas);
    s += ' ';
    listeYaz(s, r.yuvalar, 0, r.yuvalar.size(), false);
    o << s << '\n';
  }
}

Ornekler oku(std::istream& in) {
  Ornekler x;
  for (std::string satir; std::getline(in, satir);) {
    if (satir.empty() || satir[0] == '#') continue;
    std::istringstream a(satir);
    std::string tur, f1, f2, f3, f4, f5, f6, f7;
    a >> tur;
    if (tur == "K" && a >> f1 >> f2 >> f3 >> f4 >> f5 >> f6 >> f7) {
      Karar k;
      k.oyuncu = std::atoi(f1.c_str());
      if (k.oyuncu < 1 || k.oyuncu > 3 || f2.size() != 2 || f3.size() != 2 || f4.size() != 2) bozuk(satir);
      k.yert = kodOku(f2, satir);
      k.okeytas = kodOku(f3, satir);
      k.alinan = kodOku(f4, satir);
      listeOku(f5, k.el, 1, satir);
      listeOku(f6, k.beklenen, 1, satir);
      listeOku(f7, k.bostaslar, 1, satir);
      x.kararlar.push_back(k);
    } else if (tur == "R" && a >> f1 >> f2 >> f3) {
      Raf r;
      r.dusen = std::atoi(f1.c_str());
      if (r.dusen < 0 || r.dusen >= RAF_YUVASI || f2.size() != 2 || f3.size() != 2 * RAF_YUVASI) bozuk(satir);
      r.okeytas = kodOku(f2, satir);
      listeOku(f3, r.yuvalar, 0, satir);
      x.raflar.push_back(r);
    } else {
      bozuk(satir);
    }
  }
  return x;
}

const Ornekler& dosyadakiler() {
  static const Ornekler x = [] {
    const char* ad = std::getenv("KELVORA_BENCH_ORNEKLER");
    const std::string yol = ad ? ad : KELVORA_BENCH_ORNEKLER;
    std::ifstream in(yol);
    if (!in) throw std::runtime_error("benchmark inputs: cannot read " + yol);
    return oku(in);
  }();
  return x;
}

void kur(Masa& m, const Karar& k) {
  const int p = k.oyuncu;
  m.eller[p] = k.el;
  m.beklenen[p] = k.beklenen;
  m.bostaslar[p] = k.bostaslar;
  m.alinan[p] = k.alinan;
  m.okeytas = k.okeytas;
  m.sira = p;
  m.oyunda = true;
}

}  // namespace kelvora::bench
