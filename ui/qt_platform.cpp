#include "ui/qt_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <thread>

#include "settings/ayar.h"
#include "ui/foyun.h"
#include "ui/gorunum.h"
#include "ui/yardim_penceresi.h"
#include "ui/yardimci.h"

namespace kelvora {

namespace {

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

QString anahtarAdi(const std::string& section, const std::string& key) {
  return metin(section) + u'/' + metin(key);
}

std::optional<QString> metniOku(const QSettings& ayarlar, const QString& anahtar) {
  const QVariant deger = ayarlar.value(anahtar);
  if (!deger.isValid()) return std::nullopt;
  // A hand-edited value with a comma reads as a list; the game wants the text as written.
  if (deger.typeId() == QMetaType::QStringList) return deger.toStringList().join(QStringLiteral(", "));
  return deger.toString();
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
  kutu.button(QMessageBox::Ok)->setText(QString::fromLatin1(TAMAM));  // Qt's translation may be missing
  if (ayar_.mesajlariKapat) QTimer::singleShot(ayar_.bekleMs, &kutu, &QMessageBox::accept);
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
  return uretec_.sayi();
}

// Seeded, the stream derives from the seed, as in the simulator; otherwise from the clock.
void QtPlatform::reseed() {
  if (ayar_.tohum)
    uretec_.yenile();
  else
    uretec_.yenile(saatTohumu());
}

std::optional<std::string> QtPlatform::readSetting(const std::string& section, const std::string& key) {
  const auto deger = metniOku(ayarlar_, anahtarAdi(section, key));
  if (!deger) return std::nullopt;
  return deger->toStdString();
}

void QtPlatform::writeSetting(const std::string& section, const std::string& key, const std::string& value) {
  const QString anahtar = anahtarAdi(section, key);
  ayarlar_.setValue(anahtar, metin(value));
  bekleyenler_[anahtar] = metin(value);
}

// QSettings keeps the first error it met for the whole run: the FormatError of a malformed
// file hides every later AccessError, and one failed save would mark all later ones failed.
// Its status cannot judge a save; the file itself can.
bool QtPlatform::flushSettings(std::string& error) {
  ayarlar_.sync();
  const bool yazildi = ayarlar_.isWritable() && dosyadaDurur();
  bekleyenler_.clear();
  if (!yazildi) error = QDir::toNativeSeparators(ayarlar_.fileName()).toStdString();
  return yazildi;
}

// Read from a copy: QSettings objects on one file share what they hold in memory, writes
// that never reached the disk included.
bool QtPlatform::dosyadaDurur() const {
  if (bekleyenler_.empty()) return true;
  const QTemporaryDir klasor;
  const QString kopya = klasor.filePath(QStringLiteral("kopya.ini"));
  if (!klasor.isValid() || !QFile::copy(ayarlar_.fileName(), kopya)) return false;
  const QSettings dosyada(kopya, QSettings::IniFormat);
  for (const auto& [anahtar, deger] : bekleyenler_)
    if (metniOku(dosyada, anahtar) != deger) return false;
  return true;
}

void QtPlatform::openDocument(const std::string& path) {
  const QString dosya = QDir(QCoreApplication::applicationDirPath()).filePath(metin(path));
  if (!QFileInfo(dosya).isFile()) return;
  const QUrl adres = QUrl::fromLocalFile(dosya);
  const bool acildi = ayar_.belgeAcici ? ayar_.belgeAcici(adres) : QDesktopServices::openUrl(adres);
  if (acildi) return;
  if (!yardim_) yardim_ = new YardimPenceresi(pencere_);
  yardim_->ac(adres);
}

YardimPenceresi* QtPlatform::yardimPenceresi() const {
  return yardim_;
}

}  // namespace kelvora
