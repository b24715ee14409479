/*
 * Draws each picture on first request and keeps it in a process-wide hash, keyed by kind, index
 * and size packed into one 64-bit number, so later requests at the same size get the stored image.
 * Picture() checks the request with Exists, then takes the cached image, else the result of a
 * matching PrerenderPictures worker, else renders it now through Render, which hands each kind to
 * its art function. Some renderings call Picture themselves: pieces are drawn over the cached
 * empty cell of their shape, and half-turned take-over frames reuse one shared frame. Clearing and
 * forgetting first drain the pending workers, so none of their results reaches the cache
 * afterwards.
 */
#include "assets/pictures.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <future>

#include "assets/cell_art.h"
#include "assets/panel_art.h"
#include "assets/window_art.h"

namespace ulmir {

namespace {

// Function-local static, built on first use; every lookup, insert and erase below goes through
// this one store.
QHash<quint64, QImage>& Cache() {
  static QHash<quint64, QImage> cache;
  return cache;
}

// Pictures being drawn by PrerenderPictures; taken into the cache by the first Picture() asking.
QHash<quint64, std::shared_future<QImage>>& Pending() {
  static QHash<quint64, std::shared_future<QImage>> pending;
  return pending;
}

// Waits for every picture still being drawn and takes it into the cache.
void TakePending() {
  auto& pending = Pending();
  // Each get() blocks until that worker's drawing is done, so after this loop no picture started
  // by PrerenderPictures is still pending.
  for (auto it = pending.begin(); it != pending.end(); ++it) Cache().insert(it.key(), it.value().get());
  pending.clear();
}

// Packs kind into bits 58..63, index into 48..57 (0..1023, room for take-over numbers up to 654),
// width into 24..47 and height into 0..23; higher bits are masked off. Example: Pic::Empty, index
// 1, 100 x 100 gives (1 << 48) | (100 << 24) | 100.
quint64 Key(Pic kind, int index, QSize size) {
  return (static_cast<quint64>(static_cast<unsigned>(kind)) << 58) |
         (static_cast<quint64>(static_cast<unsigned>(index) & 0x3FF) << 48) |
         (static_cast<quint64>(static_cast<unsigned>(size.width()) & 0xFFFFFF) << 24) |
         static_cast<quint64>(static_cast<unsigned>(size.height()) & 0xFFFFFF);
}

// Decides which indices a kind has: Picture and PrerenderPictures reject every other index, and
// PictureIndices lists a kind by probing here. Kinds not named have the single index 0.
bool Exists(Pic kind, int index) {
  switch (kind) {
    case Pic::Empty:
    case Pic::Hole:
    case Pic::Frame:
    case Pic::SetupClose:
      return index == 0 || index == 1;
    case Pic::Piece:
    case Pic::Grey:
    case Pic::Highlight:
      return index >= 0 && index < kFigurePictures;
    case Pic::Cursor:
      return index >= 0 && index < 12;
    case Pic::TakeOver:
      // Take-over numbers are checked by decoding them, so a number that decodes to nothing, such
      // as a take-over between equal figures, does not exist.
      return TakeOverPictureNumbered(index).has_value();
    case Pic::Band:
    case Pic::BandEnd:
    case Pic::Bar:
    case Pic::EditorTile:
      return index >= 0 && index < 6;
    case Pic::Button:
      return index >= 0 && index < art::kButtonPictures;
    default:
      return index == 0;
  }
}

QImage Render(Pic kind, int index, QSize size) {
  using namespace art;
  switch (kind) {
    case Pic::Empty:
      return RenderCell(index, size, false);
    case Pic::Hole:
      return RenderCell(index, size, true);
    case Pic::Piece:
    case Pic::Grey:
    case Pic::Highlight: {
      const FigurePicture f = FigurePictureNumbered(index);
      const Look look = kind == Pic::Piece ? Look::Normal : kind == Pic::Grey ? Look::Grey : Look::Glow;
      // The figure is painted over the cached empty cell of its shape, so the ground is rendered
      // once per shape and size.
      return RenderPiece(Picture(Pic::Empty, f.shape, size), f, look);
    }
    case Pic::TakeOver: {
      const TakeOverPicture t = *TakeOverPictureNumbered(index);
      // Frames 1 and 3 show one figure half turned, whichever figure it turns into or from:
      // all pairs share the picture drawn for the first, frame 1 of that figure into another.
      const int turned = t.frame == 1 ? t.from_figure : t.frame == 3 ? t.to_figure : -1;
      if (turned >= 0) {
        // The other figure is 1 when the turned figure is 0 and 0 otherwise, so the canonical pair
        // never has equal figures. Example: frame 3 of figure 4 into figure 2 gives turned 2 and
        // is drawn as frame 1 of figure 2 into figure 0, which is also cached under its own key.
        const TakeOverPicture first{1, t.shape, turned, turned == 0 ? 1 : 0};
        if (t != first) return Picture(first, size);
      }
      return RenderTakeOver(Picture(Pic::Empty, t.shape, size), t);
    }
    case Pic::Frame:
      return RenderFramePiece(index, size);
    case Pic::Band:
      return RenderBand(index, size);
    case Pic::BandEnd:
      return RenderBandEnd(index, size);
    case Pic::Bar:
      return RenderBar(index, size);
    case Pic::Cursor:
      return RenderCursor(index, size);
    case Pic::Button:
      return RenderButton(index, size);
    case Pic::SetupClose:
      return RenderSetupClose(index, size);
    case Pic::Title:
      return RenderTitle(size);
    case Pic::SetupBackground:
      return RenderSetupBackground(size);
    case Pic::PanelBackground:
      return RenderPanelBackground(size);
    case Pic::Splash:
      return RenderSplash(size);
    case Pic::ChooserBackground:
      return RenderChooserBackground(size);
    case Pic::EditorTile:
      return RenderEditorTile(index, size);
    case Pic::AppIcon:
      return RenderAppIcon(size);
  }
  // Reached only for a value outside the enumerators, which gets a null image.
  return {};
}

}  // namespace

QSize ReferenceSize(Pic kind) {
  switch (kind) {
    case Pic::Band:
      return {256, 64};
    case Pic::BandEnd:
      return {32, 64};
    case Pic::Bar:
      return {100, 50};
    case Pic::Cursor:
      return {32, 32};
    case Pic::Button:
      return {54, 54};
    case Pic::SetupClose:
      return {27, 27};
    case Pic::Title:
      return {708, 209};
    case Pic::SetupBackground:
      return {550, 550};
    case Pic::PanelBackground:
      return {412, 412};
    case Pic::Splash:
      return {240, 241};
    case Pic::ChooserBackground:
      return {332, 232};
    case Pic::EditorTile:
      return {20, 20};
    case Pic::AppIcon:
      return {256, 256};
    default:
      // The cell kinds (Empty, Hole, Piece, Grey, Highlight, TakeOver, Frame) share the 100 x 100
      // design size.
      return {100, 100};
  }
}

std::vector<int> PictureIndices(Pic kind) {
  std::vector<int> out;
  // Probes 0..699, so an index of 700 or more would never be listed.
  for (int i = 0; i < 700; ++i) {
    if (Exists(kind, i)) out.push_back(i);
  }
  return out;
}

const char* PicName(Pic kind) {
  switch (kind) {
    case Pic::Empty:
      return "empty";
    case Pic::Hole:
      return "hole";
    case Pic::Piece:
      return "piece";
    case Pic::Grey:
      return "grey";
    case Pic::Highlight:
      return "highlight";
    case Pic::TakeOver:
      return "take_over";
    case Pic::Frame:
      return "frame";
    case Pic::Band:
      return "band";
    case Pic::BandEnd:
      return "band_end";
    case Pic::Bar:
      return "bar";
    case Pic::Cursor:
      return "cursor";
    case Pic::Button:
      return "button";
    case Pic::SetupClose:
      return "setup_close";
    case Pic::Title:
      return "title";
    case Pic::SetupBackground:
      return "setup_background";
    case Pic::PanelBackground:
      return "panel_background";
    case Pic::Splash:
      return "splash";
    case Pic::ChooserBackground:
      return "chooser_background";
    case Pic::EditorTile:
      return "editor_tile";
    case Pic::AppIcon:
      return "app_icon";
  }
  return "picture";
}

QImage Picture(Pic kind, int index, QSize size) {
  // Empty sizes and unknown indices return a null image before any key is made, so nothing is
  // rendered or cached for them.
  if (size.width() <= 0 || size.height() <= 0 || !Exists(kind, index)) return {};
  const quint64 key = Key(kind, index, size);
  auto& cache = Cache();
  const auto it = cache.constFind(key);
  if (it != cache.constEnd()) return it.value();
  QImage img;
  // A worker started for this key is waited for and its result moved into the cache; the pending
  // entry is removed so it is not taken twice.
  const auto started = Pending().constFind(key);
  if (started != Pending().constEnd()) {
    img = started.value().get();
    Pending().remove(key);
  } else {
    // Render may call Picture again, for the empty cell or the canonical take-over frame, and
    // those land in the cache before this insert.
    img = Render(kind, index, size);
  }
  cache.insert(key, img);
  return img;
}

QImage AnimPicture(int index, QSize tile) {
  if (index >= 0 && index < 12) return Picture(Pic::Grey, index, tile);
  if (index == 12) return Picture(Pic::Hole, 0, tile);
  if (index == 13) return HighlightStrip(tile);
  // Every other number is tried as a take-over frame; one that does not exist gives a null image.
  return Picture(Pic::TakeOver, index, tile);
}

QImage HighlightStrip(QSize tile) {
  if (tile.width() <= 0 || tile.height() <= 0) return {};
  // One row of kFigurePictures tiles, tile t at x = t * tile width; a 40 x 40 tile gives a strip
  // kFigurePictures * 40 px wide. The strip is rebuilt on each call; only its tiles are cached.
  QImage strip(tile.width() * kFigurePictures, tile.height(), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so the ground is filled before the tiles go on.
  strip.fill(Qt::black);
  QPainter p(&strip);
  for (int t = 0; t < kFigurePictures; ++t) p.drawImage(t * tile.width(), 0, Picture(Pic::Highlight, t, tile));
  return strip;
}

QPoint CursorHotSpot(int index, QSize size) { return art::CursorHotSpotFor(index, size); }

void PrerenderPictures(std::initializer_list<PictureRequest> requests) {
  for (const PictureRequest& r : requests) {
    if (r.size.width() <= 0 || r.size.height() <= 0 || !Exists(r.kind, r.index)) continue;
    const quint64 key = Key(r.kind, r.index, r.size);
    // Keys already cached or in flight are skipped, so the same picture is never started twice.
    if (Cache().contains(key) || Pending().contains(key)) continue;
    // Drawing touches nothing shared: each picture is a QPainter on an image of its own.
    Pending().insert(key, std::async(std::launch::async, Render, r.kind, r.index, r.size).share());
  }
}

void ClearPictureCache() {
  // Draining first waits for every worker and keeps their results from entering the cache after
  // the clear.
  TakePending();
  Cache().clear();
}

void ForgetPictures(std::initializer_list<Pic> kinds) {
  // Pending pictures are moved into the cache first, so those of the forgotten kinds are erased
  // too instead of being cached later by Picture.
  TakePending();
  auto& cache = Cache();
  for (auto it = cache.begin(); it != cache.end();) {
    // The kind is read back from the top six bits laid out by Key.
    const auto kind = static_cast<Pic>(it.key() >> 58);
    if (std::find(kinds.begin(), kinds.end(), kind) != kinds.end()) {
      // erase returns the next element, which keeps the walk valid while entries are removed.
      it = cache.erase(it);
    } else {
      ++it;
    }
  }
}

// Counts finished cached pictures only; ones still pending are not included.
std::size_t CachedPictureCount() { return static_cast<std::size_t>(Cache().size()); }

}  // namespace ulmir
