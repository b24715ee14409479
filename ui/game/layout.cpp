#include "ui/game/layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/utf8.h"

namespace ulmir {
namespace {

constexpr int kMaxCell = 255;
constexpr double kTitleAspect = 209.0 / 708;
// A fitted panel makes room for its names at this size at least...
constexpr double kFittedNamePoint = 14;
// ...but never takes more than this share of the window's width from the board.
constexpr double kMaxPanelShare = 0.4;
constexpr double kMinScoreShare = 0.1;
// A wide fitted panel would grow its title picture over half the column.
constexpr double kMaxTitleShare = 0.15;
// Figure cells shrink for the names down to this share of a board cell, or this many pixels.
constexpr double kMinFigureShare = 0.5;
constexpr double kMinFigureCell = 48;
// The board keeps cells a piece can still be told on.
constexpr int kMinFittedCell = 10;
const char* const kScoreSample = "00000";
// The longest text of the status line; a move's gain ("+3") is shorter.
const char* const kStatusSample = "Pauza";
constexpr double kMaxStatusPoint = 24;
constexpr double kButtonGap = 4;

// Down to a multiple of 5, and no larger than a cell can be.
int CellSize(double room, int cap) { return std::min(static_cast<int>(std::floor(room / 5)) * 5, cap); }

// What shapes a panel beyond the board it stands beside.
struct PanelShape {
  double cell_width = 0;
  double cell_height = 0;
  double min_name_point = 8;
  double max_title_height = std::numeric_limits<double>::infinity();
  double min_score_height = 0;
  bool shorten_names = false;
};

// A fitted panel keeps each name's line within its box: low boxes of a large board would cut it.
bool TooTall(const MeasureText& measure, double point_size, double box_height, const PanelShape& shape) {
  return shape.shorten_names && measure.line_height(point_size) > box_height;
}

double PanelWidth(const BoardLayout& board) { return std::max(0.0, board.board.left - 2 * 4 - board.board.top / 2); }

// Where a name box's text starts, and the room its text and glow band share.
double NameLeft(double cell_width, double margin_x) { return cell_width + margin_x * 3 * cell_width; }

// Drops whole characters (UTF-8 sequences) from the end of `text` until it fits `room` with "…".
std::string Shortened(const std::string& text, double room, double point_size, const MeasureText& measure) {
  std::string kept = text;
  while (!kept.empty()) {
    kept.erase(Utf8LastStart(kept));
    const std::string shown = kept + "…";
    if (measure.width(shown, point_size) <= room) return shown;
  }
  return "…";
}

// The buttons under a title `title_height` high in a column `width` wide.
void PlaceButtons(PanelLayout& p, double title_height, double width) {
  p.close_button = {4, title_height + 4 + 8, kButtonSize, kButtonSize};
  p.minimise_button = {p.close_button.right() + kButtonGap, p.close_button.top, kButtonSize, kButtonSize};
  const double column_right = 4 + width;
  const bool one_row = p.minimise_button.right() + 3 * (kButtonGap + kSmallButtonSize) <= column_right;
  Rect at = one_row
                ? Rect{p.minimise_button.right() + kButtonGap,
                       p.close_button.top + (kButtonSize - kSmallButtonSize) / 2, kSmallButtonSize, kSmallButtonSize}
                : Rect{4, p.close_button.bottom() + kButtonGap, kSmallButtonSize, kSmallButtonSize};
  for (Rect* b : {&p.undo_button, &p.redo_button, &p.hint_button}) {
    *b = at;
    at.left += kSmallButtonSize + kButtonGap;
  }
}

// The largest size up to kMaxStatusPoint at which "Pauza" fits the status line, or the smallest
// readable one.
double StatusFontSize(const Rect& status, const MeasureText& measure) {
  double s = kMaxStatusPoint;
  while ((measure.width(kStatusSample, s) > status.width || measure.line_height(s) > status.height) &&
         s > kMinReadablePoint) {
    s -= 0.5;
  }
  return std::max(s, kMinReadablePoint);
}

PanelLayout PlacePanel(const BoardLayout& board, int inner_height, int player_count,
                       const std::array<std::string, 4>& names, const MeasureText& measure, const PanelShape& shape,
                       double margin_x, double margin_y) {
  PanelLayout p;
  const double cell_w = shape.cell_width;
  const double cell_h = shape.cell_height;
  p.cell_width = cell_w;
  p.cell_height = cell_h;
  p.players.left = 4;
  p.players.width = PanelWidth(board);
  const double title_height = std::min(p.players.width * kTitleAspect, shape.max_title_height);
  p.title = {4, 4, title_height / kTitleAspect, title_height};
  PlaceButtons(p, p.title.height, p.players.width);
  p.score.width = p.players.width;

  // The score box's inner width; a box without a border has the same.
  const double column_width = player_count > 0 ? p.score.width / player_count : 0;
  // The numbers are sized once for five digits, the same for every column.
  const double min_score_point = std::max(8.0, shape.min_name_point);
  double score_size = 48;
  do {
    score_size -= 0.5;
  } while (measure.width(kScoreSample, score_size) > column_width && score_size > min_score_point);
  p.score_font_size = std::max(score_size, min_score_point);

  for (int i = 0; i < player_count; ++i) {
    NameEntry& e = p.names[i];
    e.box.width = p.players.width;
    e.box.height = cell_h + margin_y * 2 * cell_h;
    e.box.top = i == 0 ? 0 : p.names[i - 1].box.bottom();
    e.name_left = NameLeft(cell_w, margin_x);
    const double room = e.box.width - e.name_left - 16;
    // Measured in bold, so the name still fits when it turns bold on its player's turn.
    double s = 17;
    do {
      s -= 0.1;
    } while ((measure.width(names[i], s) > room - 16 || TooTall(measure, s, e.box.height, shape)) &&
             s > shape.min_name_point);
    e.font_size = std::max(s, shape.min_name_point);
    e.text = names[i];
    if (shape.shorten_names && measure.width(e.text, e.font_size) > room - 16) {
      e.text = Shortened(names[i], room - 16, e.font_size, measure);
    }
    e.band = {e.name_left, e.box.height / 2 - 16, room, 32};
    e.band_end = {e.band.right(), e.band.top, 16, 32};
    p.columns[i] = {i * column_width, 0, column_width, column_width / 2};
  }

  p.players.height = player_count > 0 ? p.names[player_count - 1].box.bottom() : 0;
  p.players.top = (inner_height - p.players.height) / 2;
  // Room for the score box first, then the list below the window buttons rather than under them.
  p.players.top = std::min(p.players.top, inner_height - 1.5 * shape.min_score_height - p.players.height);
  p.players.top = std::max(p.players.top, ButtonsBottom(p) + 8);
  p.score.left = p.players.left;
  // A tall list leaves no room below it: the score box then shrinks to nothing rather than overlap.
  p.score.height = std::max(0.0, (inner_height - p.players.top - p.players.height) * 2 / 3);
  p.score.top = inner_height - p.score.height;
  p.status = {p.players.left, p.players.bottom(), p.players.width, std::max(0.0, p.score.top - p.players.bottom())};
  p.status_font_size = StatusFontSize(p.status, measure);
  return p;
}

}  // namespace

double ButtonsBottom(const PanelLayout& panel) {
  return std::max({panel.close_button.bottom(), panel.minimise_button.bottom(), panel.undo_button.bottom(),
                   panel.redo_button.bottom(), panel.hint_button.bottom()});
}

BoardLayout LayoutBoard(int screen_height, int inner_width, int inner_height, int board_width, int board_height,
                        double margin_x, double margin_y, int max_cell_height) {
  BoardLayout l;
  l.cell_height =
      CellSize(std::floor(screen_height / (board_height + 2 * margin_y)), std::min(max_cell_height, kMaxCell));
  l.board.height = l.cell_height * (board_height + 2 * margin_y);
  l.cell_width = CellSize(std::floor(l.board.height / (board_width + 2 * margin_x)), kMaxCell);
  l.board.width = l.cell_width * (board_width + 2 * margin_x);
  l.board.top = (inner_height - l.board.height) / 2;
  l.board.left = inner_width - l.board.width - l.board.top / 2;
  return l;
}

PanelLayout LayoutPanel(const BoardLayout& board, int inner_height, int player_count,
                        const std::array<std::string, 4>& names, const MeasureText& measure, double margin_x,
                        double margin_y) {
  PanelShape shape;
  shape.cell_width = board.cell_width;
  shape.cell_height = board.cell_height;
  return PlacePanel(board, inner_height, player_count, names, measure, shape, margin_x, margin_y);
}

bool PanelIsReadable(const PanelLayout& p, const BoardLayout& board, int inner_height, int player_count,
                     const std::array<std::string, 4>& names, const MeasureText& measure) {
  constexpr double kSlack = 1e-6;
  if (p.players.width <= 0 || p.players.right() > board.board.left + kSlack) return false;
  for (int i = 0; i < player_count; ++i) {
    const NameEntry& e = p.names[static_cast<std::size_t>(i)];
    if (e.text != names[static_cast<std::size_t>(i)] || e.font_size < kMinReadablePoint - kSlack) return false;
    if (measure.width(e.text, e.font_size) > e.box.width - e.name_left - 32) return false;
    if (measure.line_height(e.font_size) > e.box.height) return false;
  }
  if (p.players.top < ButtonsBottom(p) || p.players.bottom() > p.score.top + kSlack) return false;
  if (p.score.height < inner_height * kMinScoreShare - 0.5 || p.score.bottom() > inner_height + kSlack) return false;
  if (measure.width(kStatusSample, p.status_font_size) > p.status.width + kSlack) return false;
  if (measure.line_height(p.status_font_size) > p.status.height + kSlack) return false;
  return p.score_font_size >= kMinReadablePoint - kSlack;
}

WindowLayout LayoutGameWindow(int screen_height, int inner_width, int inner_height, int board_width, int board_height,
                              int player_count, const std::array<std::string, 4>& names, const MeasureText& measure) {
  WindowLayout w;
  w.board = LayoutBoard(screen_height, inner_width, inner_height, board_width, board_height);
  w.panel = LayoutPanel(w.board, inner_height, player_count, names, measure);
  if (player_count <= 0 || PanelIsReadable(w.panel, w.board, inner_height, player_count, names, measure)) return w;

  w.fitted = true;
  PanelShape shape;
  shape.min_name_point = kMinReadablePoint;
  shape.max_title_height = inner_height * kMaxTitleShare;
  shape.min_score_height = std::ceil(inner_height * kMinScoreShare);
  shape.shorten_names = true;
  const double max_panel = inner_width * kMaxPanelShare;
  double widest_name = 0;
  for (int i = 0; i < player_count; ++i) {
    widest_name = std::max(widest_name, measure.width(names[static_cast<std::size_t>(i)], kFittedNamePoint));
  }
  const double minimum =
      std::max(2 * kButtonSize + 3 * 4, player_count * measure.width(kScoreSample, kMinReadablePoint));

  // The figure cells give way first, to the list's height and, down to about half a board cell,
  // to the names' width; then the panel takes what the names still need from the board. The
  // panel's width and its figure cells depend on each other: a few rounds settle both.
  BoardLayout board = w.board;
  double cell_width = board.cell_width;
  double cell_height = board.cell_height;
  // Square figure cells: the board's own may be long and thin where the board is, which a name box
  // cannot spare.
  const double smallest_box = measure.line_height(kMinReadablePoint);
  const auto fit_figure_cells = [&] {
    const double base = std::min(board.cell_width, board.cell_height);
    const double width = PanelWidth(board);
    PanelLayout buttons;
    PlaceButtons(buttons, std::min(width * kTitleAspect, shape.max_title_height), width);
    const double buttons_bottom = ButtonsBottom(buttons);
    const double list_room = inner_height - 1.5 * shape.min_score_height - buttons_bottom - 8;
    const double by_height = list_room / (player_count * (1 + 2 * kBoardMargin) * base);
    const double by_width = (width - 32 - widest_name) / ((1 + 3 * kBoardMargin) * base);
    const double smallest = std::max(kMinFigureShare, kMinFigureCell / base);
    const double scale = std::clamp(std::min(by_height, std::max(by_width, smallest)), 0.1, 1.0);
    // Never so small that the box cannot hold a line of the smallest readable type.
    cell_width = cell_height = std::max(base * scale, smallest_box / (1 + 2 * kBoardMargin));
  };
  for (int round = 0; round < 4; ++round) {
    fit_figure_cells();
    const double need = std::min(max_panel, std::max(minimum, NameLeft(cell_width, kBoardMargin) + 32 + widest_name));
    board = w.board;
    while (PanelWidth(board) < need && board.cell_height - 5 >= kMinFittedCell) {
      const BoardLayout smaller = LayoutBoard(screen_height, inner_width, inner_height, board_width, board_height,
                                              kBoardMargin, kBoardMargin, board.cell_height - 5);
      if (smaller.cell_width < kMinFittedCell) break;
      board = smaller;
    }
  }
  fit_figure_cells();
  shape.cell_width = cell_width;
  shape.cell_height = cell_height;
  w.board = board;
  w.panel = PlacePanel(board, inner_height, player_count, names, measure, shape, kBoardMargin, kBoardMargin);
  return w;
}

}  // namespace ulmir
