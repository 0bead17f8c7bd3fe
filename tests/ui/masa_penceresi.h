#pragma once
// The UI tests' table: a main window on a recording platform, its settings prepared, loaded
// as the program loads it, and shown.

#include <QtTest>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "flow/akis.h"
#include "table/masa.h"
#include "ui/foyun.h"
#include "ui/qt_platform.h"

namespace kelvora::test {

using Ayarlar = std::map<std::pair<std::string, std::string>, std::string>;

/// A fresh table in `port`, `m` and `w`, the old one gone first: settings from `ayarlar`,
/// then the window's load, shown.
template <class Port>
void pencereAc(std::unique_ptr<Port>& port, std::unique_ptr<Masa>& m, std::unique_ptr<Foyun>& w,
               const Ayarlar& ayarlar) {
  w.reset();
  port = std::make_unique<Port>();
  port->ayarlar = ayarlar;
  m = std::make_unique<Masa>();
  m->port = port.get();
  w = std::make_unique<Foyun>(*m);
  formyukle(*m);
  w->senkronla();
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

/// The main window on the Qt platform, opened as the program opens it: bound to the port,
/// the table's settings loaded, shown.
inline std::unique_ptr<Foyun> qtPenceresiAc(QtPlatform& port, Masa& m) {
  auto w = std::make_unique<Foyun>(m);
  port.pencereyiBagla(w.get());
  formyukle(m);
  w->senkronla();
  w->show();
  return w;
}

}  // namespace kelvora::test
