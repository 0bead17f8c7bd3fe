// Fuzzes the human's finish check on any rack: any codes in any slots, any dropped slot.
// It must return, a finish must be one the rules know (4 "Bittim", 8 "Okey Attım" when
// the okey is laid down, 8 or 16 " Çift Bittim !" for seven pairs, with fifteen tiles on
// the rack and a real tile dropped), and the fourteen tiles it keeps must be a finished
// hand by the simulator's independent rule.

#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_ortak.h"
#include "rack/raf.h"
#include "scoring/puan.h"
#include "sim/bitis_kurali.h"

namespace {

using namespace kelvora;

/// A tile that often continues the one before it: the next or the previous number of its
/// colour, or its number in the next colour, so that runs and sets stand along the rack.
int komsu(uint8_t b, int onceki) {
  if (onceki < 1 || onceki > TAS_CESIDI || b % 4 == 0) return 1 + b % KOD_ADEDI;
  const int renk = tasRengi(onceki), sayi = tasSayisi(onceki);
  if (b % 4 == 1) return tasNo(renk, sayi % SAYI_ADEDI + 1);
  if (b % 4 == 2) return tasNo(renk, sayi == 1 ? SAYI_ADEDI : sayi - 1);
  return tasNo(renk % RENK_ADEDI + 1, sayi);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
  using namespace kelvora::fuzz;
  constexpr int BOS_SECENEK = 64;  ///< byte values past the 53 codes leave a slot empty
  Bayt b{veri, boy};
  const Kod okeytas = tasKodu(okeyNo(1 + b.al() % TAS_CESIDI));
  const int dusen = b.al() % RAF_YUVASI;
  // Layouts: any slot may hold a tile; or fifteen in a row from slot 0; or seven columns
  // of two with one more tile, as seven pairs stand; or fifteen from slot 0, each tile
  // likely to continue the one before it.
  const int duzen = b.al() % 4;
  // The tiles come from one hand's set, two of every code, as on a real rack.
  Deste deste;
  std::array<Kod, RAF_YUVASI> raf{};
  int tas = 0, onceki = 0;
  for (int s = 0; s < RAF_YUVASI; ++s) {
    const bool yer = duzen == 0 || ((duzen == 1 || duzen == 3) && s < 15) ||
                     (duzen == 2 && (s <= 7 || (s >= 14 && s < 21)));
    if (!yer) continue;
    const uint8_t k = b.al();
    if (duzen == 0 && k % BOS_SECENEK >= KOD_ADEDI) continue;
    const int yakin = komsu(k, onceki);
    raf[s] = duzen == 3 && deste.cikar(yakin) ? tasKodu(yakin) : deste.cek(k);
    onceki = kodunNo(raf[s]);
    ++tas;
  }

  const InsanBitis sonuc = insanbitis(raf, dusen, okeytas);
  const InsanBitis yine = insanbitis(raf, dusen, okeytas);
  FUZZ_YASA(sonuc.bitti == yine.bitti && sonuc.miktar == yine.miktar && sonuc.baslik == yine.baslik);
  if (!sonuc.bitti) return 0;

  FUZZ_YASA(!raf[dusen].empty() && tas == 15);
  const bool okeyAtti = raf[dusen] == okeytas;
  // The kind decides; the title word must be the kind's own.
  const std::string_view baslik = sonuc.baslik;
  switch (sonuc.tur) {
    case BitisTuru::Cift:
      FUZZ_YASA(baslik == " Çift Bittim !" &&
                sonuc.miktar == (okeyAtti ? CIFT_OKEY_BITIS_PUANI : CIFT_BITIS_PUANI));
      break;
    case BitisTuru::Okey:
      FUZZ_YASA(baslik == "Okey Attım" && okeyAtti && sonuc.miktar == OKEY_BITIS_PUANI);
      break;
    case BitisTuru::Normal:
      FUZZ_YASA(baslik == "Bittim" && !okeyAtti && sonuc.miktar == BITIS_PUANI);
      break;
    case BitisTuru::Yok:
      FUZZ_YASA(false);  // a finish always has its kind
      break;
  }
  // The fourteen kept tiles: groups by the independent rule, pairs only for seven pairs.
  std::vector<std::string> kalan;
  for (int s = 0; s < RAF_YUVASI; ++s)
    if (s != dusen && !raf[s].empty()) kalan.push_back(raf[s].str());
  FUZZ_YASA(kelvora::sim::bitmisMi(kalan, okeytas.str(), sonuc.tur == BitisTuru::Cift));
  return 0;
}
