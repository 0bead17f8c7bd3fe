// The human's finish check accepts every finished hand laid out group after group: random
// runs and sets drawn from a hand's set of tiles, okeys and false jokers among them, in
// random order and direction, with and without empty slots, across the row break too.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "rack/raf.h"
#include "sim/bitis_kurali.h"
#include "table/grup.h"
#include "table/tas.h"

namespace kelvora::sim {
namespace {

constexpr int EL = 14;  ///< the tiles kept on the rack

class Uretici {
 public:
  explicit Uretici(uint32_t tohum) : rnd_(tohum) {}

  int sayi(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rnd_); }
  bool yazi(int yuzde) { return sayi(1, 100) <= yuzde; }

  /// A finished hand of fourteen tiles as its groups, with the okey `okey`; false when the
  /// tiles drawn ran out (the caller starts again).
  bool el(const Kod& okey, std::vector<std::vector<Kod>>& gruplar, Kod& dusen) {
    kalan_.fill(2);
    okey_ = okey;
    gruplar.clear();
    int n = 0;
    while (n < EL) {
      const int bos = EL - n;
      std::vector<Kod> g;
      if (!grup(bos, g)) return false;
      n += static_cast<int>(g.size());
      gruplar.push_back(std::move(g));
    }
    // Any tile left may be laid down, the okey among them.
    for (int deneme = 0; deneme < 100; ++deneme) {
      const int no = sayi(1, KOD_ADEDI);
      if (al(no)) {
        dusen = tasKodu(no);
        return true;
      }
    }
    return false;
  }

 private:
  std::mt19937 rnd_;
  std::array<int, KOD_ADEDI + 1> kalan_{};  ///< copies left of each code number
  Kod okey_;

  bool al(int no) {
    if (kalan_[static_cast<size_t>(no)] == 0) return false;
    --kalan_[static_cast<size_t>(no)];
    return true;
  }

  /// The tile standing for code number no: now and then an okey; for the okey's own tile a
  /// false joker, or else a real okey; otherwise the tile itself.
  bool tas(int no, std::vector<Kod>& g) {
    const int okeyNo = kodunNo(okey_);
    if (yazi(12) && al(okeyNo)) {
      g.push_back(okey_);
      return true;
    }
    if (no == okeyNo) {
      if (al(SAHTE_NO))
        g.push_back(SAHTE_KODU);
      else if (al(okeyNo))
        g.push_back(okey_);
      else
        return false;
      return true;
    }
    if (!al(no)) return false;
    g.push_back(tasKodu(no));
    return true;
  }

  /// A run or a set of at most `bos` tiles that leaves no stretch of one or two.
  bool grup(int bos, std::vector<Kod>& g) {
    int boy = 0;
    do {
      boy = sayi(EN_KISA_GRUP, std::min(bos, yazi(10) ? EN_UZUN_KOSU : 6));
    } while (bos - boy == 1 || bos - boy == 2);
    const bool per = boy <= EN_BUYUK_PER && yazi(40);
    if (per) {
      std::array<int, RENK_ADEDI> renkler = {1, 2, 3, 4};
      std::shuffle(renkler.begin(), renkler.end(), rnd_);
      const int n = sayi(1, SAYI_ADEDI);
      for (int i = 0; i < boy; ++i)
        if (!tas(tasNo(renkler[static_cast<size_t>(i)], n), g)) return false;
      return true;
    }
    // A run over places 1..14, place 14 being the 1 after 13, read up or down.
    const int renk = sayi(1, RENK_ADEDI);
    const int bas = sayi(1, SAYI_ADEDI + 2 - boy);
    for (int i = 0; i < boy; ++i) {
      const int yer = bas + i;
      if (!tas(tasNo(renk, yer > SAYI_ADEDI ? 1 : yer), g)) return false;
    }
    if (yazi(50)) std::reverse(g.begin(), g.end());
    return true;
  }
};

std::string yazi(const std::array<Kod, RAF_YUVASI>& raf, int dusen) {
  std::string s;
  for (int i = 0; i < RAF_YUVASI; ++i) {
    if (i == RAF_YUVASI / 2) s += " |";
    const Kod& k = raf[static_cast<size_t>(i)];
    s += " " + (i == dusen ? "*" : std::string()) + (k.empty() ? "." : k.str());
  }
  return s;
}

TEST(InsanBitisOzelligi, EveryHandLaidOutGroupAfterGroupIsAccepted) {
  Uretici u(2027);
  int denenen = 0, bosluklu = 0, siraAsan = 0;
  for (int el = 0; el < 20000; ++el) {
    const Kod okey = tasKodu(u.sayi(1, TAS_CESIDI));
    std::vector<std::vector<Kod>> gruplar;
    Kod dusen;
    if (!u.el(okey, gruplar, dusen)) continue;
    // Groups in random order, with gaps between and inside them in every other hand.
    const bool bosluk = el % 2 == 1;
    std::array<Kod, RAF_YUVASI> raf{};
    int s = bosluk ? u.sayi(0, 2) : 0;
    bool sigdi = true;
    for (const auto& g : gruplar) {
      for (const Kod& k : g) {
        if (s >= RAF_YUVASI) sigdi = false;
        if (!sigdi) break;
        raf[static_cast<size_t>(s++)] = k;
        if (bosluk && u.yazi(8)) ++s;
      }
      if (bosluk && u.yazi(50)) s += u.sayi(1, 2);
    }
    if (!sigdi || s > RAF_YUVASI) continue;
    // The tile laid down goes to any empty slot.
    std::vector<int> bosYuvalar;
    for (int i = 0; i < RAF_YUVASI; ++i)
      if (raf[static_cast<size_t>(i)].empty()) bosYuvalar.push_back(i);
    const int d = bosYuvalar[static_cast<size_t>(u.sayi(0, static_cast<int>(bosYuvalar.size()) - 1))];
    raf[static_cast<size_t>(d)] = dusen;

    std::vector<std::string> kalan;
    bool ustte = false, altta = false;
    for (int i = 0; i < RAF_YUVASI; ++i)
      if (i != d && !raf[static_cast<size_t>(i)].empty()) {
        kalan.push_back(raf[static_cast<size_t>(i)].str());
        (i < RAF_YUVASI / 2 ? ustte : altta) = true;
      }
    SCOPED_TRACE("okey " + okey.str() + ":" + yazi(raf, d));
    ASSERT_TRUE(bitmisMi(kalan, okey.str(), false)) << "the generator laid out no finished hand";
    const InsanBitis b = insanbitis(raf, d, okey);
    ASSERT_TRUE(b.bitti);
    ++denenen;
    bosluklu += bosluk;
    siraAsan += ustte && altta;
  }
  EXPECT_GT(denenen, 15000);
  EXPECT_GT(bosluklu, 5000);
  EXPECT_GT(siraAsan, 2000) << "hands across the row break";
}

}  // namespace
}  // namespace kelvora::sim
