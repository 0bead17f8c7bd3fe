// kelvora-shotcheck: reads a screenshot of the whole screen and reports what the table
// shows, the way a player would see it: which rack slots hold a tile, which discard
// spots and the indicator show one, how tall the pile bars stand, whose name carries the
// turn marker. The layout is written down here on its own (in twips, 15 to a pixel), not
// taken from the program, so a misplaced control shows up as a failed check.
//
// usage: kelvora-shotcheck SHOT.png WIN_X WIN_Y WIN_W WIN_H SCALE
//          [--expect RACK [--groups GROUPS] [--ref REF.png REF_RACK]]
// prints key=value lines; exits 2 when the table cannot be found in the window.
//
// With --expect, it also judges the rack against a layout of 28 codes ("." for an empty
// slot): which slots hold a tile, and which tiles are the same tile, told apart by their
// captions' ink alone (two slots show the same tile exactly when the layout names the same
// code there; with --ref, across both screenshots, the reference at the same place and scale).
// GROUPS (first:length,...) are the stretches that must carry a group bar; no other tile may.

#include <QColor>
#include <QImage>
#include <QStringList>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int TWIPS_PER_PX = 15;
constexpr int TABLE_W = 6105;  // the client area, below the menu bar
constexpr int TABLE_H = 4935;
constexpr int TILE_W = 450;
constexpr int TILE_H = 510;
// Captions are looked for inside this margin, clear of borders and of the neighbouring
// slot (rack columns overlap by 30 twips).
constexpr int TILE_INSET = 90;

constexpr int PILE_FRAME_X = 1275;  // ceryertas
constexpr int PILE_FRAME_Y = 780;
constexpr int BAR_BOTTOM = 1950;  // inside the pile frame
constexpr int BAR_UNIT = 60;      // twips of bar per tile
constexpr std::array<int, 10> BAR_LEFT = {420, 660, 915, 1155, 1410, 1665, 1905, 2160, 2415, 2640};
constexpr int BAR_W = 180;  // the narrowest bar; the others are 195

constexpr std::array<int, 14> RACK_COLS = {75,   495,  915,  1335, 1740, 2160, 2580,
                                           3000, 3420, 3840, 4260, 4680, 5100, 5520};
constexpr std::array<int, 2> RACK_ROWS = {3795, 4275};

struct Box {
  int x, y, w, h;  // twips, in the table
};

constexpr std::array<Box, 5> SPOTS = {{{0, 0, 0, 0},
                                       {5070, 2850, TILE_W, TILE_H},
                                       {5055, 240, TILE_W, TILE_H},
                                       {225, 255, TILE_W, TILE_H},
                                       {225, 2850, TILE_W, TILE_H}}};
constexpr Box INDICATOR = {PILE_FRAME_X + 75 + 225, PILE_FRAME_Y + 60 + 255, TILE_W, TILE_H};
constexpr Box PILE = {PILE_FRAME_X + 1440, PILE_FRAME_Y + 750, TILE_W, TILE_H};

// Where each seat's name (bold 12 point, sized to its text) can stand, clear of the
// tiles and of the pile frame.
constexpr std::array<Box, 5> NAMES = {{{0, 0, 0, 0},
                                       {4695, 1710, TABLE_W - 4695, 330},
                                       {2595, 255, 1350, 330},
                                       {30, 1695, PILE_FRAME_X - 30, 330},
                                       {2595, 3240, 1800, 330}}};

// Points of bare table that no control covers: the table is found where they are all green.
constexpr std::array<std::array<int, 2>, 8> BARE_TABLE = {
    {{90, 90}, {900, 150}, {4500, 150}, {6030, 900}, {60, 1200}, {3000, 3690}, {30, 4860}, {6060, 4860}}};

struct Shot {
  QImage img;
  double scale;
  int ox = 0, oy = 0;  // the table's top-left on the screen

  int px(int twips) const { return static_cast<int>(std::floor(twips * scale / TWIPS_PER_PX)); }
  QColor at(int tx, int ty) const { return pixelAt(ox + px(tx), oy + px(ty)); }
  QColor pixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return QColor(255, 0, 255);
    return img.pixelColor(x, y);
  }
};

bool isTableGreen(const QColor& c) {
  return c.red() < 60 && c.blue() < 60 && c.green() > 100 && c.green() < 160;
}
bool isYellow(const QColor& c) {
  return c.red() > 180 && c.green() > 180 && c.blue() < 110;
}

int distance(const QColor& a, const QColor& b) {
  return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

/// Finds the table inside the window: the first green row below the menu bar, down a
/// column of bare table, and the first green column along a row of it. The bare-table
/// points must then all be green.
std::optional<std::array<int, 2>> findTable(const Shot& s, int wx, int wy, int ww, int wh) {
  auto greenRun = [&](int x, int y, int dx, int dy) {
    for (int i = 0; i < s.px(90); ++i)
      if (!isTableGreen(s.pixelAt(x + i * dx, y + i * dy))) return false;
    return true;
  };
  Shot t = s;
  t.ox = wx, t.oy = -1;
  for (int y = wy; y < wy + wh && t.oy < 0; ++y)
    if (greenRun(wx + s.px(900), y, 0, 1)) t.oy = y;
  if (t.oy < 0) return std::nullopt;
  for (int x = wx - 4; x < wx + ww; ++x)
    if (greenRun(x, t.oy + s.px(1200), 1, 0)) {
      t.ox = x;
      break;
    }
  for (const auto& p : BARE_TABLE)
    if (!isTableGreen(t.at(p[0], p[1]))) return std::nullopt;
  return std::array<int, 2>{t.ox, t.oy};
}

/// A tile view shows a caption when its inside holds enough pixels that differ from its
/// own face colour (the most common colour there, white or the highlight). A pale caption
/// carries a dark rim, so at scale 1 a two-digit one covers about half of the inside; a
/// view that is ink nearly everywhere is no tile with a caption.
bool showsCaption(const Shot& s, const Box& b) {
  std::map<QRgb, int> count;
  int total = 0;
  const int x0 = s.ox + s.px(b.x + TILE_INSET), x1 = s.ox + s.px(b.x + b.w - TILE_INSET);
  const int y0 = s.oy + s.px(b.y + TILE_INSET), y1 = s.oy + s.px(b.y + b.h - TILE_INSET);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x, ++total) ++count[s.pixelAt(x, y).rgb()];
  QRgb face = 0;
  int best = -1;
  for (const auto& [rgb, n] : count)
    if (n > best) best = n, face = rgb;
  int ink = 0;
  for (const auto& [rgb, n] : count)
    if (distance(QColor(rgb), QColor(face)) > 90) ink += n;
  const double minInk = 10.0 * s.scale * s.scale;
  return ink >= minInk && ink < total * 3 / 4;
}

/// Height of bar i in twips: rows from the common bottom edge upwards in which most
/// pixels are yellow (the banner letter takes only the middle of a row).
int barHeight(const Shot& s, int i) {
  const int x0 = s.ox + s.px(PILE_FRAME_X + BAR_LEFT[i]) + 1;
  const int x1 = s.ox + s.px(PILE_FRAME_X + BAR_LEFT[i] + BAR_W) - 1;
  const int bottom = s.oy + s.px(PILE_FRAME_Y + BAR_BOTTOM) - 1;
  int rows = 0;
  for (int y = bottom; y > bottom - s.px(600); --y) {
    int yellow = 0;
    for (int x = x0; x < x1; ++x) yellow += isYellow(s.pixelAt(x, y));
    if (yellow * 3 < (x1 - x0)) {
      if (rows == 0 && y > bottom - 3) continue;  // rounding rows at the edge
      break;
    }
    ++rows;
  }
  return static_cast<int>(std::lround(rows * TWIPS_PER_PX / s.scale));
}

int yellowIn(const Shot& s, const Box& b) {
  int n = 0;
  for (int y = s.px(b.y); y < s.px(b.y + b.h); ++y)
    for (int x = s.px(b.x); x < s.px(b.x + b.w); ++x) n += isYellow(s.pixelAt(s.ox + x, s.oy + y));
  return n;
}

Box rackSlot(int slot) {
  const int col = slot % 14;
  return {RACK_COLS[col], RACK_ROWS[slot / 14], col == 3 ? 435 : TILE_W, TILE_H};
}

/// A caption's ink: the pixels inside a tile that differ from its face, cut to their box,
/// and their mean colour.
struct Ink {
  int w = 0, h = 0;
  std::vector<bool> mask;
  QColor colour;
};

Ink inkOf(const Shot& s, const Box& b) {
  std::map<QRgb, int> count;
  const int x0 = s.ox + s.px(b.x + TILE_INSET), x1 = s.ox + s.px(b.x + b.w - TILE_INSET);
  const int y0 = s.oy + s.px(b.y + TILE_INSET), y1 = s.oy + s.px(b.y + b.h - TILE_INSET);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) ++count[s.pixelAt(x, y).rgb()];
  QRgb face = 0;
  int best = -1;
  for (const auto& [rgb, n] : count)
    if (n > best) best = n, face = rgb;
  int l = x1, r = x0 - 1, t = y1, bo = y0 - 1;
  const auto ink = [&](int x, int y) { return distance(s.pixelAt(x, y), QColor(face)) > 90; };
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (ink(x, y)) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), bo = std::max(bo, y);
  Ink i;
  if (r < l) return i;
  i.w = r - l + 1, i.h = bo - t + 1;
  long sr = 0, sg = 0, sb = 0, n = 0;
  for (int y = t; y <= bo; ++y)
    for (int x = l; x <= r; ++x) {
      const bool k = ink(x, y);
      i.mask.push_back(k);
      if (k) {
        const QColor c = s.pixelAt(x, y);
        sr += c.red(), sg += c.green(), sb += c.blue(), ++n;
      }
    }
  i.colour = QColor(static_cast<int>(sr / n), static_cast<int>(sg / n), static_cast<int>(sb / n));
  return i;
}

/// Two captions are one tile's when their ink has the same colour and nearly the same shape.
bool sameTile(const Ink& a, const Ink& b) {
  if (a.mask.empty() || b.mask.empty()) return false;
  if (std::abs(a.w - b.w) > 2 || std::abs(a.h - b.h) > 2 || distance(a.colour, b.colour) > 90) return false;
  int ayni = 0, birlesim = 0;
  for (int y = 0; y < std::max(a.h, b.h); ++y)
    for (int x = 0; x < std::max(a.w, b.w); ++x) {
      const bool ka = x < a.w && y < a.h && a.mask[static_cast<size_t>(y * a.w + x)];
      const bool kb = x < b.w && y < b.h && b.mask[static_cast<size_t>(y * b.w + x)];
      ayni += ka && kb, birlesim += ka || kb;
    }
  if (std::getenv("SHOTCHECK_DEBUG"))
    std::fprintf(stderr, "overlap %d%%\n", ayni * 100 / std::max(birlesim, 1));
  return ayni * 100 >= birlesim * 92;
}

std::vector<std::string> words(const char* text) {
  std::vector<std::string> v;
  for (const QString& w : QString::fromLocal8Bit(text).split(u' ', Qt::SkipEmptyParts))
    v.push_back(w.toStdString());
  return v;
}

/// The bar of a group under slot `slot`: in the seam below the top row, or the wood below the bottom row.
bool barUnder(const Shot& s, int slot) {
  const Box b = rackSlot(slot);
  const int x = s.ox + s.px(b.x + b.w / 2);
  const int y0 = slot < 14 ? s.oy + s.px(RACK_ROWS[1]) - s.px(60) : s.oy + s.px(RACK_ROWS[1] + TILE_H);
  const int y1 = slot < 14 ? s.oy + s.px(RACK_ROWS[1]) + s.px(60) : y0 + s.px(105);
  for (int y = y0; y <= y1; ++y)
    if (distance(s.pixelAt(x, y), QColor(0xF4, 0xD2, 0x7A)) < 60) return true;
  return false;
}

/// Judges the rack of `s` against a layout; prints expect_* lines. False when a check fails.
bool judge(const Shot& s, const std::vector<std::string>& rack, const char* groups, const Shot* ref,
           const std::vector<std::string>& refRack) {
  bool ok = true;
  std::string want, got;
  for (int i = 0; i < 28; ++i) {
    want += rack[i] == "." ? '0' : '1';
    got += showsCaption(s, rackSlot(i)) ? '1' : '0';
  }
  std::printf("expect_slots=%s\n", want == got ? "ok" : ("want " + want + " got " + got).c_str());
  ok = ok && want == got;

  struct Place {
    const Shot* shot;
    int slot;
    std::string code;
    Ink ink;
  };
  std::vector<Place> places;
  for (int i = 0; i < 28; ++i)
    if (rack[i] != ".") places.push_back({&s, i, rack[i], inkOf(s, rackSlot(i))});
  if (ref)
    for (int i = 0; i < 28; ++i)
      if (refRack[i] != ".") places.push_back({ref, i, refRack[i], inkOf(*ref, rackSlot(i))});
  std::string tiles = "ok";
  for (size_t a = 0; a < places.size() && tiles == "ok"; ++a)
    for (size_t b = a + 1; b < places.size() && tiles == "ok"; ++b) {
      const bool ayni = sameTile(places[a].ink, places[b].ink);
      if (ayni == (places[a].code == places[b].code)) continue;
      const auto where = [&](const Place& p) {
        return std::string(p.shot == &s ? "slot " : "reference slot ") + std::to_string(p.slot) + " (" +
               p.code + ")";
      };
      tiles = where(places[a]) + (ayni ? " looks like " : " differs from ") + where(places[b]);
    }
  std::printf("expect_tiles=%s\n", tiles.c_str());
  ok = ok && tiles == "ok";

  std::array<bool, 28> grouped{};
  for (const QString& g : QString::fromLocal8Bit(groups).split(u',', Qt::SkipEmptyParts)) {
    const int bas = g.section(u':', 0, 0).toInt(), boy = g.section(u':', 1, 1).toInt();
    for (int i = bas; i < bas + boy && i < 28; ++i) grouped[static_cast<size_t>(i)] = true;
  }
  std::string marks = "ok";
  for (int i = 0; i < 28 && marks == "ok"; ++i) {
    if (rack[i] == "." && !grouped[static_cast<size_t>(i)]) continue;
    if (barUnder(s, i) != grouped[static_cast<size_t>(i)])
      marks = "slot " + std::to_string(i) +
              (grouped[static_cast<size_t>(i)] ? " has no group bar" : " has a bar");
  }
  std::printf("expect_marks=%s\n", marks.c_str());
  return ok && marks == "ok";
}

}  // namespace

int main(int argc, char** argv) {
  const bool expect = argc >= 9 && std::string(argv[7]) == "--expect";
  if (argc != 7 && !expect) {
    std::fprintf(stderr,
                 "usage: %s SHOT.png WIN_X WIN_Y WIN_W WIN_H SCALE [--expect RACK [--groups G] [--ref "
                 "REF.png REF_RACK]]\n",
                 argv[0]);
    return 64;
  }
  Shot s{QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32), std::atof(argv[6])};
  if (s.img.isNull() || s.scale <= 0) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 64;
  }
  const auto origin =
      findTable(s, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
  if (!origin) {
    std::printf("table=none\n");
    return 2;
  }
  s.ox = (*origin)[0];
  s.oy = (*origin)[1];
  std::printf("table_x=%d\ntable_y=%d\n", s.ox, s.oy);

  std::string rackSlots;
  int rack = 0;
  for (int i = 0; i < 28; ++i) {
    const bool tile = showsCaption(s, rackSlot(i));
    rackSlots += tile ? '1' : '0';
    rack += tile;
  }
  std::printf("rack=%d\nslots=%s\n", rack, rackSlots.c_str());
  for (int p = 1; p <= 4; ++p) std::printf("attas%d=%d\n", p, showsCaption(s, SPOTS[p]) ? 1 : 0);
  std::printf("gosterge=%d\n", showsCaption(s, INDICATOR) ? 1 : 0);
  std::printf("yertas=%d\n", showsCaption(s, PILE) ? 1 : 0);

  std::string heights;
  int bars = 0, units = 0;
  for (int i = 0; i < 10; ++i) {
    const int h = barHeight(s, i);
    heights += (i ? "," : "") + std::to_string(h);
    bars += h > 0;
    units += static_cast<int>(std::lround(static_cast<double>(h) / BAR_UNIT));
  }
  std::printf("bars=%d\nbarheights=%s\nbarunits=%d\n", bars, heights.c_str(), units);

  int marker = 0, most = static_cast<int>(20 * s.scale * s.scale);
  for (int p = 1; p <= 4; ++p) {
    const int n = yellowIn(s, NAMES[p]);
    if (n > most) most = n, marker = p;
  }
  std::printf("marker=%d\n", marker);
  if (!expect) return 0;

  const auto layout = words(argv[8]);
  const char* groups = "";
  std::optional<Shot> ref;
  std::vector<std::string> refRack;
  for (int i = 9; i + 1 < argc; i += 2) {
    if (std::string(argv[i]) == "--groups") groups = argv[i + 1];
    if (std::string(argv[i]) == "--ref" && i + 2 < argc) {
      ref = Shot{QImage(QString::fromLocal8Bit(argv[i + 1])).convertToFormat(QImage::Format_RGB32), s.scale,
                 s.ox, s.oy};
      refRack = words(argv[i + 2]);
      ++i;
    }
  }
  if (layout.size() != 28 || (ref && (ref->img.isNull() || refRack.size() != 28))) {
    std::fprintf(stderr, "a rack is 28 codes, \".\" for an empty slot\n");
    return 64;
  }
  return judge(s, layout, groups, ref ? &*ref : nullptr, refRack) ? 0 : 3;
}
