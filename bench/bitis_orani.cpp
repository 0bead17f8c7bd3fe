// kelvora-finish-rate: how often each kind of computer seat finishes a hand that can finish.
//
//   kelvora-finish-rate FILE            reads the positions and prints the rates
//   kelvora-finish-rate --write FILE    collects the positions anew from seeded play
//
// A position is a computer seat's fifteen tiles at its discard, in seeded play of the
// table's own seats, that finish when the right tile is laid down: the fourteen others
// split into runs and sets by the independent rule (sim/bitis_kurali.h; groups only, the
// table's seats never finish with pairs). One line per position:
//   <okey> : <fifteen codes> : <the codes that can be laid down to finish>
// The reading judges both kinds of seat on every position and fails (exit 1) when an Usta
// seat does not finish one, lays down a tile the answer does not name, or keeps the okey
// when laying it down finishes.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "computer/bilgisayar.h"
#include "computer/usta.h"
#include "sim/bitis_kurali.h"
#include "sim/simulasyon.h"
#include "table/recording_platform.h"
#include "table/tas.h"

namespace {

using namespace kelvora;

constexpr uint64_t TOHUM = 2024;  ///< the seeded play the positions come from
constexpr int KONUM_SAYISI = 5000;

struct Konum {
  Kod okey;
  std::array<Kod, 16> el{};
  std::set<std::string> cevap;  ///< the codes that can be laid down to finish
};

/// The codes of el(1..15) whose laying down leaves a finished hand.
std::set<std::string> bitirenler(const std::array<Kod, 16>& el, const Kod& okey) {
  std::set<std::string> c;
  for (int i = 1; i <= ONBESINCI; ++i) {
    std::vector<std::string> kalan;
    for (int j = 1; j <= ONBESINCI; ++j)
      if (j != i) kalan.push_back(el[static_cast<size_t>(j)]);
    if (sim::bitmisMi(kalan, okey, false)) c.insert(el[static_cast<size_t>(i)]);
  }
  return c;
}

struct Toplayici : Olaylar {
  std::vector<Konum> konumlar;
  std::set<std::string> gorulen;  ///< a position met twice counts once
  void arranged(const Masa& m, int p, const std::array<Kod, 16>& once) override {
    if (p == INSAN || konumlar.size() >= KONUM_SAYISI) return;
    auto c = bitirenler(once, m.okeytas);
    if (c.empty()) return;
    std::array<Kod, 16> sirali = once;
    std::sort(sirali.begin() + 1, sirali.end(),
              [](const Kod& a, const Kod& b) { return kodNo(a) < kodNo(b); });
    std::string anahtar = m.okeytas;
    for (int i = 1; i <= ONBESINCI; ++i) anahtar += " " + std::string(sirali[static_cast<size_t>(i)]);
    if (!gorulen.insert(anahtar).second) return;
    konumlar.push_back({m.okeytas, sirali, std::move(c)});
  }
};

int yaz(const char* dosya) {
  sim::Simulasyon s(TOHUM);
  Toplayici t;
  s.gozlemciEkle(t);
  while (t.konumlar.size() < KONUM_SAYISI) s.elOyna();
  std::ofstream o(dosya, std::ios::binary | std::ios::trunc);
  o << "# Kelvora: " << KONUM_SAYISI << " computer seats' hands at their discard that can finish, from\n"
    << "# kelvora-sim play with seed " << TOHUM << ". okey : fifteen tiles : the tiles whose laying down\n"
    << "# finishes (the independent rule, groups only). Written by kelvora-finish-rate --write.\n";
  for (const Konum& k : t.konumlar) {
    o << std::string(k.okey) << " :";
    for (int i = 1; i <= ONBESINCI; ++i) o << ' ' << std::string(k.el[static_cast<size_t>(i)]);
    o << " :";
    for (const auto& c : k.cevap) o << ' ' << c;
    o << '\n';
  }
  return o ? 0 : 1;
}

std::vector<Konum> oku(const char* dosya) {
  std::ifstream i(dosya);
  std::vector<Konum> v;
  for (std::string satir; std::getline(i, satir);) {
    if (satir.empty() || satir[0] == '#') continue;
    std::istringstream s(satir);
    Konum k;
    std::string x;
    s >> x;
    k.okey = x;
    s >> x;  // ":"
    for (int n = 1; n <= ONBESINCI; ++n) {
      s >> x;
      k.el[static_cast<size_t>(n)] = x;
    }
    s >> x;  // ":"
    while (s >> x) k.cevap.insert(x);
    v.push_back(std::move(k));
  }
  return v;
}

struct Oran {
  int bitti = 0, hepsi = 0;
  std::string yazi() const {
    char b[64];
    std::snprintf(b, sizeof b, "%d of %d (%.1f%%)", bitti, hepsi, hepsi ? 100.0 * bitti / hepsi : 0.0);
    return b;
  }
};

int olc(const char* dosya) {
  const auto konumlar = oku(dosya);
  if (konumlar.empty()) {
    std::cerr << "kelvora-finish-rate: no positions in " << dosya << '\n';
    return 1;
  }
  RecordingPlatform port;
  Oran kahve, kahveOkeyli, usta, ustaOkeyli, okeyBitisi;
  int hata = 0;
  for (const Konum& k : konumlar) {
    const bool okeyli = std::find(k.el.begin() + 1, k.el.end(), k.okey) != k.el.end();
    Masa m;
    m.port = &port;
    m.okeytas = k.okey;
    m.eller[1] = k.el;
    const bool kb = bilgisayarKarari(m, 1, port).bitis != BitisTuru::Yok;
    UstaGorus g;
    g.okeytas = k.okey;
    g.el = k.el;
    const UstaKarari u = ustaKarar(g);
    const bool ub = u.bitis != BitisTuru::Yok;
    for (Oran* o : {&kahve, &usta}) ++o->hepsi;
    if (okeyli) ++kahveOkeyli.hepsi, ++ustaOkeyli.hepsi;
    kahve.bitti += kb;
    usta.bitti += ub;
    if (okeyli) kahveOkeyli.bitti += kb, ustaOkeyli.bitti += ub;
    const bool okeyBiter = k.cevap.count(k.okey) > 0;
    okeyBitisi.hepsi += okeyBiter;
    okeyBitisi.bitti += okeyBiter && u.bitis == BitisTuru::Okey;
    const bool dogru = ub && k.cevap.count(u.el[ONBESINCI]) && (!okeyBiter || u.bitis == BitisTuru::Okey);
    if (!dogru && ++hata <= 5) {
      std::cerr << "Usta misses:";
      for (int i = 1; i <= ONBESINCI; ++i) std::cerr << ' ' << std::string(k.el[static_cast<size_t>(i)]);
      std::cerr << " (okey " << std::string(k.okey) << ")\n";
    }
  }
  std::cout << "positions that can finish: " << konumlar.size() << "\n"
            << "the table's seats (Kahvehane) finish: " << kahve.yazi() << "; with an okey in hand "
            << kahveOkeyli.yazi() << "\n"
            << "the Usta seats finish: " << usta.yazi() << "; with an okey in hand " << ustaOkeyli.yazi()
            << "\n"
            << "okey finishes where laying the okey down finishes: " << okeyBitisi.yazi() << "\n";
  return hata == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--write") return yaz(argv[2]);
  if (argc == 2) return olc(argv[1]);
  std::cerr << "usage: kelvora-finish-rate FILE | --write FILE\n";
  return 2;
}
