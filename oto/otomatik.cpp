// The computer rules on seat 4, one human action a call. The order of the calls into the
// game is the simulator's, so a seed plays the same game at full speed and in the window.

#include "oto/otomatik.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "computer/usta.h"
#include "flow/akis.h"
#include "oto/yerlesim.h"
#include "rack/raf.h"
#include "scoring/puan.h"
#include "table/tas.h"

namespace kelvora {

namespace {

/// Drags a layout may take: every tile straight to its slot, or parked once on the way.
constexpr int SURUKLEME_SINIRI = 2 * RAF_YUVASI + 1;

}  // namespace

void Otomatik::hata(const std::string& ne) const {
  throw OtomatikHatasi(ne);
}

bool Otomatik::adim() {
  if (!m_.oyunda || m_.sira != INSAN) hata("it is not seat 4's turn");
  switch (evre_) {
    case Evre::Basla:
      return basla();
    case Evre::Gosterge:
      return gostergeyeBirak();
    case Evre::Al:
      return tasAl();
    case Evre::Duzenle:
      return duzenleVeBasla();
    case Evre::Diz:
      return surukle();
    case Evre::Bitir:
      return yereBirak();
    case Evre::At:
      return at();
    case Evre::YedekSec:
      return yedekSec();
    case Evre::Yedek:
      return yedekAt();
  }
  return false;
}

void Otomatik::oyna() {
  while (!adim()) {
  }
}

// A computer seat declares the indicator's twin at once; seat 4 does the same by its drop.
bool Otomatik::basla() {
  if (m_.gostergebende && !m_.gostergeyapildi && !m_.tascekildi) {
    sec(m_.taslar[m_.gostergeno]);
    evre_ = Evre::Gosterge;
    return false;
  }
  return tasAl();
}

bool Otomatik::gostergeyeBirak() {
  gostergeBirak(m_);
  if (!m_.gostergeyapildi) hata("the declaration of the indicator's twin was refused");
  evre_ = Evre::Al;
  return false;
}

// Take the left discard when the computer rule would, else draw; with fifteen tiles dealt,
// go straight on to the arrangement.
bool Otomatik::tasAl() {
  if (gozcu_) gozcu_->insanSirasi(m_);
  if (!m_.eller[INSAN][ONBESINCI].empty()) return duzenleVeBasla();
  const TasGorunum& sol = m_.attas[INSAN];
  const bool al = !sol.yazi.empty() && solalkon(m_, INSAN, tasOku(m_, sol));
  if (al)
    attasCiftTik(m_, INSAN);
  else
    yertasCiftTik(m_);
  if (!m_.oyunda) {  // the last pile tile ended the hand
    evre_ = Evre::Basla;
    return true;
  }
  if (m_.eller[INSAN][ONBESINCI].empty()) hata(al ? "the take was refused" : "the draw was refused");
  evre_ = Evre::Duzenle;
  return false;
}

// The arrangement puts its choice into slot 15, or finds the hand finished. A finish is
// laid out on the rack by drags and dropped on the pile, where the human's check judges it.
bool Otomatik::duzenleVeBasla() {
  const BitisTuru bitis = duzenle(m_, INSAN, koltukKarari(m_, INSAN));
  if (bitis == BitisTuru::Yok) {
    secilen_ = m_.eller[INSAN][ONBESINCI];
    reddedilmeli_ = !m_.alinan[INSAN].empty() && secilen_ == m_.alinan[INSAN];
    sec(secilen_);
    evre_ = Evre::At;
    return false;
  }
  // An Usta seat's hand already stands as its finish is shown; the table's seats' is laid
  // out from their analysis.
  std::optional<std::pair<Yerlesim, int>> yerlesim;
  if (m_.usta[INSAN])
    yerlesim = ustaYerlesimi(m_.eller[INSAN], m_.okeytas);
  else if (auto y = bitisYerlesimi(m_.eller[INSAN], m_.okeytas, bitis))
    yerlesim = std::pair{*y, DUSEN_YUVA};
  if (!yerlesim) hata("no rack layout of the finished hand passes the human's check");
  hedef_ = yerlesim->first;
  dusen_ = yerlesim->second;
  for (int s = 0; s < RAF_YUVASI; ++s) raf_[s] = gosterilen(m_, m_.kendi[s]);
  surukleme_ = 0;
  evre_ = Evre::Diz;
  return surukle();
}

// The next drag towards the layout, as {from, to}: a tile goes straight onto an empty slot
// that wants it; when every wanted slot is taken, a misplaced tile is parked on a free one.
// {-1, -1} when every tile stands where the layout wants it.
std::pair<int, int> Otomatik::sonrakiSurukleme() const {
  auto yanlis = [&](int s) { return !raf_[s].empty() && raf_[s] != hedef_[s]; };
  for (int s = 0; s < RAF_YUVASI; ++s) {
    if (hedef_[s].empty() || !raf_[s].empty()) continue;
    for (int k = 0; k < RAF_YUVASI; ++k)
      if (yanlis(k) && raf_[k] == hedef_[s]) return {k, s};
  }
  int kaynak = 0;
  while (kaynak < RAF_YUVASI && !yanlis(kaynak)) ++kaynak;
  if (kaynak == RAF_YUVASI) return {-1, -1};
  int bos = 0;
  while (bos < RAF_YUVASI && (!hedef_[bos].empty() || !raf_[bos].empty())) ++bos;
  if (bos == RAF_YUVASI) hata("no free rack slot to park a tile on");
  return {kaynak, bos};
}

// One drag towards the layout; with nothing left to move, the finishing tile is highlighted.
bool Otomatik::surukle() {
  if (surukleme_ < SURUKLEME_SINIRI) {
    const auto [kaynak, yuva] = sonrakiSurukleme();
    if (kaynak >= 0) {
      ++surukleme_;
      kendiBirak(m_, yuva, kaynak);
      raf_[yuva] = gosterilen(m_, m_.kendi[yuva]);
      raf_[kaynak] = gosterilen(m_, m_.kendi[kaynak]);
      if (raf_[yuva].empty() || !raf_[kaynak].empty()) hata("the rack refused a drag onto an empty slot");
      return false;
    }
  }
  if (raf_ != hedef_) hata("the rack does not hold the hand that finished");
  kendiUzerinde(m_, dusen_);
  if (seciliyuva(m_) != dusen_) hata("the rack does not highlight the finishing tile");
  evre_ = Evre::Bitir;
  return false;
}

bool Otomatik::yereBirak() {
  yertasBirak(m_);
  if (m_.oyunda) hata("the finish on the pile was refused");
  evre_ = Evre::Basla;
  return true;
}

// The discard refuses the tile just taken from the left, which the computer rules allow as
// the only candidate; then seat 4 throws another loose tile, or failing that another tile.
bool Otomatik::at() {
  attasBirak(m_, 1);
  const bool kaldi = m_.oyunda && !m_.eller[INSAN][ONBESINCI].empty();
  if (kaldi != reddedilmeli_)
    hata(kaldi ? "the discard of " + secilen_ + " was refused"
               : "the discard of the tile just taken went through");
  if (!kaldi) {
    evre_ = Evre::Basla;
    return true;
  }
  if (gozcu_) gozcu_->yedekAtis();
  evre_ = Evre::YedekSec;
  return false;
}

bool Otomatik::yedekSec() {
  sec(yedekTas());
  evre_ = Evre::Yedek;
  return false;
}

bool Otomatik::yedekAt() {
  attasBirak(m_, 1);
  if (m_.oyunda && !m_.eller[INSAN][ONBESINCI].empty())
    hata("the discard after a refusal was refused as well");
  evre_ = Evre::Basla;
  return true;
}

Kod Otomatik::yedekTas() const {
  const Kod& alinan = m_.alinan[INSAN];
  for (int k = 1; k <= ONBESINCI; ++k) {
    const Kod& b = m_.bostaslar[INSAN][k];
    if (b.empty()) break;
    if (b != alinan) return b;
  }
  for (int k = 1; k <= ONBESINCI; ++k)
    if (m_.eller[INSAN][k] != alinan) return m_.eller[INSAN][k];
  hata("every tile of the hand is the one just taken");
}

// The pointer passes over the rack slot showing the code: that slot is highlighted.
void Otomatik::sec(const Kod& kod) {
  // A slot shows the code only if its caption is the code's number text (or, read without
  // a colour, the code itself): that test first, the reading of the slot only on a match.
  const uint32_t sayi =
      kisaYazi(kod.size() <= 1 ? kod.data() : kod.data() + 1, kod.size() - (kod.size() > 1));
  const uint32_t tam = kisaYazi(kod.data(), kod.size());
  for (int s = 0; s < RAF_YUVASI; ++s) {
    const std::string& yazi = m_.kendi[s].yazi;
    const uint32_t a = kisaYazi(yazi.data(), yazi.size());
    if (((a ^ sayi) != 0) & ((a ^ tam) != 0)) continue;
    if (gosterilen(m_, m_.kendi[s]) != kod) continue;
    kendiUzerinde(m_, s);
    if (seciliyuva(m_) != s) hata("the rack does not highlight slot " + std::to_string(s));
    return;
  }
  hata("the rack does not show " + kod);
}

}  // namespace kelvora
