// Fuzzes the human's finish check on any rack: any codes in any slots, any dropped slot.
// It must return, and a finish must be one the rules know: 4 "Bittim", 8 "Okey Attım"
// when the okey is laid down, 8 or 16 " Çift Bittim !" for seven pairs, with fifteen
// tiles on the rack and a real tile dropped.

#include <string_view>

#include "fuzz/fuzz_ortak.h"
#include "rack/raf.h"
#include "scoring/puan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
  using namespace kelvora;
  using namespace kelvora::fuzz;
  constexpr int BOS_SECENEK = 64;  ///< byte values past the 53 codes leave a slot empty
  Bayt b{veri, boy};
  const Kod okeytas = tasKodu(okeyNo(1 + b.al() % TAS_CESIDI));
  const int dusen = b.al() % RAF_YUVASI;
  // Layouts: any slot may hold a tile; or fifteen in a row from slot 0; or seven columns
  // of two with one more tile, as seven pairs stand.
  const int duzen = b.al() % 3;
  std::array<Kod, RAF_YUVASI> raf{};
  int tas = 0;
  for (int s = 0; s < RAF_YUVASI; ++s) {
    const bool yer = duzen == 0 || (duzen == 1 && s < 15) || (duzen == 2 && (s <= 7 || (s >= 14 && s < 21)));
    if (!yer) continue;
    const int k = b.al() % (duzen == 0 ? BOS_SECENEK : KOD_ADEDI);
    if (k < KOD_ADEDI) {
      raf[s] = tasKodu(k + 1);
      ++tas;
    }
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
  }
  return 0;
}
