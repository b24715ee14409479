#include "ui/platform/symbol_combo.h"

#include <QAbstractItemView>
#include <QPainter>

#include "ui/platform/dark_look.h"

namespace ulmir {

SymbolCombo::SymbolCombo(QWidget* parent, int side, int hidden) : QComboBox(parent), side_(side), hidden_(hidden) {
  setIconSize(QSize(side, side));
  MakeDark(*this);
  MakeDark(*view());
  setCursor(Qt::PointingHandCursor);
  connect(this, &QComboBox::currentIndexChanged, this, &SymbolCombo::ShowTip);
}

void SymbolCombo::AddSymbol(Symbol symbol, const QString& tip) {
  symbols_.push_back(symbol);
  addItem(SymbolIcon(symbol, Qt::white, kListGround), QString());
  // The open list shows an item's tooltip by itself.
  setItemData(count() - 1, tip, Qt::ToolTipRole);
  // The first symbol became the current one before it had its tip.
  ShowTip();
}

void SymbolCombo::ClearSymbols() {
  symbols_.clear();
  clear();
  ShowTip();
}

void SymbolCombo::ShowTip() {
  setToolTip(currentIndex() >= 0 ? itemData(currentIndex(), Qt::ToolTipRole).toString() : QString());
}

void SymbolCombo::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF seen = QRectF(rect()).adjusted(hidden_, hidden_, -hidden_, -hidden_);
  p.fillRect(rect(), isEnabled() ? kListGround : QColor(52, 52, 52));
  const QColor ink = isEnabled() ? QColor(Qt::white) : QColor(150, 150, 150);
  // The arrow takes a narrow strip at the right; the symbol the middle of the rest.
  const double arrow_w = 7;
  const int i = currentIndex();
  if (i >= 0 && i < static_cast<int>(symbols_.size())) {
    const double left = seen.left() + (seen.width() - arrow_w - 2 - side_) / 2.0;
    const QRectF box(left, seen.top() + (seen.height() - side_) / 2.0, side_, side_);
    PaintSymbol(p, symbols_[static_cast<std::size_t>(i)], box, ink, isEnabled() ? kListGround : QColor(52, 52, 52));
  }
  const double ax = seen.right() - arrow_w - 2;
  const double ay = seen.center().y() + 1;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 200, 200));
  p.drawPolygon(QPolygonF({{ax, ay - 2}, {ax + arrow_w, ay - 2}, {ax + arrow_w / 2, ay + 2}}));
}

}  // namespace ulmir
