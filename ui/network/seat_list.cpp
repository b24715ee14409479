/*
 * Builds the seat widgets once, kSeats lines stacked kLineHeight apart, each with a caption, a
 * figure badge, a name and a grey right-aligned note. Show then fills the first lines from the
 * given seat lines and hides the rest, so no widget is ever created or deleted after the
 * constructor.
 */
#include "ui/network/seat_list.h"

#include "ui/platform/fonts.h"
#include "ui/platform/text_label.h"
#include "ui/setup/figure_badge.h"

namespace ulmir {

SeatList::SeatList(QWidget* parent, const QRect& box) : QWidget(parent) {
  setGeometry(box);
  // The note takes the right 84 pixels and the name gets what is left after the 72 pixels of
  // caption and badge: a 252-wide box gives the name 96.
  const int note_width = 84;
  for (int i = 0; i < kSeats; ++i) {
    Line& line = widgets_[static_cast<std::size_t>(i)];
    const int y = i * kLineHeight;
    line.caption = new TextLabel(this, QRect(0, y + 2, 46, 14));
    line.figure = new FigureBadge(this, QRect(48, y, 18, 18));
    // Only a picture here: the chooser is the setup's.
    line.figure->setCursor(Qt::ArrowCursor);
    line.figure->setAttribute(Qt::WA_TransparentForMouseEvents);
    line.name = new TextLabel(this, QRect(72, y + 2, width() - 72 - note_width, 14));
    line.note = new TextLabel(this, QRect(width() - note_width, y + 2, note_width, 14));
    line.note->setAlignment(Qt::AlignRight | Qt::AlignTop);
    line.note->SetInk(QColor(160, 160, 160));
  }
  // Starts with every line hidden.
  Show({});
}

void SeatList::Show(const std::vector<SeatLine>& lines) {
  lines_ = lines;
  for (std::size_t i = 0; i < widgets_.size(); ++i) {
    Line& line = widgets_[i];
    // Lines fill from the top in the order given, not by seat number: a list of seats 1 and 3
    // shows them on the first two lines.
    const bool shown = i < lines.size();
    for (QWidget* w : {static_cast<QWidget*>(line.caption), static_cast<QWidget*>(line.figure),
                       static_cast<QWidget*>(line.name), static_cast<QWidget*>(line.note)}) {
      w->setVisible(shown);
    }
    if (!shown) continue;
    const SeatLine& seat = lines[i];
    // Seats count from zero but show from one, so seat 0 reads "Hráč 1 :".
    line.caption->setText(QStringLiteral("Hráč %1 :").arg(seat.seat + 1));
    line.figure->SetFigure(seat.figure, false);
    // A name longer than its place ends in an ellipsis rather than under the note.
    line.name->setText(line.name->fontMetrics().elidedText(seat.name, Qt::ElideRight, line.name->width()));
    line.name->SetInk(seat.name_ink);
    line.note->setText(seat.note);
  }
}

}  // namespace ulmir
