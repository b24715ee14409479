// The small symbols of the setup window, drawn as vector icons: a bell, a smiling face, the
// digits 1 to 5 on discs, hollow arrows, a ballot cross, a check mark and two opposite arrows.
#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace ulmir {

enum class Symbol {
  Bell,
  Smile,
  Disc1,
  Disc2,
  Disc3,
  Disc4,
  Disc5,
  ArrowLeft,
  ArrowRight,
  ArrowUpLeft,
  Cross,
  Check,
  OppositeArrows,  // ⇄: a player at another computer
};

// Paints `symbol` into the square `box` with `ink`; `ground` shows through the cut-outs (the
// digits on the discs).
void PaintSymbol(QPainter& p, Symbol symbol, const QRectF& box, const QColor& ink, const QColor& ground);

// The symbol as an icon, drawn at whatever size and screen density it is shown: dimmed grey
// when disabled.
QIcon SymbolIcon(Symbol symbol, const QColor& ink, const QColor& ground);

}  // namespace ulmir
