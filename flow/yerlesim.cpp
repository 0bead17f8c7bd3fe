// The layout search for seat 4's finish: the analysis's groups, put one after another in
// an order in which the human's greedy reading finds exactly those groups.

#include "flow/yerlesim.h"

#include "rack/raf.h"
#include "scoring/puan.h"
#include "table/tas.h"

namespace kelvora {

namespace {

constexpr int GRUP_SINIRI = 5;      ///< fifteen tiles make at most five groups of three
constexpr int DENEME_SINIRI = 512;  ///< full layouts tried per dropped tile before giving up

struct Grup {
  std::array<Kod, RAF_YUVASI> t{};
  int n = 0;
  bool kosu = false;  ///< a run may be laid down both ways; a set in any rotation
  void ekle(const Kod& k) { t[n++] = k; }
  void sil(int i) {
    for (int j = i; j + 1 < n; ++j) t[j] = t[j + 1];
    t[--n].clear();
  }
};

struct Eller {
  std::array<Grup, GRUP_SINIRI> grup{};
  int grupSayisi = 0;
  std::array<Kod, RAF_YUVASI> bos{};  ///< loose tiles
  int bosSayisi = 0;
  int okey = 0;
};

/// The code of colour col, number n as the hand holds it: the okey's face is a false joker,
/// since the real okeys are counted apart.
Kod tasKod(int col, int n, const Kod& okeytas) {
  const Kod k = kodYap(col, n);
  return k == okeytas ? SAHTE_KODU : k;
}

Eller gruplar(const std::array<Kod, 16>& el, const Kod& okeytas) {
  const Cozumleme c = elcozumle(el, okeytas);
  Eller e;
  e.okey = c.okey;
  for (int col = 1; col <= RENK_ADEDI; ++col)
    for (int r = 1; r <= c.kosuSayisi[col] && e.grupSayisi < GRUP_SINIRI; ++r) {
      Grup& g = e.grup[e.grupSayisi++];
      g.kosu = true;
      for (int p = 1; p <= c.kosular[col][r].uzunluk; ++p)
        g.ekle(tasKod(col, c.kosular[col][r].sayi(p), okeytas));
    }
  for (int n = 1; n <= SAYI_ADEDI; ++n)
    if (c.perler[n].n >= KISA_KOSU && e.grupSayisi < GRUP_SINIRI) {
      Grup& g = e.grup[e.grupSayisi++];
      for (int i = 0; i < c.perler[n].n; ++i) g.ekle(tasKod(c.perler[n].rakam(i), n, okeytas));
    }
  for (int col = 1; col <= RENK_ADEDI; ++col)
    for (int i = 1; i <= c.bostakiUzunlugu[col]; ++i)
      if (c.bostaki[col][i] != 0 && e.bosSayisi < RAF_YUVASI)
        e.bos[e.bosSayisi++] = tasKod(col, c.bostaki[col][i], okeytas);
  return e;
}

/// The searcher: groups fixed, it tries orders, directions and rotations.
class Arama {
 public:
  Arama(const Eller& e, const Kod& okeytas, const Kod& dusen, Bitis bitis)
      : e_(e), okeytas_(okeytas), dusen_(dusen), bitis_(bitis) {}

  std::optional<Yerlesim> bul() {
    // A false joker at a run's end makes the human's check read the run as a set, in
    // either direction; only an okey after it (a trailing okey is left out) can save it.
    for (int i = 0; i < e_.grupSayisi; ++i) {
      const Grup& g = e_.grup[i];
      if (g.kosu && !okey(g.t[g.n - 1]) && (g.t[0] == SAHTE_KODU || g.t[g.n - 1] == SAHTE_KODU))
        return std::nullopt;
    }
    kullanildi_ = 0;
    n_ = 0;
    deneme_ = 0;
    if (!dfs(-1)) return std::nullopt;
    raf_[DUSEN_YUVA] = dusen_;
    return raf_;
  }

 private:
  const Eller& e_;
  const Kod& okeytas_;
  Kod dusen_;
  Bitis bitis_;
  Yerlesim raf_{};
  int n_ = 0;                ///< slots filled
  unsigned kullanildi_ = 0;  ///< groups placed, as bits
  int deneme_ = 0;

  Kod yuzu(const Kod& k) const { return yuz(k, okeytas_); }
  bool okey(const Kod& k) const { return k == okeytas_; }

  /// Would the human's reading of the group starting at `bas` take tile t as well?
  bool devamEder(int bas, const Kod& t) const {
    if (okey(t)) return true;
    const Kod y0 = yuzu(raf_[bas]);
    const Kod y1 = yuzu(raf_[bas + 1]), y2 = yuzu(raf_[bas + 2]);
    const bool kosuOkunur =
        (y1[0] == y0[0] || okey(raf_[bas + 1])) && (y2[0] == y0[0] || okey(raf_[bas + 2]));
    const Kod yt = yuzu(t);
    return kosuOkunur ? yt[0] == y0[0] : tasSayisi(kodNo(yt)) == tasSayisi(kodNo(y0));
  }

  bool kabul() {
    ++deneme_;
    Yerlesim r = raf_;
    r[DUSEN_YUVA] = dusen_;
    // Seven pairs pay 8 for a tile and 16 for the okey dropped, so the amount alone tells
    // groups from pairs.
    const InsanBitis b = insanbitis(r, DUSEN_YUVA, okeytas_);
    return b.bitti && b.miktar == (bitis_ == Bitis::Okey ? OKEY_BITIS_PUANI : BITIS_PUANI);
  }

  /// Places the remaining groups after the group that starts at slot `onceki` (-1: none).
  bool dfs(int onceki) {
    if (deneme_ >= DENEME_SINIRI) return false;
    if (kullanildi_ == (1u << e_.grupSayisi) - 1) return kabul();
    for (int i = 0; i < e_.grupSayisi; ++i) {
      if (kullanildi_ & (1u << i)) continue;
      const Grup& g = e_.grup[i];
      const int cesit = g.kosu ? 2 : g.n;
      for (int v = 0; v < cesit; ++v) {
        const int bas = n_;
        for (int j = 0; j < g.n; ++j) raf_[n_++] = g.kosu ? g.t[v ? g.n - 1 - j : j] : g.t[(v + j) % g.n];
        // An okey at the head counts with its own face: a second okey never leads.
        const bool sinir = !okey(raf_[bas]) && (onceki < 0 || !devamEder(onceki, raf_[bas]));
        kullanildi_ |= 1u << i;
        if (sinir && dfs(bas)) return true;
        kullanildi_ &= ~(1u << i);
        while (n_ > bas) raf_[--n_].clear();
      }
    }
    return false;
  }
};

std::optional<Yerlesim> ara(Eller e, const Kod& okeytas, const Kod& dusen, Bitis bitis) {
  return Arama(e, okeytas, dusen, bitis).bul();
}

/// The okey finish: one okey is dropped; a second one joins some group, never as its head.
/// In a set it stands second, where the set's own tiles stay first and last; in a run it
/// can only trail (a trailing okey is left out), so it goes to either end and the run is
/// read the way that puts it last.
std::optional<Yerlesim> okeyBitisi(const Eller& e, const Kod& okeytas) {
  if (e.okey == 1) return ara(e, okeytas, okeytas, Bitis::Okey);
  for (int i = 0; i < e.grupSayisi; ++i) {
    const Grup& g = e.grup[i];
    for (const int p : g.kosu ? std::array<int, 2>{0, g.n} : std::array<int, 2>{1, 1}) {
      Eller d = e;
      Grup& h = d.grup[i];
      for (int j = h.n; j > p; --j) h.t[j] = h.t[j - 1];
      h.t[p] = okeytas;
      ++h.n;
      if (auto y = ara(d, okeytas, okeytas, Bitis::Okey)) return y;
      if (!g.kosu) break;
    }
  }
  return std::nullopt;
}

/// The normal finish: the loose tile is dropped, or with none an end of a long run or a
/// tile of a set of four.
std::optional<Yerlesim> normalBitis(const Eller& e, const Kod& okeytas) {
  if (e.bosSayisi == 1) return ara(e, okeytas, e.bos[0], Bitis::Normal);
  for (int i = 0; i < e.grupSayisi; ++i) {
    const Grup& g = e.grup[i];
    if (g.n <= KISA_KOSU) continue;
    for (int j = 0; j < g.n; ++j) {
      if (g.kosu && j != 0 && j != g.n - 1) continue;
      Eller d = e;
      d.grup[i].sil(j);
      if (auto y = ara(d, okeytas, g.t[j], Bitis::Normal)) return y;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Yerlesim> bitisYerlesimi(const std::array<Kod, 16>& el, const Kod& okeytas, Bitis bitis) {
  const Eller e = gruplar(el, okeytas);
  int tas = e.okey + e.bosSayisi;
  for (int i = 0; i < e.grupSayisi; ++i) tas += e.grup[i].n;
  if (tas != EL_ADEDI) return std::nullopt;
  if (bitis == Bitis::Okey && e.okey >= 1 && e.okey <= 2 && e.bosSayisi == 0) return okeyBitisi(e, okeytas);
  if (bitis == Bitis::Normal && e.okey == 0 && e.bosSayisi <= 1) return normalBitis(e, okeytas);
  return std::nullopt;
}

std::optional<std::pair<Yerlesim, int>> ustaYerlesimi(const UstaKarari& k, const Kod& okeytas) {
  Yerlesim raf{};
  int dusen = DUSEN_YUVA;
  if (k.cift) {
    dusen = CIFT_DUSEN_YUVA;
    for (int i = 0; i < EL_TASI / 2; ++i) {
      raf[static_cast<size_t>(i)] = k.el[static_cast<size_t>(2 * i + 1)];
      raf[static_cast<size_t>(i + EL_TASI)] = k.el[static_cast<size_t>(2 * i + 2)];
    }
  } else {
    for (int i = 0; i < EL_TASI; ++i) raf[static_cast<size_t>(i)] = k.el[static_cast<size_t>(i + 1)];
  }
  raf[static_cast<size_t>(dusen)] = k.el[ONBESINCI];
  if (!insanbitis(raf, dusen, okeytas).bitti) return std::nullopt;
  return std::pair{raf, dusen};
}

}  // namespace kelvora
