#include "ui/qt_platform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "scoring/puan.h"
#include "settings/ayar.h"
#include "table/tas.h"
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

/// The per-user settings file's path, found without opening it: QSettings reads its file as
/// soon as it is made, so it is asked about a neighbour that does not exist.
QString ayarDosyasiYolu() {
  const QString ad = metin(std::string(AYAR_UYGULAMA));
  const QSettings yoklama(QSettings::IniFormat, QSettings::UserScope, ad + QStringLiteral(".yoklama"));
  return QFileInfo(yoklama.fileName()).dir().filePath(ad + QStringLiteral(".ini"));
}

/// Nothing, or a regular file, stands at the path.
bool okunabilirYer(const QString& yol) {
  std::error_code hata;
  const auto tur = std::filesystem::status(yol.toStdString(), hata).type();
  return tur == std::filesystem::file_type::not_found || tur == std::filesystem::file_type::regular;
}

/// A tile view showing code `kod` in the palette, as taskoy would show it, without its pause.
TasGorunum tasGorunumu(const Masa& m, std::string_view kod) {
  TasGorunum v;
  v.arkarenk = m.renkler[ARTALAN_RENGI];
  if (kod.empty()) return v;
  const bool sahte = kod.size() == 1;
  v.yazi = sahte ? std::string("S") : std::string(kod.substr(1));
  v.onrenk = m.renkler[sahte ? 1 : renkNo(kod[0])];
  return v;
}

/// Where a box stands: beside the window when the screen has room there; else over the table
/// between the indicator with the side seats' names (`ust`) and the rack, when it fits there;
/// else right of the indicator and clear of the rack.
QPoint kutuYeri(const QRect& pencere, const QRect& ust, const QRect& raf, const QSize& kutu,
                const QRect& ekran) {
  constexpr int ARA = 8;
  const int tepe =
      std::clamp(pencere.top(), ekran.top(), std::max(ekran.top(), ekran.bottom() - kutu.height()));
  if (pencere.right() + ARA + kutu.width() <= ekran.right()) return {pencere.right() + ARA, tepe};
  if (pencere.left() - ARA - kutu.width() >= ekran.left()) return {pencere.left() - ARA - kutu.width(), tepe};
  const int ortada = pencere.center().x() - kutu.width() / 2;
  if (raf.top() - ust.bottom() - 2 * ARA >= kutu.height())
    return {std::max(ekran.left(), std::min(ortada, ekran.right() - kutu.width())),
            (ust.bottom() + raf.top() - kutu.height()) / 2};
  int x = std::max(ust.right() + ARA, ortada);
  x = std::max(ekran.left(), std::min(x, ekran.right() - kutu.width()));
  int y = pencere.top() + pencere.height() / 4 - kutu.height() / 2;
  y = std::min(y, raf.top() - ARA - kutu.height());
  y = std::max(ekran.top(), std::min(y, ekran.bottom() - kutu.height()));
  return {x, y};
}

/// Moves a box to its place beside or over the main window (kutuYeri).
void kutuyuYerlestir(QWidget& kutu, const Foyun& pencere) {
  const QScreen* ekran = pencere.screen();
  if (!ekran) return;
  const auto genel = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
  QRect raf = genel(pencere.kendi(0));
  for (int s = 1; s < RAF_YUVASI; ++s) raf |= genel(pencere.kendi(s));
  const QRect ust = genel(pencere.gosterge()) | genel(pencere.isim(1)) | genel(pencere.isim(3));
  kutu.move(
      kutuYeri(pencere.frameGeometry(), ust, raf, kutu.frameGeometry().size(), ekran->availableGeometry()));
}

}  // namespace

QtPlatform::QtPlatform(QtPlatformAyari ayar)
    : ayar_(ayar), uretec_(ayar.tohum.value_or(saatTohumu())), ayarDosyasi_(ayarDosyasiYolu()) {
  if (ayarlar()) return;
  std::fprintf(stderr, "kelvora: %s is not a regular file; the settings are not read and cannot be saved.\n",
               qPrintable(QDir::toNativeSeparators(ayarDosyasi_)));
}

// Asked at every use: a file put right while the game runs is used from then on, and one
// replaced by a FIFO is never opened.
QSettings* QtPlatform::ayarlar() {
  if (!okunabilirYer(ayarDosyasi_)) return nullptr;
  if (!ayarlar_)
    ayarlar_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                           metin(std::string(AYAR_UYGULAMA)));
  return ayarlar_.get();
}

void QtPlatform::messageBox(const std::string& text, Simge icon, const std::string& title) {
  // The table behind the box shows what led to it.
  if (pencere_) pencere_->tazele();
  const QString baslik = title.empty() ? uygulamaAdi() : metin(title);
  if (ayar_.mesajlariYanitla) {
    std::fprintf(stderr, "[%s] %s\n", baslik.toLocal8Bit().constData(), text.c_str());
    return;
  }
  // Many desktops cut a title short: a score box says who did what in its body too.
  QMessageBox kutu(simgesi(icon), baslik, metin(kutuGovdesi(title, text)), QMessageBox::Ok, pencere_);
  kutu.setTextFormat(Qt::PlainText);
  kutu.button(QMessageBox::Ok)->setText(QString::fromLatin1(TAMAM));  // Qt's translation may be missing
  if (ayar_.mesajlariKapat) QTimer::singleShot(ayar_.bekleMs, &kutu, &QMessageBox::accept);
  // Placed once it has its size, before the first event of its loop is handled.
  if (pencere_) QTimer::singleShot(0, &kutu, [this, &kutu] { kutuyuYerlestir(kutu, *pencere_); });
  kutu.exec();
  // The box's own loop has run until now; one more round without input lets the window
  // repaint the area the box covered before the game goes on in a pause.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtPlatform::notice(const std::string& text, std::string_view kod) {
  if (!pencere_ || bildirimOku(*this) != Bildirim::Masada) {
    Platform::notice(text, kod);
    return;
  }
  pencere_->bildirimGoster(metin(text), tasGorunumu(pencere_->masa(), kod));
  pencere_->tazele();
  pause();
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
  QSettings* a = ayarlar();
  if (!a) return std::nullopt;
  const auto deger = metniOku(*a, anahtarAdi(section, key));
  if (!deger) return std::nullopt;
  return deger->toStdString();
}

void QtPlatform::writeSetting(const std::string& section, const std::string& key, const std::string& value) {
  QSettings* a = ayarlar();
  if (!a) return;
  const QString anahtar = anahtarAdi(section, key);
  a->setValue(anahtar, metin(value));
  bekleyenler_[anahtar] = metin(value);
}

// QSettings keeps the first error it met for the whole run: the FormatError of a malformed
// file hides every later AccessError, and one failed save would mark all later ones failed.
// Its status cannot judge a save; the file itself can.
bool QtPlatform::flushSettings(std::string& error) {
  if (!ayarlar()) {
    bekleyenler_.clear();
    error = QDir::toNativeSeparators(ayarDosyasi_).toStdString();
    return false;
  }
  ayarlar_->sync();
  const bool yazildi = ayarlar_->isWritable() && dosyadaDurur();
  bekleyenler_.clear();
  if (!yazildi) error = QDir::toNativeSeparators(ayarlar_->fileName()).toStdString();
  return yazildi;
}

// Read from a copy: QSettings objects on one file share what they hold in memory, writes
// that never reached the disk included.
bool QtPlatform::dosyadaDurur() const {
  if (bekleyenler_.empty()) return true;
  const QTemporaryDir klasor;
  const QString kopya = klasor.filePath(QStringLiteral("kopya.ini"));
  if (!klasor.isValid() || !QFile::copy(ayarlar_->fileName(), kopya)) return false;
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
