#pragma once
// Small helpers the main window and the dialogs share: their texts, the colours of their
// palettes, and where a dialog opens.

#include <QLibraryInfo>
#include <QPalette>
#include <QString>
#include <cstdint>

class QScreen;
class QWidget;

namespace kelvora {

/// A text of the game, written in UTF-8 in the source, as a QString.
inline QString yazi(const char* s) {
  return QString::fromUtf8(s);
}

/// The word of an OK button, Qt's Turkish one: the game's boxes set it themselves, so it
/// reads the same when Qt's translation is missing.
inline constexpr const char* TAMAM = "Tamam";

/// Installs Qt's Turkish texts of its standard dialogs and buttons ("qtbase_tr") from the
/// folder `klasor`, replacing the ones installed before; false, and none installed, when the
/// file is not there. The game's own texts never go through a translation.
bool qtTurkcesiniKur(const QString& klasor = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

/// Sets colour role `rol` of `w`'s palette, in every colour group, to a model colour.
void renkVer(QWidget* w, QPalette::ColorRole rol, int32_t deger);

/// Sets colour role `rol` of `w`'s palette, in colour group `grup` only, to a model colour.
void renkVer(QWidget* w, QPalette::ColorGroup grup, QPalette::ColorRole rol, int32_t deger);

/// Fills `w`'s background with a model colour.
void zeminVer(QWidget* w, int32_t deger);

/// The screen a window owned by `sahip` opens on: its owner's, or without one the primary
/// screen; null when there is none.
const QScreen* sahibinEkrani(const QWidget* sahip);

/// Moves `d` to the middle of the available area of the screen its owner `sahip` is on (the
/// primary screen without one), never with its top or left edge off that area.
void ortala(QWidget& d, const QWidget* sahip);

}  // namespace kelvora
