// The rules window: a dark eight-sided plate in the look of the result box, 720 x 540, so that it
// fits a screen of 1024 x 600. It shows the rules a page at a time; the row of page names under
// the title and the arrows at the bottom turn the pages, as do the arrow keys. Escape and the
// close button put it away. It stands above the window it was opened from and leaves the game
// behind it running as it was.
#pragma once

#include <QPointer>
#include <QPolygonF>
#include <QWidget>
#include <vector>

namespace ulmir {

class ImageButton;
class RulePageView;
class TextLabel;

class RulesWindow : public QWidget {
  Q_OBJECT

 public:
  explicit RulesWindow(QWidget* parent = nullptr);

  // Shows the window over `owner`, the window the player is in, or brings it to the front when it
  // is open already.
  void ShowOver(QWidget* owner);
  void ShowPage(int page);
  int page() const { return page_; }
  int page_count() const;

  ImageButton* close_button() const { return close_; }
  TextLabel* previous_arrow() const { return previous_; }
  TextLabel* next_arrow() const { return next_; }
  const std::vector<TextLabel*>& page_tabs() const { return tabs_; }
  RulePageView* page_view() const { return view_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void keyPressEvent(QKeyEvent* e) override;
  void hideEvent(QHideEvent* e) override;

 private:
  // The window's outline: an octagon with small cut corners.
  QPolygonF Outline() const;

  int page_ = 0;
  ImageButton* close_ = nullptr;
  TextLabel* previous_ = nullptr;
  TextLabel* next_ = nullptr;
  std::vector<TextLabel*> tabs_;
  RulePageView* view_ = nullptr;
  QPointer<QWidget> owner_;
};

}  // namespace ulmir
