#pragma once
// The marks a hand leaves on the table: the turn marker, the hand clock and the end of a
// hand. They touch only the table, and every layer that ends a hand calls them.

#include <string_view>

#include "table/masa.h"

namespace kelvora {

/// The window caption between two hands.
constexpr std::string_view ARA_BASLIGI_EKI = " <> F2 ile Yeni Ele Başlayabilirsin";

/// saatiSifirla: the hand clock back to 0:00:00.
void saatiSifirla(Masa& m);
/// yeniparti: write the seat names and the turn marker.
void yeniparti(Masa& m);
/// bitir: end the hand and reset the table.
void bitir(Masa& m);

}  // namespace kelvora
