// The record of the games: its keys in the store, reading it back, and counting it.

#include "settings/istatistik.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "settings/ayar.h"
#include "settings/secenek.h"

namespace kelvora {

namespace {

constexpr std::array<std::string_view, BITIS_TURU> TUR_ADLARI = {"Normal", "Okey", "Cift"};
constexpr int INSAN_TARAFI = 2;  ///< the side of players 2 and 4

/// Every key of the record with the count it holds, in the order they are written.
std::vector<std::pair<std::string, int*>> anahtarlar(Istatistik& s) {
  std::vector<std::pair<std::string, int*>> v;
  v.emplace_back("El", &s.oynanan);
  for (int p = 1; p <= OYUNCU; ++p)
    for (int t = 0; t < BITIS_TURU; ++t)
      v.emplace_back("Bitis" + std::to_string(p) + std::string(TUR_ADLARI[t]), &s.bitis[p][t]);
  v.emplace_back("Yerden", &s.yerBitti);
  for (int p = 1; p <= OYUNCU; ++p) v.emplace_back("Gosterge" + std::to_string(p), &s.gosterge[p]);
  v.emplace_back("Kazanan13", &s.kazanilan[1]);
  v.emplace_back("Kazanan24", &s.kazanilan[2]);
  v.emplace_back("EnUzunSeri", &s.enUzunSeri);
  v.emplace_back("Seri", &s.seri);
  return v;
}

/// A stored count: whole decimal digits up to EN_BUYUK_SAYI, nothing else.
int sayiOku(const std::optional<std::string>& metin) {
  if (!metin || metin->empty()) return 0;
  int64_t n = 0;
  for (const char c : *metin) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
    if (n > EN_BUYUK_SAYI) return 0;
  }
  return static_cast<int>(n);
}

/// One more, kept within what reads back.
void artir(int& n) {
  n = std::min(n + 1, EN_BUYUK_SAYI);
}

}  // namespace

Istatistik istatistikOku(Platform& port) {
  Istatistik s;
  const std::string bolum(BOLUM_ISTATISTIK);
  for (auto& [anahtar, sayi] : anahtarlar(s)) *sayi = sayiOku(port.readSetting(bolum, anahtar));
  return s;
}

bool istatistikYaz(Platform& port, const Istatistik& s, std::string& neden) {
  Istatistik kopya = s;
  const auto yeni = anahtarlar(kopya);
  const std::string bolum(BOLUM_ISTATISTIK);
  std::vector<std::optional<std::string>> eski;
  for (const auto& a : yeni) eski.push_back(port.readSetting(bolum, a.first));
  for (const auto& [anahtar, sayi] : yeni) port.writeSetting(bolum, anahtar, std::to_string(*sayi));
  if (port.flushSettings(neden)) return true;
  // A key that was not stored before reads as 0: "0" stands for it.
  for (size_t i = 0; i < yeni.size(); ++i) port.writeSetting(bolum, yeni[i].first, eski[i].value_or("0"));
  return false;
}

IstatistikKaydi::IstatistikKaydi(Platform& port) : port_(port), s_(istatistikOku(port)) {}

void IstatistikKaydi::sifirla() {
  s_ = {};
  kaydet();
}

void IstatistikKaydi::declared(const Masa&, int player) {
  if (player < 1 || player > OYUNCU) return;
  artir(s_.gosterge[player]);
  kaydet();
}

void IstatistikKaydi::finished(const Masa&, int player, BitisTuru kind, int, const Kod&) {
  const int sutun = bitisSutunu(kind);
  if (sutun < 0 || player < 1 || player > OYUNCU) return;
  artir(s_.bitis[player][sutun]);
  artir(s_.oynanan);
  kaydet();
}

void IstatistikKaydi::pileOut(const Masa&) {
  artir(s_.yerBitti);
  artir(s_.oynanan);
  kaydet();
}

void IstatistikKaydi::scored(const Masa&, int, int, int, int, bool over, int winner) {
  if (!over || winner < 1 || winner > 2) return;
  artir(s_.kazanilan[winner]);
  if (winner == INSAN_TARAFI) {
    artir(s_.seri);
    s_.enUzunSeri = std::max(s_.enUzunSeri, s_.seri);
  } else {
    s_.seri = 0;
  }
  kaydet();
}

void IstatistikKaydi::kaydet() {
  std::string neden;
  if (istatistikYaz(port_, s_, neden) || hataGosterildi_) return;
  hataGosterildi_ = true;
  port_.messageBox(std::string(KAYIT_HATASI) + neden, SIMGE_HATA, std::string(OKEY_BASLIGI));
}

}  // namespace kelvora
