// A list-only combo box whose entries are symbols: it shows the chosen symbol, white on dark
// grey, with a small arrow that tells it opens, and lists the symbols in its popup. A symbol may
// carry a tooltip naming what it stands for, shown on its line of the open list and on the closed
// box while it is chosen.
#pragma once

#include <QComboBox>
#include <vector>

#include "ui/platform/symbols.h"

namespace ulmir {

class SymbolCombo : public QComboBox {
  Q_OBJECT

 public:
  // `side` is the symbols' size in pixels; `hidden` the width of the frame that the caller clips
  // away on every side, so the symbol sits in the middle of what is seen.
  SymbolCombo(QWidget* parent, int side, int hidden);

  void AddSymbol(Symbol symbol, const QString& tip = QString());
  void ClearSymbols();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void ShowTip();

  int side_;
  int hidden_;
  std::vector<Symbol> symbols_;
};

}  // namespace ulmir
