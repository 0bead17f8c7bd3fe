// TEMPORARY: empty bodies so the tree links while the hand flow is written. Delete when done.
#include "flow/akis.h"
namespace kelvora {
void formyukle(Masa&) {}
void tusbasildi(Masa&, int) {}
void dagitkomutu(Masa&) {}
void saattik(Masa&) {}
void yeniparti(Masa&) {}
void bitir(Masa& m) { m.oyunda = false; }
void dagit(Masa&) {}
void oyunbasbalyaayarla(Masa&) {}
void balyaayarla(Masa&) {}
int balyaSol(int) { return 0; }
int balyaGenislik(int) { return 0; }
void tasat(Masa&, int) {}
void sonrakini(Masa&, int) {}
void yerdencek(Masa&, int) {}
void soldanal(Masa&, int) {}
void yertasCiftTik(Masa&) {}
void attasCiftTik(Masa&, int) {}
void attasBirak(Masa&, int) {}
}  // namespace kelvora
