#pragma once
// Simulasyon: one run of the program without a window. The table starts as the main
// window's load leaves it; every hand is dealt by the deal command, and seat 4 plays by
// the computer seats' rules through the human's own actions (Otomatik): the double-clicks,
// the rack's selection, the drags and the drops.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "oto/otomatik.h"
#include "sim/denetci.h"
#include "sim/iz.h"
#include "sim/olay_zinciri.h"
#include "sim/sayac.h"
#include "sim/sim_platform.h"
#include "table/masa.h"

namespace kelvora::sim {

/// The game did not do what seat 4's action asked for: the run cannot go on.
struct SimHatasi : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Simulasyon : private OtomatikGozcusu {
 public:
  /// The program's start (formyukle) on a silent platform seeded with `tohum`.
  explicit Simulasyon(uint64_t tohum);
  Simulasyon(const Simulasyon&) = delete;
  Simulasyon& operator=(const Simulasyon&) = delete;

  /// Observers see every event from now on, after the counters, in the order added.
  void izEkle(IzYazici& iz);
  void denetciEkle(Denetci& denetci);
  void gozlemciEkle(Olaylar& gozlemci);

  /// One hand: the deal command, then seat 4's turns until the hand is over.
  void elOyna();
  /// Seat 4's turn on the table as it stands (sira 4, a hand in play): take or draw,
  /// arrange, then finish or discard; the computer turns that follow run inside it.
  void insanOyna();

  const Sayac& sayac() const { return sayac_; }

  SimPlatform port;
  Masa m;

 private:
  Sayac sayac_;
  OlayZinciri zincir_;
  IzYazici* iz_ = nullptr;
  Denetci* denetci_ = nullptr;
  Otomatik otomatik_{m, this};

  void zincireEkle(Olaylar& o);
  void insanSirasi(const Masa& masa) override;
  void yedekAtis() override;
  [[noreturn]] void hata(const std::string& ne) const;
};

}  // namespace kelvora::sim
