#pragma once
// A broken tree for el_sonu.cmake: the end of a hand is declared here.
void bitir();
