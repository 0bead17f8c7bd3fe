#pragma once
// Foyun: the main window, the table. A pure binding: it turns mouse, key, menu and timer
// events into calls of the game core and paints the model in Masa after each of them.

#include <QMainWindow>
#include <QPoint>
#include <array>
#include <functional>
#include <optional>

#include "table/masa.h"
#include "ui/geometri.h"
#include "ui/tas_widget.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QTimer;

namespace kelvora {

class IstatistikKaydi;
class RafIsaretleri;

/// The menu commands: those of the menu bar in their order, then the two of the menu "Diz"
/// (the bar has no room for them side by side at the smallest scale).
enum class Menu { Dagit, Diz, Puan, Istatistik, Secenek, Yardim, Hakkinda, SeriDiz, CiftDiz };
constexpr int MENU_SAYISI = 7;   ///< on the menu bar
constexpr int KOMUT_SAYISI = 9;  ///< with the menu "Diz"'s own

constexpr int SAAT_ARALIGI_MS = 1000;  ///< Timer1, the hand clock

class Foyun : public QMainWindow {
  Q_OBJECT
 public:
  explicit Foyun(Masa& m, QWidget* sahip = nullptr);
  ~Foyun() override;

  /// Brings every widget, the caption, the menu and the clock in line with the model.
  void senkronla();
  /// senkronla, then paint at once (the nested chain of computer turns calls this).
  void tazele();
  /// A key that reached the window, by its game key code (113 for F2, 37..40 for the arrows).
  void tusaBasildi(int tuskodu);
  /// Runs a core action that may pause; input that reaches the window meanwhile is dropped.
  void oynat(const std::function<void()>& is);
  /// Whether an object is this window or one of its widgets (a message box is a window of its own).
  bool buPencereye(QObject* nesne) const;
  /// The record the menu "İstatistik" shows; without one it shows what the store holds.
  void istatistigiBagla(IstatistikKaydi* kayit) { kayit_ = kayit; }

  /// Shows a notice on the felt above the rack, the tile it names drawn small beside it. It
  /// stays until the next notice or the player's next action.
  void bildirimGoster(const QString& metin, const std::optional<TasGorunum>& tas);

  /// The table's scale inside the window: the largest at which it fits whole.
  double olcek() const { return olcek_; }
  /// The smallest scale the table may take (1 / the application's own scale, so the table is
  /// never drawn smaller than at scale 1); the window's smallest size follows from it.
  void enKucukOlcegiKoy(double olcek);
  /// The window's size that shows the table at scale `olcek`, menu bar included.
  QSize pencereBoyutu(double olcek) const;

  /// The table it shows (the platform reads the palette from it).
  const Masa& masa() const { return m_; }

  // The controls, for the tests and the screenshot.
  TasWidget* kendi(int s) const { return kendi_[static_cast<size_t>(s)]; }
  TasWidget* attas(int i) const { return attas_[static_cast<size_t>(i)]; }
  TasWidget* gosterge() const { return gosterge_; }
  TasWidget* yertas() const { return yertas_; }
  TasWidget* yuzenTas() const { return yuzen_; }
  QLabel* isim(int p) const { return isim_[static_cast<size_t>(p)]; }
  QLabel* balya(int i) const { return balya_[static_cast<size_t>(i)]; }
  QWidget* masaAlani() const { return masa_; }
  QWidget* ceryertas() const { return ceryertas_; }
  QGroupBox* frame1() const { return frame1_; }
  QWidget* masaYazisi() const { return yazi_; }
  QAction* menu(Menu k) const { return menu_[static_cast<size_t>(k)]; }
  QLabel* skorSatiri() const { return skor_; }
  RafIsaretleri* rafIsaretleri() const { return isaretler_; }
  QTimer* timer1() const { return timer1_; }
  /// "İpucu" (key H); it answers on the felt's line (masaYazisi) before a draw or at a finish.
  QAction* ipucuKomutu() const { return ipucu_; }

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;
  bool event(QEvent* olay) override;
  void showEvent(QShowEvent* olay) override;
  void closeEvent(QCloseEvent* olay) override;

 private:
  void masayiKur();
  // The steps of masayiKur, in its order: a control made later stands above its earlier siblings.
  void masaAlaniniKur();  ///< the green table, the central widget
  void yerAlaniniKur();   ///< ceryertas, the middle of the table
  void gostergeyiKur();   ///< Frame1 and the indicator tile in it
  void balyalariKur();    ///< the ten pile bars
  void yertasiKur();      ///< the face-down pile
  void atilanlariKur();   ///< the four discard spots
  void isimleriKur();     ///< the four seat names
  void rafiKur();         ///< the wooden rack and its slots
  void isaretleriKur();   ///< the group and okey marks over the rack, and the score line
  void yaziyiKur();       ///< the line on the felt above the rack, hidden
  void suruklemeyiKur();  ///< the drop glow and the dragged copy, both hidden
  void menuyuKur();
  void ipucuKur(QMenu* diz);  ///< the command "İpucu" (key H) in the menu "Diz"
  void ipucuVer();
  /// Every control's place and the fonts at the current scale; the one place that sets them.
  void yerlestir();
  /// The scale at which the table fits the area below the menu bar, and the table centred in it.
  void olcekle();
  void boyutuKaydet();  ///< stores the window's size (device pixels) for the next start
  TasWidget* tasKur(TasWidget::Rol rol, int no, QWidget* sahip);
  int px(int t) const { return twip(t, olcek_); }
  QRect yer(const TwipKutu& k) const { return piksel(k, olcek_); }
  void baglaRaf(TasWidget* t);
  void senkronlaTaslar();
  void senkronlaIsimler();
  void isimYerlestir(int p);  ///< places and, only when it must, cuts seat p's name
  void senkronlaBalyalar();
  void istatistikGoster();
  void senkronlaYazi();  ///< the line on the felt: whose hand the rack shows, or the last notice

  void basildi(TasWidget* kaynak, QPoint yerel, QPoint genel);
  void suruklendi(QPoint genel);
  void birakildi(QPoint genel);
  void ciftTiklandi(TasWidget* hedef);
  TasWidget* altindaki(QPoint genel) const;
  void suruklemeyiBitir();
  void isaretle(TasWidget* hedef);

  Masa& m_;
  QWidget* zemin_ = nullptr;  ///< the felt the whole window shows; the table stands in its middle
  QWidget* masa_ = nullptr;
  QWidget* raf_ = nullptr;
  QWidget* yazi_ = nullptr;                 ///< the line on the felt above the rack
  QString bildirim_;                        ///< the notice it shows, empty for none
  std::optional<TasGorunum> bildirimTasi_;  ///< the tile the notice names, if any
  double olcek_ = 1;
  double enKucukOlcek_ = 1;
  QSize kayitliBoyut_;  ///< the size last stored or shown with: a resize to it stores nothing
  QTimer* boyutKaydi_ = nullptr;
  QWidget* ceryertas_ = nullptr;
  QGroupBox* frame1_ = nullptr;
  std::array<TasWidget*, RAF_YUVASI> kendi_{};
  std::array<TasWidget*, 5> attas_{};
  TasWidget* gosterge_ = nullptr;
  TasWidget* yertas_ = nullptr;
  TasWidget* yuzen_ = nullptr;  ///< the copy of the dragged tile
  QWidget* hale_ = nullptr;     ///< the glow around a place that would take it
  std::array<QLabel*, 5> isim_{};
  std::array<QLabel*, 10> balya_{};
  std::array<QAction*, KOMUT_SAYISI> menu_{};
  QLabel* skor_ = nullptr;              ///< the score line on the felt
  RafIsaretleri* isaretler_ = nullptr;  ///< the group and okey marks
  IstatistikKaydi* kayit_ = nullptr;    ///< the record of the games, when one is kept
  QTimer* timer1_ = nullptr;
  QAction* ipucu_ = nullptr;
  int oynuyor_ = 0;  ///< above 0 while a core action that may pause runs: input is dropped

  // A drag from a rack slot: pressed, then moved beyond the drag distance.
  int kaynak_ = -1;  ///< the pressed slot, -1 when no button is held on the rack
  bool surukleniyor_ = false;
  QPoint basilanYer_;              ///< global position of the press
  QPoint tutamac_;                 ///< where in the tile it was pressed
  TasWidget* isaretli_ = nullptr;  ///< the place under the dragged tile that would take it
};

}  // namespace kelvora
