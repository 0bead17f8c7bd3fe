// kelvora-bench-inputs: writes the benchmarks' input file from seeded simulated play.
//   kelvora-bench-inputs FILE      (the committed one is bench/ornekler.txt)

#include <fstream>
#include <iostream>

#include "bench/ornekler.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kelvora-bench-inputs FILE\n";
    return 2;
  }
  std::ofstream o(argv[1], std::ios::binary | std::ios::trunc);
  kelvora::bench::yaz(o, kelvora::bench::topla());
  o.close();
  if (!o) {
    std::cerr << "kelvora-bench-inputs: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
