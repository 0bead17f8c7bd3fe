// TEMPORARY: empty bodies so the tree links while the settings are written. Delete when done.
#include "settings/ayar.h"
namespace kelvora {
void ayaryukle(Masa&) {}
void labrenk(Masa&) {}
}  // namespace kelvora
