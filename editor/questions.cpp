/*
 * Builds the editor's modal questions in the dark look, with the standard buttons relabelled in
 * Czech, runs each to its end and turns the click into an answer. Both functions share the helper
 * Name for the labels.
 */
#include "editor/questions.h"

#include <QAbstractButton>

#include "ui/platform/dark_look.h"

namespace ulmir {
namespace {

// Qt gives a null button when the box lacks that standard button, so a label for it is simply
// skipped.
void Name(QMessageBox& box, QMessageBox::StandardButton b, const char* text) {
  if (QAbstractButton* button = box.button(b)) button->setText(QString::fromUtf8(text));
}

}  // namespace

QMessageBox::StandardButton AskYesNoCancel(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                  parent);
  MakeDark(box);
  Name(box, QMessageBox::Yes, "&Ano");
  Name(box, QMessageBox::No, "&Ne");
  Name(box, QMessageBox::Cancel, "Storno");
  box.setDefaultButton(QMessageBox::Yes);
  box.setEscapeButton(QMessageBox::Cancel);
  box.exec();
  const auto answer = box.standardButton(box.clickedButton());
  // With no clicked button, standardButton gives NoButton, which is read as Cancel, so callers see
  // only Yes, No or Cancel.
  return answer == QMessageBox::NoButton ? QMessageBox::Cancel : answer;
}

bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) {
  QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Yes | QMessageBox::No, parent);
  MakeDark(box);
  Name(box, QMessageBox::Yes, "&Ano");
  Name(box, QMessageBox::No, "&Ne");
  box.setDefaultButton(QMessageBox::No);
  box.setEscapeButton(QMessageBox::No);
  box.exec();
  // Anything but the Yes button, closing the box included, counts as No.
  return box.clickedButton() == box.button(QMessageBox::Yes);
}

}  // namespace ulmir
