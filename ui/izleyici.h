#pragma once
// Izleyici: --watch. The computer rules play the human's seat as well, one action of seat 4
// per step, hand after hand, each deal by F2's path. The steps are driven from the event
// loop by a timer, so the window repaints between them and Escape or closing the window
// ends the watch; every other input to the window is dropped, so that nothing but the
// rules plays the watched game.

#include <QObject>
#include <QTimer>

#include "oto/otomatik.h"
#include "table/masa.h"

namespace kelvora {

class Foyun;

class Izleyici : public QObject {
  Q_OBJECT
 public:
  /// Watches the table of window w, stepping every `bekleMs` milliseconds once started. The
  /// player's seat plays as the stored choice (Zorluk) makes the computer seats play.
  Izleyici(Foyun& w, Masa& m, int bekleMs);
  ~Izleyici() override;

  /// Starts stepping: the first step deals.
  void basla();
  /// Whether steps still come: false once the window is closed or the driver failed.
  bool suruyor() const;

 signals:
  /// The rules could not play on (the game refused what they chose); the watch has stopped.
  void hataVerdi(const QString& neden);

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void adim();

  Foyun& w_;
  Masa& m_;
  Otomatik otomatik_;
  QTimer zamanlayici_;
  bool adimda_ = false;  ///< a step is running (a message box's loop may deliver events in it)
  bool bitsin_ = false;  ///< Escape was pressed: close the window when the step is done
  bool durdu_ = false;   ///< the driver failed
};

}  // namespace kelvora
