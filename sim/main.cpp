// kelvora-sim: plays hands without a window and prints what happened.
//   kelvora-sim [--hands N] [--seed S] [--usta SEATS] [--trace FILE] [--quiet] [--check]

#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "sim/denetci.h"
#include "sim/iz.h"
#include "sim/sim.h"
#include "sim/simulasyon.h"

namespace {

using namespace kelvora::sim;

constexpr int CIKIS_KULLANIM = 2;  ///< exit code of a bad command line
constexpr int CIKIS_HATA = 1;      ///< exit code of a failed check or a stuck game
constexpr std::string_view KULLANIM =
    "usage: kelvora-sim [--hands N] [--seed S] [--usta SEATS] [--trace FILE|-] [--quiet] [--check]\n"
    "  --hands N     hands to play (default 1000)\n"
    "  --seed S      seed of the random numbers; a seeded run repeats exactly\n"
    "  --usta SEATS  the seats (1..4, such as 1,3) the Usta rules play; seat 4 through the\n"
    "                human's own actions\n"
    "  --trace FILE  one JSON object per event, '-' for standard output\n"
    "  --quiet       no summary\n"
    "  --check       check the table's invariants after every step\n";

struct Secenekler {
  int64_t eller = VARSAYILAN_EL_SAYISI;
  std::optional<uint64_t> tohum;
  std::optional<std::string> iz;
  bool sessiz = false;
  bool denetim = false;
  std::array<bool, 5> usta{};
};

// Succeeds only if the number fits T and uses up the whole text: "12x" stops at the x and is
// refused, as are empty text and a leading plus. deger may already be changed on failure ("12x"
// leaves 12), so callers drop it then.
template <typename T>
bool sayiOku(std::string_view yazi, T& deger) {
  const auto [son, hata] = std::from_chars(yazi.data(), yazi.data() + yazi.size(), deger);
  return hata == std::errc() && son == yazi.data() + yazi.size();
}

/// Seats such as "1,3": each 1..4, at least one.
bool koltukOku(std::string_view yazi, std::array<bool, 5>& usta) {
  if (yazi.empty()) return false;
  while (true) {
    const size_t virgul = yazi.find(',');
    int p = 0;
    if (!sayiOku(yazi.substr(0, virgul), p) || p < 1 || p > 4) return false;
    usta[static_cast<size_t>(p)] = true;
    if (virgul == std::string_view::npos) return true;
    yazi.remove_prefix(virgul + 1);
  }
}

/// Reads the command line; nullopt (after a message) when it does not parse.
std::optional<Secenekler> oku(int argc, char** argv) {
  Secenekler s;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    const bool degerli = a == "--hands" || a == "--seed" || a == "--trace" || a == "--usta";
    if (degerli && i + 1 == argc) {
      std::cerr << "kelvora-sim: " << a << " needs a value\n";
      return std::nullopt;
    }
    if (a == "--hands") {
      if (!sayiOku(argv[++i], s.eller) || s.eller < 1) {
        std::cerr << "kelvora-sim: --hands wants a whole number of at least 1\n";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      uint64_t t = 0;
      if (!sayiOku(argv[++i], t)) {
        std::cerr << "kelvora-sim: --seed wants a whole number\n";
        return std::nullopt;
      }
      s.tohum = t;
    } else if (a == "--usta") {
      if (!koltukOku(argv[++i], s.usta)) {
        std::cerr << "kelvora-sim: --usta wants seats 1..4 separated by commas, such as 1,3\n";
        return std::nullopt;
      }
    } else if (a == "--trace") {
      s.iz = argv[++i];
    } else if (a == "--quiet") {
      s.sessiz = true;
    } else if (a == "--check") {
      s.denetim = true;
    } else {
      std::cerr << "kelvora-sim: unknown argument " << a << '\n';
      return std::nullopt;
    }
  }
  return s;
}

int calistir(const Secenekler& s) {
  const uint64_t tohum =
      s.tohum ? *s.tohum : (uint64_t{std::random_device{}()} << 32) ^ std::random_device{}();
  Simulasyon sim(tohum);
  sim.m.usta = s.usta;

  std::ofstream dosya;
  std::ostream* izCikisi = nullptr;
  if (s.iz) {
    if (*s.iz == "-") {
      izCikisi = &std::cout;
    } else {
      dosya.open(*s.iz, std::ios::binary | std::ios::trunc);
      if (!dosya) {
        std::cerr << "kelvora-sim: cannot write " << *s.iz << '\n';
        return CIKIS_HATA;
      }
      izCikisi = &dosya;
    }
  }
  std::unique_ptr<IzYazici> iz;
  if (izCikisi) {
    iz = std::make_unique<IzYazici>(*izCikisi);
    sim.izEkle(*iz);
  }
  Denetci denetci;
  if (s.denetim) sim.denetciEkle(denetci);

  const auto basla = std::chrono::steady_clock::now();
  try {
    for (int64_t el = 1; el <= s.eller; ++el) {
      sim.elOyna();
      // Each hand's trace is pushed out at once: a full disk stops the run at its first hand.
      if (izCikisi && !izCikisi->flush()) {
        std::cerr << "kelvora-sim: writing the trace failed after hand " << el << '\n';
        return CIKIS_HATA;
      }
    }
  } catch (const std::exception& e) {
    if (izCikisi) izCikisi->flush();
    std::cerr << "kelvora-sim: " << e.what() << '\n';
    return CIKIS_HATA;
  }
  const std::chrono::duration<double> sure = std::chrono::steady_clock::now() - basla;

  // The summary keeps out of a trace written to standard output.
  if (!s.sessiz)
    ozetYaz(izCikisi == &std::cout ? std::cerr : std::cout, sim.sayac(), sim.port.mesajSayilari(),
            sure.count(), tohum, s.usta);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Help is looked for before anything is parsed, so it wins even next to arguments oku would
  // refuse.
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::cout << KULLANIM;
      return 0;
    }
  const auto secenekler = oku(argc, argv);
  if (!secenekler) {
    std::cerr << KULLANIM;
    return CIKIS_KULLANIM;
  }
  return calistir(*secenekler);
}
