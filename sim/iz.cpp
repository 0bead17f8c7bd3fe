// The trace writer: every observer event becomes one line of JSON.

#include "sim/iz.h"

#include <cstdio>

#include "sim/sim.h"

namespace kelvora::sim {

// Turns the table's events into JSON text, one object to a line. Each event method builds its line
// in the shared satir_: ac empties it and opens the object, alan and kodlar append fields, and
// kapat closes and writes it, so the calls must come in that order. Text values and codes pass
// through jsonYazi, which adds quotes and escapes; field names are appended as they stand.
void jsonYazi(std::string& hedef, std::string_view s) {
  hedef += '"';
  for (const char c : s) {
    switch (c) {
      case '"':
        hedef += "\\\"";
        break;
      case '\\':
        hedef += "\\\\";
        break;
      case '\n':
        hedef += "\\n";
        break;
      case '\t':
        hedef += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char kacis[8];
          std::snprintf(kacis, sizeof kacis, "\\u%04x", static_cast<unsigned>(c));
          hedef += kacis;
        } else {
          hedef += c;  // UTF-8 bytes pass through unchanged
        }
    }
  }
  hedef += '"';
}

void IzYazici::ac(std::string_view ev) {
  satir_.clear();
  satir_ += "{\"ev\":";
  jsonYazi(satir_, ev);
}

// Callers cast an int to long long because a plain int would convert equally well to the bool
// overload, and the call would be ambiguous.
void IzYazici::alan(std::string_view ad, long long deger) {
  satir_ += ",\"";
  satir_ += ad;
  satir_ += "\":";
  satir_ += std::to_string(deger);
}

void IzYazici::alan(std::string_view ad, std::string_view deger) {
  satir_ += ",\"";
  satir_ += ad;
  satir_ += "\":";
  jsonYazi(satir_, deger);
}

void IzYazici::alan(std::string_view ad, bool deger) {
  satir_ += ",\"";
  satir_ += ad;
  satir_ += deger ? "\":true" : "\":false";
}

// boslariAtla: only the non-empty entries, in order (the waiting and loose lists).
void IzYazici::kodlar(std::string_view ad, const Kod* ilk, int sayi, bool boslariAtla) {
  satir_ += ",\"";
  satir_ += ad;
  satir_ += "\":[";
  bool ilkYazildi = false;
  for (int i = 0; i < sayi; ++i) {
    if (boslariAtla && ilk[i].empty()) continue;
    // The comma depends on what was written, not on i: with the first entry empty and skipped, the
    // second must not start with one.
    if (ilkYazildi) satir_ += ',';
    jsonYazi(satir_, ilk[i]);
    ilkYazildi = true;
  }
  satir_ += ']';
}

void IzYazici::kapat() {
  satir_ += "}\n";
  cikis_.write(satir_.data(), static_cast<std::streamsize>(satir_.size()));
}

void IzYazici::oyuncuSatiri(std::string_view ev, int p, const Kod& t) {
  ac(ev);
  alan("player", static_cast<long long>(p));
  alan("tile", std::string_view(t));
  kapat();
}

void IzYazici::dealt(const Masa& m) {
  ac("deal");
  alan("hand", static_cast<long long>(++el_));
  alan("dealer", static_cast<long long>(m.dagitan));
  alan("first", static_cast<long long>(m.sira));
  // Entry 0 is left out, so the first element of the JSON array is taslar[1].
  kodlar("taslar", &m.taslar[1], TAS_SAYISI, false);
  alan("gostergeno", static_cast<long long>(m.gostergeno));
  alan("okey", std::string_view(m.okeytas));
  kapat();
}

void IzYazici::declared(const Masa&, int p) {
  ac("declare");
  alan("player", static_cast<long long>(p));
  kapat();
}

void IzYazici::took(const Masa&, int p, const Kod& t) {
  oyuncuSatiri("take", p, t);
}

void IzYazici::drew(const Masa&, int p, const Kod& t) {
  oyuncuSatiri("draw", p, t);
}

void IzYazici::arranged(const Masa& m, int p, const std::array<Kod, 16>& once) {
  ac("turn");
  alan("player", static_cast<long long>(p));
  // The two racks keep their empty slots as "", so a tile's place in the array gives its slot and
  // the two can be compared slot by slot.
  kodlar("before", &once[1], ONBESINCI, false);
  kodlar("after", &m.eller[p][1], ONBESINCI, false);
  // Reading starts at index 1, so the count is one less than the size and the last entry is still
  // included.
  kodlar("beklenen", &m.beklenen[p][1], static_cast<int>(m.beklenen[p].size()) - 1, true);
  kodlar("bostaslar", &m.bostaslar[p][1], static_cast<int>(m.bostaslar[p].size()) - 1, true);
  kapat();
}

void IzYazici::discarded(const Masa&, int p, const Kod& t) {
  ac("discard");
  alan("player", static_cast<long long>(p));
  alan("tile", std::string_view(t));
  // The mark is used up by seat 4's next discard; discards of other seats leave it set. The field
  // is absent, not false, on ordinary discards.
  if (p == INSAN && yedekAtis) {
    alan("refused", true);
    yedekAtis = false;
  }
  kapat();
}

void IzYazici::finished(const Masa&, int p, BitisTuru tur, int miktar, const Kod&) {
  ac("finish");
  alan("player", static_cast<long long>(p));
  alan("kind", bitisAdi(tur));
  alan("amount", static_cast<long long>(miktar));
  kapat();
}

void IzYazici::pileOut(const Masa&) {
  ac("pileout");
  kapat();
}

void IzYazici::scored(const Masa&, int ki, int miktar, int a, int b, bool bitti, int kazanan) {
  ac("score");
  alan("ki", static_cast<long long>(ki));
  alan("miktar", static_cast<long long>(miktar));
  alan("a", static_cast<long long>(a));
  alan("b", static_cast<long long>(b));
  alan("over", bitti);
  alan("winner", static_cast<long long>(kazanan));
  kapat();
}

}  // namespace kelvora::sim
