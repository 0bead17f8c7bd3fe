#include "ui/qt_platform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <thread>

#include "settings/ayar.h"
#include "ui/foyun.h"
#include "ui/gorunum.h"

namespace kelvora {

namespace {

constexpr uint64_t TOHUM_ADIMI = 0x9E3779B97F4A7C15ull;  ///< spreads successive reseeds apart
constexpr double IKI_USTU_EKSI_53 = 0x1.0p-53;

QMessageBox::Icon simgesi(Simge bayrak) {
  switch (bayrak) {
    case SIMGE_HATA:
      return QMessageBox::Critical;
    case SIMGE_UYARI:
      return QMessageBox::Warning;
    case SIMGE_BILGI:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

QString metin(const std::string& s) {
  return QString::fromStdString(s);
}

uint64_t saatTohumu() {
  return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

QtPlatform::QtPlatform(QtPlatformAyari ayar)
    : ayar_(ayar),
      uretec_(ayar.tohum.value_or(saatTohumu())),
      ayarlar_(QSettings::IniFormat, QSettings::UserScope, metin(std::string(AYAR_UYGULAMA))) {}

void QtPlatform::messageBox(const std::string& text, Simge icon, const std::string& title) {
  // The table behind the box shows what led to it.
  if (pencere_) pencere_->tazele();
  const QString baslik = title.empty() ? uygulamaAdi() : metin(title);
  if (ayar_.mesajlariYanitla) {
    std::fprintf(stderr, "[%s] %s\n", baslik.toLocal8Bit().constData(), text.c_str());
    return;
  }
  QMessageBox kutu(simgesi(icon), baslik, metin(text), QMessageBox::Ok, pencere_);
  kutu.setTextFormat(Qt::PlainText);
  kutu.exec();
  // The box's own loop has run until now; one more round without input lets the window
  // repaint the area the box covered before the game goes on in a pause.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtPlatform::repaintNow() {
  if (pencere_) pencere_->tazele();
}

void QtPlatform::beep() {
  QApplication::beep();
}

// No event is handled while it waits: the computer turns unfold one tile at a time.
void QtPlatform::pause() {
  if (ayar_.bekleMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ayar_.bekleMs));
}

double QtPlatform::random() {
  return static_cast<double>(uretec_() >> 11) * IKI_USTU_EKSI_53;
}

void QtPlatform::reseed() {
  const uint64_t taban = ayar_.tohum ? *ayar_.tohum : saatTohumu();
  uretec_.seed(taban ^ (TOHUM_ADIMI * ++tohumlamaSayisi_));
}

std::optional<std::string> QtPlatform::readSetting(const std::string& section, const std::string& key) {
  ayarlar_.beginGroup(metin(section));
  const QVariant deger = ayarlar_.value(metin(key));
  ayarlar_.endGroup();
  if (!deger.isValid()) return std::nullopt;
  // A hand-edited value with a comma reads as a list; the game wants the text as written.
  if (deger.typeId() == QMetaType::QStringList)
    return deger.toStringList().join(QStringLiteral(", ")).toStdString();
  return deger.toString().toStdString();
}

void QtPlatform::writeSetting(const std::string& section, const std::string& key, const std::string& value) {
  ayarlar_.beginGroup(metin(section));
  ayarlar_.setValue(metin(key), metin(value));
  ayarlar_.endGroup();
}

bool QtPlatform::flushSettings(std::string& error) {
  ayarlar_.sync();
  if (ayarlar_.status() != QSettings::NoError || !ayarlar_.isWritable()) {
    error = QStringLiteral("Ayarlar yazılamadı: %1").arg(ayarlar_.fileName()).toStdString();
    return false;
  }
  return true;
}

void QtPlatform::openDocument(const std::string& path) {
  const QString dosya = QDir(QCoreApplication::applicationDirPath()).filePath(metin(path));
  if (QFileInfo(dosya).isFile()) QDesktopServices::openUrl(QUrl::fromLocalFile(dosya));
}

}  // namespace kelvora
