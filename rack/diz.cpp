// The rack's two arranging commands and its group marks. Seri Diz lays the tiles out so
// that as many as possible stand in real groups, found by an exact search over the hand;
// Çift Diz lays pairs one above the other where the seven-pairs finish reads them. Both
// only move tiles between slots.

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "rack/raf.h"
#include "rack/raf_ic.h"
#include "settings/ayar.h"
#include "table/grup.h"
#include "table/tas.h"

namespace kelvora {

using namespace raf;

namespace {

constexpr int SON_YER = SAYI_ADEDI + 1;  ///< the place of a 1 that follows 13 in a run
constexpr int8_t OKEY_UYE = 0;           ///< a group member that is the okey, wild

/// The hand as the search sees it: how many tiles of each face (1..52) are held, the
/// okeys apart; anything else stays loose as it is.
struct El {
  std::array<int8_t, TAS_CESIDI + 1> adet{};
  int okey = 0;
  std::vector<Kod> diger;  ///< codes that are no tile of this hand's faces
};

/// The face number of a held tile: its own number, the okey's for the false joker; 0 for the
/// okey itself and for a code that has no face.
int yuzNo(const Kod& kod, int okeyNo) {
  const int no = kodunNo(kod);
  if (no == SAHTE_NO) return okeyNo;
  return no == okeyNo ? 0 : no;
}

El eliOku(std::span<const Kod> taslar, const Kod& okeytas) {
  El e;
  const int okeyNo = kodunNo(okeytas) <= TAS_CESIDI ? kodunNo(okeytas) : 0;
  for (const Kod& k : taslar) {
    if (k.empty()) continue;
    if (okeyNo != 0 && k == okeytas) {
      ++e.okey;
      continue;
    }
    const int f = yuzNo(k, okeyNo);
    if (f >= 1 && f <= TAS_CESIDI)
      ++e.adet[static_cast<size_t>(f)];
    else
      e.diger.push_back(k);
  }
  return e;
}

/// A group found by the search: its members in the order they stand, faces or OKEY_UYE.
/// A run also keeps its places (1..14), so that a spare okey can lengthen it.
struct Grup {
  std::vector<int8_t> uyeler;
  bool kosu = false;
  int bas = 0, son = 0;  ///< a run's first and last place
};

int yerinSayisi(int yer) {
  return yer == SON_YER ? 1 : yer;
}

/// The exact search: every group a tile can stand in, for the first tile still held, and
/// that tile left loose. A held tile always takes its own place in a group before an okey
/// does: an okey can stand wherever the tile could, so no better answer is lost.
class Arama {
 public:
  explicit Arama(const El& e) : adet_(e.adet), okey_(e.okey) {
    for (const int8_t a : adet_) kalan_ += a;
  }

  /// The groups of the best layout, spare okeys already placed, and how many tiles they hold.
  int bul(std::vector<Grup>& gruplar) {
    ara();
    gruplar = enIyi_;
    return enIyiSayi_;
  }

 private:
  void ara() {
    // Even if every tile still held found a group, no better layout lies below.
    const int tavan = gruplanan_ + kalan_ + okey_;
    if (tavan < enIyiSayi_ || (tavan == enIyiSayi_ && enIyiUzun_)) return;
    int f = 1;
    while (f <= TAS_CESIDI && adet_[static_cast<size_t>(f)] == 0) ++f;
    if (f > TAS_CESIDI) return yaprak();
    kosular(f);
    perler(f);
    al(f, -1);
    ara();
    al(f, 1);
  }

  void al(int f, int fark) {
    adet_[static_cast<size_t>(f)] = static_cast<int8_t>(adet_[static_cast<size_t>(f)] + fark);
    kalan_ += fark;
  }

  /// Runs of f's colour through f's place (and, for a 1, through the place after 13).
  void kosular(int f) {
    const int renk = tasRengi(f), sayi = tasSayisi(f);
    for (const int yer : {sayi, sayi == 1 ? SON_YER : 0}) {
      if (yer == 0) continue;
      for (int boy = EN_KISA_GRUP; boy <= EN_UZUN_KOSU; ++boy)
        for (int bas = std::max(1, yer - boy + 1); bas <= yer && bas + boy - 1 <= SON_YER; ++bas)
          kosuDene(renk, bas, bas + boy - 1);
    }
  }

  void kosuDene(int renk, int bas, int son) {
    const auto yuzu = [&](int y) { return tasNo(renk, yerinSayisi(y)); };
    int gereken = 0;
    for (int y = bas; y <= son; ++y) gereken += adet_[static_cast<size_t>(yuzu(y))] == 0;
    if (gereken > okey_) return;
    Grup g{{}, true, bas, son};
    for (int y = bas; y <= son; ++y)
      g.uyeler.push_back(adet_[static_cast<size_t>(yuzu(y))] > 0 ? static_cast<int8_t>(yuzu(y)) : OKEY_UYE);
    dene(g, gereken);
  }

  /// Sets of f's number: f with held tiles of other colours, okeys for the colours missing.
  void perler(int f) {
    const int renk = tasRengi(f), sayi = tasSayisi(f);
    std::vector<int8_t> diger;
    for (int r = 1; r <= RENK_ADEDI; ++r)
      if (r != renk && adet_[static_cast<size_t>(tasNo(r, sayi))] > 0)
        diger.push_back(static_cast<int8_t>(tasNo(r, sayi)));
    const int n = static_cast<int>(diger.size());
    for (int boy = EN_KISA_GRUP; boy <= EN_BUYUK_PER; ++boy) {
      const int gercek = std::min(n, boy - 1);
      const int gereken = boy - 1 - gercek;
      if (gereken > okey_) continue;
      for (unsigned secim = 0; secim < (1u << n); ++secim) {
        if (std::popcount(secim) != gercek) continue;
        Grup g;
        g.uyeler.push_back(static_cast<int8_t>(f));
        for (int i = 0; i < n; ++i)
          if (secim & (1u << i)) g.uyeler.push_back(diger[static_cast<size_t>(i)]);
        g.uyeler.insert(g.uyeler.end(), static_cast<size_t>(gereken), OKEY_UYE);
        dene(g, gereken);
      }
    }
  }

  void dene(const Grup& g, int okeyler) {
    for (const int8_t u : g.uyeler)
      if (u != OKEY_UYE) al(u, -1);
    okey_ -= okeyler;
    gruplanan_ += static_cast<int>(g.uyeler.size());
    yol_.push_back(g);
    ara();
    yol_.pop_back();
    gruplanan_ -= static_cast<int>(g.uyeler.size());
    okey_ += okeyler;
    for (const int8_t u : g.uyeler)
      if (u != OKEY_UYE) al(u, 1);
  }

  /// Every tile is placed: the okeys left over lengthen the groups that have room.
  void yaprak() {
    std::vector<Grup> gruplar = yol_;
    int bos = okey_;
    for (Grup& g : gruplar)
      while (bos > 0 && uzat(g)) --bos;
    const int sayi = gruplanan_ + okey_ - bos;
    // Of two layouts that group as many tiles, one with a group that stays a group without
    // its last tile is better: fifteen tiles so grouped finish with that tile laid down.
    const bool uzun = std::any_of(gruplar.begin(), gruplar.end(),
                                  [](const Grup& g) { return g.uyeler.size() > EN_KISA_GRUP; });
    if (sayi < enIyiSayi_ || (sayi == enIyiSayi_ && (enIyiUzun_ || !uzun))) return;
    enIyiSayi_ = sayi;
    enIyiUzun_ = uzun;
    enIyi_ = std::move(gruplar);
  }

  /// One okey more at a group's end, where the group stays real. False when it is full.
  static bool uzat(Grup& g) {
    if (!g.kosu) {
      if (static_cast<int>(g.uyeler.size()) >= EN_BUYUK_PER) return false;
      g.uyeler.push_back(OKEY_UYE);
      return true;
    }
    if (g.son - g.bas + 1 >= EN_UZUN_KOSU) return false;
    if (g.son < SON_YER) {
      ++g.son;
      g.uyeler.push_back(OKEY_UYE);
    } else {
      --g.bas;
      g.uyeler.insert(g.uyeler.begin(), OKEY_UYE);
    }
    return true;
  }

  std::array<int8_t, TAS_CESIDI + 1> adet_;
  int okey_ = 0;
  int kalan_ = 0;      ///< tiles still held, the okeys apart
  int gruplanan_ = 0;  ///< tiles in the groups of the path, okeys included
  std::vector<Grup> yol_;
  std::vector<Grup> enIyi_;
  int enIyiSayi_ = -1;
  bool enIyiUzun_ = false;  ///< the best layout has a group of more than three
};

/// The order loose tiles stand in: by colour, then number; the false joker by its face,
/// the okey after them all, a code with no face last.
int siraAnahtari(const Kod& k, const Kod& okeytas) {
  const int okeyNo = kodunNo(okeytas) <= TAS_CESIDI ? kodunNo(okeytas) : 0;
  if (okeyNo != 0 && k == okeytas) return 4 * (TAS_CESIDI + 1);
  const int no = kodunNo(k);
  if (no == SAHTE_NO) return okeyNo != 0 ? 2 * okeyNo + 1 : 4 * (TAS_CESIDI + 1) + 1;
  return no >= 1 ? 2 * no : 4 * (TAS_CESIDI + 1) + 2;
}

void sirala(std::vector<Kod>& v, const Kod& okeytas) {
  std::stable_sort(v.begin(), v.end(), [&](const Kod& a, const Kod& b) {
    return siraAnahtari(a, okeytas) < siraAnahtari(b, okeytas);
  });
}

Kod uyeKodu(int8_t u, const Kod& okeytas) {
  if (u == OKEY_UYE) return okeytas;
  return u == kodunNo(okeytas) ? SAHTE_KODU : tasKodu(u);
}

/// The tiles of el that are in no group, sorted.
std::vector<Kod> gevsekler(El e, const std::vector<Grup>& gruplar, const Kod& okeytas) {
  for (const Grup& g : gruplar)
    for (const int8_t u : g.uyeler) {
      if (u == OKEY_UYE)
        --e.okey;
      else
        --e.adet[static_cast<size_t>(u)];
    }
  std::vector<Kod> v = e.diger;
  for (int f = 1; f <= TAS_CESIDI; ++f)
    v.insert(v.end(), static_cast<size_t>(e.adet[static_cast<size_t>(f)]),
             uyeKodu(static_cast<int8_t>(f), okeytas));
  v.insert(v.end(), static_cast<size_t>(e.okey), okeytas);
  sirala(v, okeytas);
  return v;
}

/// Groups one after another from slot 0, one empty slot between them where the row has
/// room (with `arali`), a group never across the row break; then the loose tiles, on a row
/// of their own when the top row has no room left for them.
std::optional<std::array<Kod, RAF_YUVASI>> yerlestir(const std::vector<std::vector<Kod>>& gruplar,
                                                     const std::vector<Kod>& gevsek, bool arali) {
  std::array<Kod, RAF_YUVASI> dizi{};
  int s = 0;  // the next free slot
  const auto boslukla = [&](int boy) {
    const int aralik = arali && s != siraBasi(s) ? 1 : 0;
    return s + aralik + boy - 1 <= siraSonu(s) ? s + aralik : -1;
  };
  for (const auto& g : gruplar) {
    const int boy = static_cast<int>(g.size());
    int bas = s < RAF_YUVASI ? boslukla(boy) : -1;
    if (bas < 0 && s < SIRA_YUVASI) {
      s = SIRA_YUVASI;
      bas = boslukla(boy);
    }
    if (bas < 0) return std::nullopt;
    for (int i = 0; i < boy; ++i) dizi[static_cast<size_t>(bas + i)] = g[static_cast<size_t>(i)];
    s = bas + boy;
  }
  const int gevsekSayisi = static_cast<int>(gevsek.size());
  if (arali && s != 0 && s != SIRA_YUVASI && gevsekSayisi > 0) ++s;
  // Loose tiles that would run over the row break start the bottom row instead.
  if (arali && s > 0 && s < SIRA_YUVASI && s + gevsekSayisi > SIRA_YUVASI && gevsekSayisi <= SIRA_YUVASI)
    s = SIRA_YUVASI;
  if (s + gevsekSayisi > RAF_YUVASI) return std::nullopt;
  for (const Kod& k : gevsek) dizi[static_cast<size_t>(s++)] = k;
  return dizi;
}

std::array<Kod, RAF_YUVASI> yerlestir(const std::vector<std::vector<Kod>>& gruplar,
                                      const std::vector<Kod>& gevsek) {
  if (auto r = yerlestir(gruplar, gevsek, true)) return *r;
  const auto r = yerlestir(gruplar, gevsek, false);
  assert(r && "fifteen tiles always fit two rows of fourteen");
  return *r;
}

struct SeriSonuc {
  std::vector<Grup> gruplar;
  int sayi = 0;
};

SeriSonuc seriAra(const El& e) {
  SeriSonuc s;
  Arama a(e);
  s.sayi = a.bul(s.gruplar);
  return s;
}

int tasAdedi(const El& e) {
  int n = e.okey + static_cast<int>(e.diger.size());
  for (const int8_t a : e.adet) n += a;
  return n;
}

std::vector<std::vector<Kod>> kodlari(const std::vector<Grup>& gruplar, const Kod& okeytas) {
  std::vector<std::vector<Kod>> v;
  for (const Grup& g : gruplar) {
    v.emplace_back();
    for (const int8_t u : g.uyeler) v.back().push_back(uyeKodu(u, okeytas));
  }
  return v;
}

}  // namespace

// seriDizilis: the layout of Seri Diz. With fifteen tiles a finished hand is laid out so
// that it finishes with its last tile laid down.
std::array<Kod, RAF_YUVASI> seriDizilis(std::span<const Kod> taslar, const Kod& okeytas) {
  const El e = eliOku(taslar, okeytas);
  SeriSonuc s = seriAra(e);
  const int n = tasAdedi(e);
  if (n == ONBESINCI && s.sayi == n) {
    // Every tile grouped: a group that stays a group without its last tile goes last.
    const auto uzun = std::find_if(s.gruplar.rbegin(), s.gruplar.rend(),
                                   [](const Grup& g) { return g.uyeler.size() > EN_KISA_GRUP; });
    if (uzun != s.gruplar.rend()) {
      std::rotate(uzun.base() - 1, uzun.base(), s.gruplar.end());
    } else {
      // Five groups of three: a finish, when the hand has one, leaves its tile out.
      for (int f = 0; f <= TAS_CESIDI; ++f) {
        El eksik = e;
        if (f == 0 ? eksik.okey == 0 : eksik.adet[static_cast<size_t>(f)] == 0) continue;
        if (f == 0)
          --eksik.okey;
        else
          --eksik.adet[static_cast<size_t>(f)];
        const SeriSonuc b = seriAra(eksik);
        if (b.sayi != n - 1) continue;
        std::vector<Kod> gevsek = gevsekler(eksik, b.gruplar, okeytas);
        gevsek.push_back(uyeKodu(static_cast<int8_t>(f), okeytas));
        return yerlestir(kodlari(b.gruplar, okeytas), gevsek);
      }
    }
  }
  return yerlestir(kodlari(s.gruplar, okeytas), gevsekler(e, s.gruplar, okeytas));
}

// ciftDizilis: the layout of Çift Diz. Equal tiles pair first; an okey then completes a
// single while fewer than seven pairs stand; okeys left over pair with each other.
std::array<Kod, RAF_YUVASI> ciftDizilis(std::span<const Kod> taslar, const Kod& okeytas) {
  const int okeyNo = kodunNo(okeytas) <= TAS_CESIDI ? kodunNo(okeytas) : 0;
  std::vector<Kod> tekler, okeyler;
  for (const Kod& k : taslar)
    if (!k.empty()) (okeyNo != 0 && k == okeytas ? okeyler : tekler).push_back(k);
  sirala(tekler, okeytas);
  std::vector<std::array<Kod, 2>> ciftler;
  std::vector<Kod> kalan;
  for (size_t i = 0; i < tekler.size(); ++i) {
    if (i + 1 < tekler.size() && tekler[i] == tekler[i + 1]) {
      ciftler.push_back({tekler[i], tekler[i + 1]});
      ++i;
    } else {
      kalan.push_back(tekler[i]);
    }
  }
  std::vector<Kod> artan;
  for (const Kod& k : kalan) {
    if (!okeyler.empty() && static_cast<int>(ciftler.size()) < CIFT_SUTUNU) {
      ciftler.push_back({k, okeyler.back()});
      okeyler.pop_back();
    } else {
      artan.push_back(k);
    }
  }
  while (okeyler.size() >= 2 && static_cast<int>(ciftler.size()) < CIFT_SUTUNU) {
    ciftler.push_back({okeyler[okeyler.size() - 2], okeyler.back()});
    okeyler.resize(okeyler.size() - 2);
  }
  artan.insert(artan.end(), okeyler.begin(), okeyler.end());
  std::array<Kod, RAF_YUVASI> dizi{};
  const int P = static_cast<int>(ciftler.size());
  for (int k = 0; k < P; ++k) {
    dizi[static_cast<size_t>(k)] = ciftler[static_cast<size_t>(k)][0];
    dizi[static_cast<size_t>(k + SIRA_YUVASI)] = ciftler[static_cast<size_t>(k)][1];
  }
  // The rest after the pairs, one column apart, along the top row and then the bottom one.
  const int ilk = P == 0 ? 0 : P + 1;
  std::vector<int> yerler;
  for (const int sira : {0, SIRA_YUVASI})
    for (int k = ilk; k < SIRA_YUVASI; ++k) yerler.push_back(sira + k);
  assert(artan.size() <= yerler.size());
  for (size_t i = 0; i < artan.size(); ++i) dizi[static_cast<size_t>(yerler[i])] = artan[i];
  return dizi;
}

std::vector<RafGrubu> rafGruplari(const std::array<Kod, RAF_YUVASI>& raf, const Kod& okeytas) {
  const int okeyNo = kodunNo(okeytas) <= TAS_CESIDI ? kodunNo(okeytas) : 0;
  std::vector<RafGrubu> v;
  for (const int sira : {0, SIRA_YUVASI}) {
    for (int s = sira; s < sira + SIRA_YUVASI;) {
      if (raf[static_cast<size_t>(s)].empty()) {
        ++s;
        continue;
      }
      int son = s;  // one past the block of tiles standing side by side
      std::array<int8_t, SIRA_YUVASI> no{};
      while (son < sira + SIRA_YUVASI && !raf[static_cast<size_t>(son)].empty()) {
        no[static_cast<size_t>(son - s)] = static_cast<int8_t>(kodunNo(raf[static_cast<size_t>(son)]));
        ++son;
      }
      // The most tiles the block's stretches cover, from each place to the block's end;
      // a stretch from a place is taken as long as it can be for the same cover.
      const int n = son - s;
      std::array<int, SIRA_YUVASI + 1> enCok{};
      std::array<int, SIRA_YUVASI + 1> boyu{};
      for (int i = n - 1; i >= 0; --i) {
        enCok[static_cast<size_t>(i)] = enCok[static_cast<size_t>(i + 1)];
        for (int boy = EN_KISA_GRUP; i + boy <= n && boy <= EN_UZUN_KOSU; ++boy) {
          if (!gercekGrup(std::span<const int8_t>(no.data() + i, static_cast<size_t>(boy)), okeyNo)) continue;
          const int kapsar = boy + enCok[static_cast<size_t>(i + boy)];
          if (kapsar >= enCok[static_cast<size_t>(i)]) {
            enCok[static_cast<size_t>(i)] = kapsar;
            boyu[static_cast<size_t>(i)] = boy;
          }
        }
      }
      for (int i = 0; i < n;) {
        const int boy = boyu[static_cast<size_t>(i)];
        if (boy > 0 && boy + enCok[static_cast<size_t>(i + boy)] == enCok[static_cast<size_t>(i)]) {
          v.push_back({s + i, boy});
          i += boy;
        } else {
          ++i;
        }
      }
      s = son;
    }
  }
  return v;
}

bool dizilebilir(const Masa& m) {
  return m.oyunda;
}

namespace {

/// Moves the rack's tiles to the layout `yeni` (the same tiles): each tile goes to the
/// first free place of its code, in slot order, and the highlight and the selected slot
/// follow their tile. One that was on an empty slot goes to a slot that is empty after.
void diz(Masa& m, const std::array<Kod, RAF_YUVASI>& yeni, const std::array<Kod, RAF_YUVASI>& eski) {
  std::array<int, RAF_YUVASI> nereye{};
  std::array<bool, RAF_YUVASI> dolu{};
  for (int s = 0; s < RAF_YUVASI; ++s) {
    nereye[static_cast<size_t>(s)] = -1;
    if (eski[static_cast<size_t>(s)].empty()) continue;
    for (int t = 0; t < RAF_YUVASI; ++t) {
      if (dolu[static_cast<size_t>(t)] || yeni[static_cast<size_t>(t)] != eski[static_cast<size_t>(s)])
        continue;
      dolu[static_cast<size_t>(t)] = true;
      nereye[static_cast<size_t>(s)] = t;
      break;
    }
    assert(nereye[static_cast<size_t>(s)] >= 0 && "a layout holds the rack's own tiles");
  }
  const auto izle = [&](int s) {
    if (nereye[static_cast<size_t>(s)] >= 0) return nereye[static_cast<size_t>(s)];
    if (!dolu[static_cast<size_t>(s)]) return s;
    int t = 0;
    while (dolu[static_cast<size_t>(t)]) ++t;
    return t;
  };
  const int isikli = seciliyuva(m);
  const int isikYeni = isikli < 0 ? -1 : izle(isikli);
  m.secili = izle(m.secili);
  std::array<TasGorunum, RAF_YUVASI> yeniRaf = m.kendi;
  for (auto& v : yeniRaf) bosalt(v);
  for (int s = 0; s < RAF_YUVASI; ++s) {
    const int t = nereye[static_cast<size_t>(s)];
    if (t < 0) continue;
    yeniRaf[static_cast<size_t>(t)].yazi = m.kendi[static_cast<size_t>(s)].yazi;
    yeniRaf[static_cast<size_t>(t)].onrenk = m.kendi[static_cast<size_t>(s)].onrenk;
  }
  for (int s = 0; s < RAF_YUVASI; ++s) {
    TasGorunum& v = yeniRaf[static_cast<size_t>(s)];
    v.arkarenk = m.kendi[static_cast<size_t>(s)].arkarenk;
    if (v.arkarenk == SECIM_RENGI) v.arkarenk = m.renkler[ARTALAN_RENGI];
  }
  if (isikYeni >= 0) yeniRaf[static_cast<size_t>(isikYeni)].arkarenk = SECIM_RENGI;
  m.kendi = yeniRaf;
}

std::array<Kod, RAF_YUVASI> rafKodlari(const Masa& m) {
  std::array<Kod, RAF_YUVASI> kodlar{};
  for (int s = 0; s < RAF_YUVASI; ++s)
    kodlar[static_cast<size_t>(s)] = gosterilen(m, m.kendi[static_cast<size_t>(s)]);
  return kodlar;
}

}  // namespace

void seriDiz(Masa& m) {
  if (!dizilebilir(m)) return;
  const auto eski = rafKodlari(m);
  diz(m, seriDizilis(eski, m.okeytas), eski);
}

void ciftDiz(Masa& m) {
  if (!dizilebilir(m)) return;
  const auto eski = rafKodlari(m);
  diz(m, ciftDizilis(eski, m.okeytas), eski);
}

}  // namespace kelvora
