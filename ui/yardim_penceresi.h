#pragma once
// The help page in a window of the game's own, for a desktop that has no viewer to open it
// with. A plain, non-modal window: the game goes on beside it.

#include <QTextBrowser>
#include <QUrl>

namespace kelvora {

class YardimPenceresi : public QTextBrowser {
  Q_OBJECT
 public:
  explicit YardimPenceresi(QWidget* sahip = nullptr);

  /// Shows the page at `sayfa` (a local file) and brings the window to the front.
  void ac(const QUrl& sayfa);

 protected:
  /// A page comes without its own style sheet: it is written for web browsers, and Qt's
  /// rich text knows only part of CSS. The window's own sheet takes its place.
  QVariant loadResource(int tur, const QUrl& ad) override;
};

}  // namespace kelvora
