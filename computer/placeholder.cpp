// TEMPORARY: empty bodies so the tree links while the computer player is written. Delete when done.
#include "computer/bilgisayar.h"
namespace kelvora {
bool solalkon(Masa&, int, const std::string&) { return false; }
Bitis duzenle(Masa&, int) { return Bitis::Yok; }
void elkontrol(Masa&, int) {}
void elgoster(Masa&, int) {}
}  // namespace kelvora
