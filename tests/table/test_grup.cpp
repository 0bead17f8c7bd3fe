// The group rule on stretches of tiles, and the cut of a list into groups.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "table/grup.h"
#include "table/tas.h"

namespace kelvora {
namespace {

std::vector<int8_t> numaralar(const std::string& metin) {
  std::istringstream in(metin);
  std::vector<int8_t> v;
  for (std::string k; in >> k;) v.push_back(static_cast<int8_t>(kodNo(k)));
  return v;
}

struct Durum {
  const char* taslar;
  bool grup;
};

// The okey is r5 throughout, so "S" stands for r5 and never for anything else.
constexpr const char* OKEY = "r5";

const Durum GRUPLAR[] = {
    // runs, both ways, and the 1 at either end of 13
    {"b3 b4 b5", true},
    {"b9 b8 b7", true},
    {"r12 r13 r1", true},
    {"r1 r13 r12", true},
    {"b11 b12 b13 b1", true},
    {"y1 y2 y3", true},
    {"y3 y2 y1", true},
    {"g13 g1 g2", false},
    {"g2 g1 g13", false},
    {"b13 b1 b2 b3", false},
    {"g1 g2 g3 g4 g5 g6 g7 g8 g9 g10 g11 g12 g13", true},
    {"g2 g3 g4 g5 g6 g7 g8 g9 g10 g11 g12 g13 g1", true},
    {"g1 g2 g3 g4 g5 g6 g7 g8 g9 g10 g11 g12 g13 g1", false},
    {"b3 b4 b4", false},
    {"b3 b5 b6", false},
    {"b3 b4 y5", false},
    {"b1 b2", false},
    // the okey stands for whatever its place needs
    {"b3 r5 b5", true},
    {"b3 b4 r5", true},
    {"r5 b3 b4", true},
    {"r5 b6 b7", true},
    {"r12 r13 r5", true},
    {"r5 r13 r1", true},
    {"b1 b2 r5 r5", true},
    {"b13 r5 b2", false},
    {"b2 b1 r5", false},  // below the 1 only a 13 could stand, and a 2 stands above it
    // the false joker is r5 itself
    {"r4 S r6", true},
    {"S r6 r7", true},
    {"r3 r4 S", true},
    {"b4 S b6", false},
    {"S y5 b5", true},
    {"S r5 r5", true},  // with the two okeys any run or set
    // sets
    {"g7 b7 y7 r7", true},
    {"r7 r5 y7", true},
    {"b6 r6 y6", true},
    {"r6 b6 b6", false},
    {"y6 b6 y6", false},
    {"g7 r7 y7 b7 r7", false},
    {"b6 b6 r5", false},
    {"S r6 b6", false},
    {"S b5 r5", true},  // S is r5; the okey is the missing colour
    {"S b5 S", false},  // two red 5s
    // no tile
    {"b3 b4 x5", false},
    {"b3 . b5", false},
};

TEST(GercekGrup, RunsAndSetsInTheOrderTheyStand) {
  const int okey = kodNo(OKEY);
  for (const auto& d : GRUPLAR) {
    SCOPED_TRACE(d.taslar);
    EXPECT_EQ(gercekGrup(numaralar(d.taslar), okey), d.grup);
  }
}

// The false joker is the okey's own tile, whichever that is; without an okey it is no tile.
TEST(GercekGrup, TheFalseJokerFollowsTheOkey) {
  EXPECT_TRUE(gercekGrup(numaralar("b3 b4 S"), kodNo("b5")));
  EXPECT_FALSE(gercekGrup(numaralar("b3 b4 S"), kodNo("b6")));
  EXPECT_TRUE(gercekGrup(numaralar("S b3 b4"), kodNo("b2")));
  EXPECT_FALSE(gercekGrup(numaralar("b3 b4 S"), kodNo("b2"))) << "3 4 2 is read as it stands";
  EXPECT_FALSE(gercekGrup(numaralar("b3 b4 S"), 0)) << "no okey: the false joker has no face";
}

const Durum LISTELER[] = {
    {"", true},
    {"b1 b2 b3 b7 b8 b9", true},
    {"b1 b2 b3 b4 b9 r9 y9", true},
    {"b1 b2 b3 b4 b5 b6", true},
    {"b3 b4 r5 r7 y7 g7", true},
    {"y6 y7 y8 r6 b6 g6", true},
    {"r1 r2 r3 r4 r5 r6 r7 r8 r9 r10 r11 r12 r13 r5", true},  // r1 r2 r3 and r4 .. r13 then the okey as 1
    {"r1 r13 r12 r11 r10 r9 r8 r7 r6 r5 r4 r3 r2 r1", true},  // 1 13 .. 8 and 7 .. 1
    {"b1 b2 b3 b4 b5 b6 b7 b8 b9 b10 b11 b12 b13 b1", true},  // 1 2 3 and 4 .. 13 1
    {"g7 r7 y7 b7 r7 b1 b2 b3", false},
    {"b1 b2 b3 b4 b5", true},
    {"b1 b2 b3 b4 b9 r9", false},
    {"b1 b2", false},
    {"b1 b2 b3 b1 b2", false},
    {"g13 g1 g2 b7 y7 r7", false},
};

TEST(GruplaraKesilir, CutsAListIntoConsecutiveGroups) {
  const int okey = kodNo(OKEY);
  for (const auto& d : LISTELER) {
    SCOPED_TRACE(d.taslar);
    EXPECT_EQ(gruplaraKesilir(numaralar(d.taslar), okey), d.grup);
  }
}

TEST(GruplaraKesilir, RefusesAListLongerThanItCuts) {
  std::vector<int8_t> uzun;
  for (int i = 0; i < EN_UZUN_LISTE / EN_KISA_GRUP + 1; ++i)
    for (const char* k : {"b1", "b2", "b3"}) uzun.push_back(static_cast<int8_t>(kodNo(k)));
  ASSERT_GT(uzun.size(), static_cast<size_t>(EN_UZUN_LISTE));
  EXPECT_FALSE(gruplaraKesilir(uzun, kodNo(OKEY)));
  uzun.resize(EN_UZUN_LISTE / EN_KISA_GRUP * EN_KISA_GRUP);
  EXPECT_TRUE(gruplaraKesilir(uzun, kodNo(OKEY)));
}

// The rule written plainly, to check the fast code against on many lists.
namespace duz {

/// yuz: the face a tile number shows with the okey okeyNo: its own, or the okey's for the false
/// joker; 0 for no tile. `joker` says the tile is wild.
int yuz(int no, int okeyNo, bool& joker) {
  const bool okeyVar = okeyNo >= 1 && okeyNo <= TAS_CESIDI;
  joker = okeyVar && no == okeyNo;
  if (no == SAHTE_NO) return okeyVar ? okeyNo : 0;
  return no >= 1 && no <= TAS_CESIDI ? no : 0;
}

/// per: whether t is a set: three or four tiles, the wild ones aside all of one number
/// and each of another colour.
bool per(const std::vector<int8_t>& t, int okeyNo) {
  if (t.size() < 3 || t.size() > 4) return false;
  int sayi = 0;
  std::array<bool, RENK_ADEDI + 1> renkVar{};
  for (const int8_t no : t) {
    bool joker = false;
    const int y = yuz(no, okeyNo, joker);
    if (joker) continue;
    if (y == 0) return false;
    if (sayi != 0 && tasSayisi(y) != sayi) return false;
    sayi = tasSayisi(y);
    if (renkVar[static_cast<size_t>(tasRengi(y))]) return false;
    renkVar[static_cast<size_t>(tasRengi(y))] = true;
  }
  return true;
}

/// kosu: whether t is a run. A run is its first tile's place (1..14, 14 being the 1 after
/// 13) and a direction: try them all.
bool kosu(const std::vector<int8_t>& t, int okeyNo) {
  const int n = static_cast<int>(t.size());
  if (n < 3 || n > 13) return false;
  for (int bas = 1; bas <= 14; ++bas)
    for (const int yon : {1, -1}) {
      bool olur = true;
      int renk = 0;
      for (int i = 0; i < n && olur; ++i) {
        const int yer = bas + yon * i;
        bool joker = false;
        const int y = yuz(t[static_cast<size_t>(i)], okeyNo, joker);
        if (yer < 1 || yer > 14)
          olur = false;
        else if (joker)
          continue;
        else if (y == 0 || (renk != 0 && tasRengi(y) != renk))
          olur = false;
        else if (tasSayisi(y) != (yer == 14 ? 1 : yer))
          olur = false;
        else
          renk = tasRengi(y);
      }
      if (olur) return true;
    }
  return false;
}

/// grup: a set or a run.
bool grup(const std::vector<int8_t>& t, int okeyNo) {
  return per(t, okeyNo) || kosu(t, okeyNo);
}

/// kesilir: whether t from bas cuts into groups: some stretch from bas is a group
/// (gercekGrup) and the rest cuts the same way.
bool kesilir(const std::vector<int8_t>& t, size_t bas, int okeyNo) {
  if (bas == t.size()) return true;
  for (size_t son = bas + 1; son <= t.size(); ++son) {
    const std::vector<int8_t> parca(t.begin() + static_cast<std::ptrdiff_t>(bas),
                                    t.begin() + static_cast<std::ptrdiff_t>(son));
    if (gercekGrup(parca, okeyNo) && kesilir(t, son, okeyNo)) return true;
  }
  return false;
}

}  // namespace duz

/// Lists of tile numbers: random racks drawn from a hand's set of 106 tiles (two of each
/// code), and lists laid out as groups, some of them then spoilt by one change.
class Listeler {
 public:
  explicit Listeler(uint32_t tohum) : rnd_(tohum) {}

  /// sayi: a number from a to b.
  int sayi(int a, int b) { return std::uniform_int_distribution<int>(a, b)(rnd_); }

  /// rastgele: boy tiles drawn at random.
  std::vector<int8_t> rastgele(int boy) {
    std::vector<int8_t> deste;
    for (int no = 1; no <= KOD_ADEDI; ++no) deste.insert(deste.end(), 2, static_cast<int8_t>(no));
    std::shuffle(deste.begin(), deste.end(), rnd_);
    deste.resize(static_cast<size_t>(boy));
    return deste;
  }

  /// gruplu: runs and sets one after another up to boy tiles, a tile now and then the okey or,
  /// for the okey's own face, the false joker; then perhaps one tile changed, two swapped
  /// or one taken out.
  std::vector<int8_t> gruplu(int boy, int okeyNo) {
    std::vector<int8_t> v;
    while (static_cast<int>(v.size()) < boy) {
      const int g = sayi(3, sayi(0, 9) == 0 ? 13 : 5);
      if (g <= 4 && sayi(0, 1) == 0) {
        std::array<int, RENK_ADEDI> renkler = {1, 2, 3, 4};
        std::shuffle(renkler.begin(), renkler.end(), rnd_);
        const int n = sayi(1, SAYI_ADEDI);
        for (int i = 0; i < g; ++i) v.push_back(tas(tasNo(renkler[static_cast<size_t>(i)], n), okeyNo));
      } else {
        const int renk = sayi(1, RENK_ADEDI), bas = sayi(1, SAYI_ADEDI + 2 - g);
        std::vector<int8_t> k;
        for (int i = 0; i < g; ++i) k.push_back(tas(tasNo(renk, bas + i > SAYI_ADEDI ? 1 : bas + i), okeyNo));
        if (sayi(0, 1) == 0) std::reverse(k.begin(), k.end());
        v.insert(v.end(), k.begin(), k.end());
      }
    }
    v.resize(static_cast<size_t>(boy));
    const size_t i = static_cast<size_t>(sayi(0, boy - 1));
    switch (sayi(0, 3)) {
      case 0:
        v[i] = static_cast<int8_t>(sayi(1, KOD_ADEDI));
        break;
      case 1:
        std::swap(v[i], v[static_cast<size_t>(sayi(0, boy - 1))]);
        break;
      case 2:
        v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
        break;
      default:
        break;  // left as laid out
    }
    return v;
  }

 private:
  std::mt19937 rnd_;

  /// tas: tile no, or now and then the okey, or the false joker in the okey's own place.
  int8_t tas(int no, int okeyNo) {
    if (sayi(0, 9) == 0) return static_cast<int8_t>(okeyNo);
    return static_cast<int8_t>(no == okeyNo && sayi(0, 1) == 0 ? SAHTE_NO : no);
  }
};

/// yazi: the list as codes, for a failure's message.
std::string yazi(const std::vector<int8_t>& v, int okeyNo) {
  std::string s = "okey " + tasKodu(okeyNo).str() + ":";
  for (const int8_t no : v) s += " " + (no >= 1 && no <= KOD_ADEDI ? tasKodu(no).str() : std::to_string(no));
  return s;
}

TEST(GercekGrup, AgreesWithThePlainRule) {
  Listeler l(17);
  int grup = 0;
  for (int k = 0; k < 200000; ++k) {
    const int okeyNo = l.sayi(1, TAS_CESIDI);
    const int boy = l.sayi(1, 15);
    std::vector<int8_t> v = k % 3 == 0 ? l.rastgele(boy) : l.gruplu(boy, okeyNo);
    if (k % 97 == 0 && !v.empty())  // a number no tile has, now and then
      v[static_cast<size_t>(l.sayi(0, static_cast<int>(v.size()) - 1))] =
          static_cast<int8_t>(k % 2 == 0 ? 0 : 60);
    const bool beklenen = duz::grup(v, okeyNo);
    ASSERT_EQ(gercekGrup(v, okeyNo), beklenen) << yazi(v, okeyNo);
    grup += beklenen;
  }
  EXPECT_GT(grup, 8000);
}

TEST(GruplaraKesilir, AgreesWithThePlainCutOnRacksAndLayouts) {
  Listeler l(2027);
  int kesilen = 0, kesilmeyen = 0;
  for (int k = 0; k < 60000; ++k) {
    const int okeyNo = l.sayi(1, TAS_CESIDI);
    const int boy = k % 5 == 0 ? l.sayi(0, 20) : 14;
    const std::vector<int8_t> v = k % 4 == 0 ? l.rastgele(boy) : l.gruplu(std::max(boy, 1), okeyNo);
    const bool beklenen = duz::kesilir(v, 0, okeyNo);
    ASSERT_EQ(gruplaraKesilir(v, okeyNo), beklenen) << yazi(v, okeyNo);
    (beklenen ? kesilen : kesilmeyen) += 1;
  }
  EXPECT_GT(kesilen, 10000);
  EXPECT_GT(kesilmeyen, 10000);
}

}  // namespace
}  // namespace kelvora
