// TEMPORARY: empty bodies so the tree links while the rack is written. Delete when done.
#include "rack/raf.h"
namespace kelvora {
int seciliyuva(const Masa&) { return -1; }
int birakilanyuva(const Masa&) { return 0; }
void kendiUzerinde(Masa&, int) {}
void kendiBirak(Masa&, int, int) {}
void rafTusu(Masa&, int) {}
void hareket(Masa&, int) {}
InsanBitis insanbitis(const std::array<std::string, RAF_YUVASI>&, int, const std::string&) { return {}; }
void yertasBirak(Masa&) {}
}  // namespace kelvora
