#pragma once
// IzYazici: the simulator's trace, one JSON object per line in the order things happen.
// Codes are written as text, "" for no tile; a second run with the same seed writes the
// same bytes.

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include "table/masa.h"
#include "table/olaylar.h"

namespace kelvora::sim {

class IzYazici : public Olaylar {
 public:
  explicit IzYazici(std::ostream& cikis) : cikis_(cikis) {}

  /// The next discard of seat 4 replaces one the discard refused; it is marked "refused".
  bool yedekAtis = false;

  void dealt(const Masa& m) override;
  void declared(const Masa& m, int p) override;
  void took(const Masa& m, int p, const Kod& t) override;
  void drew(const Masa& m, int p, const Kod& t) override;
  void arranged(const Masa& m, int p, const std::array<Kod, 16>& once) override;
  void discarded(const Masa& m, int p, const Kod& t) override;
  void finished(const Masa& m, int p, BitisTuru tur, int miktar, const Kod& tas) override;
  void pileOut(const Masa& m) override;
  void scored(const Masa& m, int ki, int miktar, int a, int b, bool bitti, int kazanan) override;

 private:
  std::ostream& cikis_;
  int el_ = 0;         ///< hands dealt so far
  std::string satir_;  ///< the line being built, reused

  void ac(std::string_view ev);
  void alan(std::string_view ad, long long deger);
  void alan(std::string_view ad, std::string_view deger);
  void alan(std::string_view ad, bool deger);
  void kodlar(std::string_view ad, const Kod* ilk, int sayi, bool boslariAtla);
  void kapat();
  void oyuncuSatiri(std::string_view ev, int p, const Kod& t);
};

/// Appends s as a JSON string, quotes included.
void jsonYazi(std::string& hedef, std::string_view s);

}  // namespace kelvora::sim
