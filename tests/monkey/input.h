// What a user's hand does: clicks that land on whatever widget is at a point of a window, keys,
// and the test of whether a control can be reached at all (shown, enabled, not covered).
#pragma once

#include <QPoint>
#include <QString>
#include <Qt>
#include <optional>

class QWidget;

namespace ulmir::monkey {

// A press and a release at `at` (window coordinates): they go to the widget on top there, as the
// window system would send them. The release is skipped if the press destroyed that widget.
void ClickAt(QWidget* window, QPoint at, Qt::MouseButton button = Qt::LeftButton);

// A point of `w`, in its window's coordinates, where a click reaches `w` itself: `w` is shown and
// enabled and that point is neither clipped by its parents nor covered by another widget.
// `fraction` picks the point across the reachable rectangle (0.5, 0.5 is its middle).
std::optional<QPoint> ReachablePoint(QWidget* w, double fx = 0.5, double fy = 0.5);

// A key press and release with the given text, sent to `w`.
void PressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});

// Replaces the text of a line edit by typing: select all, then one key per character.
void TypeInto(QWidget* line_edit, const QString& text);

}  // namespace ulmir::monkey
