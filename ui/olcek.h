#pragma once
// The window's scale: the largest that fits the screen the program starts on. Pure: it
// takes sizes and answers a number, so a test can try any screen.

#include <QSize>
#include <optional>

namespace kelvora {

constexpr double OLCEK_ADIMI = 0.25;  ///< the chosen scales are whole steps of this
constexpr double EKRAN_PAYI = 0.8;    ///< a chosen window takes at most this much of the screen

/// The window at scale 1, frame left out: the table and, about, its menu bar.
QSize pencereTabani();
/// About what the desktop adds around a window (borders, title bar); it does not scale.
constexpr QSize PENCERE_CERCEVESI(10, 40);

struct Olcek {
  double deger = 1;         ///< the scale to use
  bool kucultuldu = false;  ///< the asked scale did not fit, a smaller one is used
};

/// The scale of a window of size `taban` at scale 1 with a frame `cerceve`, on a screen with
/// `alan` available (logical pixels). Without `istenen`: the largest step of OLCEK_ADIMI up to
/// the largest scale at which the whole window fits within EKRAN_PAYI of the area, never below
/// 1. With it: the asked scale when the window fits the area, else the largest step below it
/// that does (never below 1).
Olcek olcekSec(QSize taban, QSize cerceve, QSize alan, std::optional<double> istenen);

}  // namespace kelvora
