// The clock seed of the shared random source.

#include "table/rastgele.h"

#include <chrono>

namespace kelvora {

uint64_t saatTohumu() {
  return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace kelvora
