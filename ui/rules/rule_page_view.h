// One page of the rules on the rules window's dark face: its paragraphs, then its small boards
// with their captions side by side, or its table.
#pragma once

#include <QImage>
#include <QRectF>
#include <QWidget>
#include <vector>

#include "ui/rules/rule_pages.h"

namespace ulmir {

class RulePageView : public QWidget {
  Q_OBJECT

 public:
  explicit RulePageView(QWidget* parent = nullptr);

  void SetPage(const RulePage& page);

  // The page's boards as they are painted now, at the device pixels of `dpr`, and where they stand.
  const std::vector<QImage>& Pictures(qreal dpr) const;
  std::vector<QRectF> PictureRects() const;
  // How far down the page's text, pictures and captions reach: no further than the view's height.
  double ContentBottom() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  // The height the paragraphs take at the view's width.
  double ParagraphsHeight() const;
  // Where the caption of the picture at `picture` is written.
  QRectF CaptionRect(const QRectF& picture) const;
  // The side of a board cell that lets every picture of the page fit beside the others.
  int CellSide() const;
  // Paints the table from `top` down when given a painter; returns where it ends.
  double LayOutTable(QPainter* p, double top) const;

  const RulePage* page_ = nullptr;
  mutable std::vector<QImage> pictures_;
  mutable qreal pictures_dpr_ = 0;
};

}  // namespace ulmir
