#pragma once
// A broken tree for el_sonu.cmake: the deduction is declared here.
void puandus(int ki, int miktar);
