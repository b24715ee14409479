/*
 * Sends synthetic Qt input events straight to widgets, as a user's clicks and keys would arrive.
 * ClickAt and ReachablePoint both rely on the window's childAt to find the topmost widget at a
 * point. PressKey and TypeInto send a key press and release, and TypeInto clears the text before
 * typing it.
 */
#include "tests/monkey/input.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <cmath>

namespace ulmir::monkey {

void ClickAt(QWidget* window, QPoint at, Qt::MouseButton button) {
  QWidget* target = window->childAt(at);
  if (!target) target = window;
  // The QPointer turns null if the press handler deletes the target, so no release goes to a
  // destroyed widget.
  QPointer<QWidget> alive(target);
  const QPointF local(target->mapFrom(window, at));
  const QPointF global(window->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, button, button, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  if (!alive) return;
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, button, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

std::optional<QPoint> ReachablePoint(QWidget* w, double fx, double fy) {
  if (!w->isVisible() || !w->isEnabled()) return std::nullopt;
  QWidget* window = w->window();
  QRect r = w->rect();
  for (QWidget* p = w; p != window; p = p->parentWidget()) {
    // Each step moves r into the parent's coordinates and clips it to that parent; after the loop
    // r is in window coordinates.
    r = r.translated(p->pos()) & p->parentWidget()->rect();
  }
  if (r.isEmpty()) return std::nullopt;
  // Scaling by width - 1 keeps the point inside: width 101 gives left + 50 at 0.5 and the right
  // edge at 1.0.
  const QPoint at(r.left() + static_cast<int>(std::floor(fx * (r.width() - 1) + 0.5)),
                  r.top() + static_cast<int>(std::floor(fy * (r.height() - 1) + 0.5)));
  QWidget* top = window->childAt(at);
  // Another widget on top there, such as a sibling or an overlay, would take the click instead of
  // w.
  if (top != w && !w->isAncestorOf(top)) return std::nullopt;
  return at;
}

void PressKey(QWidget* w, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QPointer<QWidget> alive(w);
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(w, &press);
  if (!alive) return;
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(w, &release);
}

void TypeInto(QWidget* line_edit, const QString& text) {
  if (auto* edit = qobject_cast<QLineEdit*>(line_edit)) edit->selectAll();
  // On a QLineEdit the selection makes this Backspace clear the whole text.
  PressKey(line_edit, Qt::Key_Backspace);
  // One key per character, also for characters beyond the basic plane.
  for (const char32_t c : text.toUcs4()) PressKey(line_edit, 0, Qt::NoModifier, QString::fromUcs4(&c, 1));
}

}  // namespace ulmir::monkey
