#include "ui/yardim_penceresi.h"

#include <QRegularExpression>
#include <QScreen>
#include <QTextDocument>

#include "ui/gorunum.h"
#include "ui/yardimci.h"

namespace kelvora {

namespace {
constexpr int GENISLIK = 760, YUKSEKLIK = 720;  ///< logical pixels, at most
constexpr qreal EKRAN_PAYI = 0.85;              ///< never more of the screen than this
constexpr int SAYFA_PAYI = 14;                  ///< margin round the page

// The page's look in the subset of CSS that Qt's rich text reads: the paper, the headings
// in the table's green, and the tile examples in the colours of the default palette.
constexpr const char* SAYFA_STILI = R"(
body { color: #222222; background-color: #fbfaf5; font-family: "DejaVu Sans", sans-serif; }
h1, h2 { color: #0b6b2e; }
h1 small { color: #5d6b63; font-weight: normal; }
th { background-color: #eef4ef; }
.tas { font-weight: bold; background-color: #efeadb; }
.tas.b { color: #111111; }
.tas.r { color: #c00000; }
.tas.y { color: #c99700; }
.tas.g { color: #008c2a; }
.tas.okey { background-color: #cfdcf5; }
.tas.bos { color: #efeadb; }
.olur { color: #0a7a2f; font-weight: bold; }
.olmaz { color: #b3261e; font-weight: bold; }
.not { background-color: #fff6d6; }
.raf { background-color: #8a5a2b; }
kbd { background-color: #eeeeee; }
footer { color: #5d6b63; }
)";
}  // namespace

YardimPenceresi::YardimPenceresi(QWidget* sahip) : QTextBrowser(sahip) {
  // A window of its own, though owned by the table: it closes with the game, and an open
  // help window does not keep the game running once the table is closed.
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_QuitOnClose, false);
  setObjectName(QStringLiteral("yardim"));
  // Anchors inside the page are followed here; a link out of it goes to the desktop.
  setOpenExternalLinks(true);
  document()->setDefaultStyleSheet(yazi(SAYFA_STILI));
  document()->setDocumentMargin(SAYFA_PAYI);
  QSize boy(GENISLIK, YUKSEKLIK);
  if (const QScreen* ekran = sahibinEkrani(sahip))
    boy = boy.boundedTo(ekran->availableGeometry().size() * EKRAN_PAYI);
  resize(boy);
  // The page's own title names the window.
  connect(this, &QTextBrowser::sourceChanged, this, [this] {
    const QString baslik = documentTitle();
    setWindowTitle(baslik.isEmpty() ? uygulamaAdi() : baslik);
  });
}

void YardimPenceresi::ac(const QUrl& sayfa) {
  if (source() != sayfa) setSource(sayfa);
  show();
  raise();
  activateWindow();
}

QVariant YardimPenceresi::loadResource(int tur, const QUrl& ad) {
  QVariant v = QTextBrowser::loadResource(tur, ad);
  if (tur != QTextDocument::HtmlResource || v.typeId() != QMetaType::QByteArray) return v;
  static const QRegularExpression stil(
      QStringLiteral("<style\\b.*?</style>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  // A tile example gets a blank inside its background on either side: the padding that
  // Qt's rich text does not read, without which "3 4 5" would run together as "345".
  static const QRegularExpression tas(QStringLiteral("(<span class=\"tas[^\"]*\">)([^<]*)(</span>)"));
  return QString::fromUtf8(v.toByteArray())
      .remove(stil)
      .replace(tas, QStringLiteral("\\1&nbsp;\\2&nbsp;\\3"));
}

}  // namespace kelvora
