// kelvora-diz-beklenen: what the game core says the rack of a seeded deal holds, and how
// Seri Diz and Çift Diz lay it out. The program dealt with the same seed and F2 shows the
// same rack; the end-to-end test compares its screenshots with these lines.
//
// usage: kelvora-diz-beklenen SEED
// prints deal=, deal_groups=, seri=, seri_groups=, cift=, cift_groups= (28 slots, "." for an empty one;
// groups as first:length), okey= and hand_over=.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "flow/akis.h"
#include "rack/raf.h"
#include "table/recording_platform.h"
#include "table/tas.h"

using namespace kelvora;

namespace {

std::string yaz(const std::array<Kod, RAF_YUVASI>& raf) {
  std::string s;
  for (int i = 0; i < RAF_YUVASI; ++i)
    s += (i ? " " : "") + (raf[i].empty() ? std::string(".") : raf[i].str());
  return s;
}

std::string yaz(const std::vector<RafGrubu>& gruplar) {
  std::string s;
  for (const auto& g : gruplar)
    s += (s.empty() ? "" : ",") + std::to_string(g.bas) + ":" + std::to_string(g.boy);
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s SEED\n", argv[0]);
    return 64;
  }
  RecordingPlatform port(std::strtoull(argv[1], nullptr, 10));
  port.keepLog = false;
  Masa m;
  m.port = &port;
  formyukle(m);
  tusbasildi(m, TUS_F2);
  std::array<Kod, RAF_YUVASI> raf{};
  for (int s = 0; s < RAF_YUVASI; ++s) raf[s] = gosterilen(m, m.kendi[s]);
  const auto seri = seriDizilis(raf, m.okeytas);
  const auto cift = ciftDizilis(raf, m.okeytas);
  std::printf(
      "deal=%s\ndeal_groups=%s\nseri=%s\nseri_groups=%s\ncift=%s\ncift_groups=%s\nokey=%s\nhand_over=%d\n",
      yaz(raf).c_str(), yaz(rafGruplari(raf, m.okeytas)).c_str(), yaz(seri).c_str(),
      yaz(rafGruplari(seri, m.okeytas)).c_str(), yaz(cift).c_str(), yaz(rafGruplari(cift, m.okeytas)).c_str(),
      m.okeytas.str().c_str(), m.oyunda ? 0 : 1);
  return 0;
}
