// TEMPORARY: empty bodies so the tree links while scoring is written. Delete when done.
#include "scoring/puan.h"
namespace kelvora {
void puandus(Masa&, int, int, const std::string&) {}
void puanmenu(Masa&) {}
void gostergeBirak(Masa&) {}
}  // namespace kelvora
