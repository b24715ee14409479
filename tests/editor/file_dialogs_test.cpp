// The real dialogs and message boxes, driven through their widgets while they run modally.
#include "editor/file_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <functional>

#include "editor/board_editor.h"
#include "tests/editor/editor_fixture.h"

namespace ulmir {
namespace {

using testing::WriteWholeFile;

// Runs `act` on the next modal window of type T as soon as it is up.
template <typename T>
void OnModal(std::function<void(T*)> act) {
  // The timer has no parent and polls every 5 ms, and its ticks are handled inside the modal
  // window's own event loop, so OnModal must be called before the call that opens that window. On
  // the first tick that finds a visible modal of type T, it stops, schedules its own deletion and
  // calls act once.
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    // Until the window is up, activeModalWidget is null, of another type or not yet shown, and the
    // tick waits for the next one.
    if (!w || !w->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(w);
  });
  timer->start();
}

// Types a name into the dialog and presses its accept button.
void TypeAndAccept(QFileDialog* d, const QString& name) {
  // These object names belong to Qt's own widget dialog, which the dialogs use because they are
  // built with DontUseNativeDialog.
  d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
  auto* buttons = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  buttons->buttons().first()->click();
}

void Press(QMessageBox* box, QMessageBox::StandardButton b) { box->button(b)->click(); }

class Dialogs : public testing::EditorTest {};

TEST_F(Dialogs, SettingsOfTheTwoDialogs) {
  for (bool save : {false, true}) {
    BoardFileDialog d(nullptr, save, QStringLiteral("Titulek"), QString::fromUtf8(kBoardFilter), Dir());
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Titulek"));
    EXPECT_EQ(d.nameFilters(), QStringList{QStringLiteral("Hrací desky Ulmiru (*.ulm)")});
    EXPECT_EQ(d.directory().absolutePath(), Dir());
    EXPECT_TRUE(d.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(d.acceptMode(), save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    EXPECT_EQ(d.fileMode(), save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    EXPECT_EQ(d.defaultSuffix(), QString());  // the editor adds ".ulm" itself
  }
}

TEST_F(Dialogs, OpenTakesExistingFilesOnly) {
  WriteWholeFile(dir_ / "mala.ulm", testing::TemplateBytes());
  QString refused;
  OnModal<BoardFileDialog>([&](BoardFileDialog* d) {
    // The dialog itself does not take a name that is not there...
    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* open = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->buttons().first();
    edit->setText(QStringLiteral("chybi.ulm"));
    EXPECT_FALSE(open->isEnabled());
    // ...and when it is accepted anyway, it says so and stays open.
    OnModal<QMessageBox>([&](QMessageBox* box) {
      refused = box->text();
      Press(box, QMessageBox::Ok);
    });
    d->accept();
    EXPECT_TRUE(d->isVisible());
    TypeAndAccept(d, QStringLiteral("mala.ulm"));
  });
  EXPECT_EQ(OpenFileDlg(nullptr, QStringLiteral("Otevřít desku"), QString::fromUtf8(kBoardFilter), Dir()),
            Path("mala.ulm"));
  EXPECT_EQ(refused, QStringLiteral("Soubor 'chybi.ulm' neexistuje."));

  // A rejected dialog makes OpenFileDlg return an empty string.
  OnModal<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_EQ(OpenFileDlg(nullptr, QStringLiteral("Otevřít desku"), QString::fromUtf8(kBoardFilter), Dir()), QString());
}

TEST_F(Dialogs, SaveAsksBeforeReplacingTheFileTheBoardGoesTo) {
  WriteWholeFile(dir_ / "stara.ulm", testing::TemplateBytes());
  struct Case {
    const char* typed;
    bool asks;
  } cases[] = {{"nova", false}, {"stara", true}, {"stara.ulm", true}, {"STARA.ulm", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    QStringList questions;
    OnModal<QFileDialog>([&](QFileDialog* d) {
      if (c.asks) {
        // No: the dialog stays for another name; Yes: it closes.
        OnModal<QMessageBox>([&](QMessageBox* box) {
          questions << box->text();
          Press(box, QMessageBox::No);
        });
        TypeAndAccept(d, QString::fromUtf8(c.typed));
        EXPECT_TRUE(d->isVisible());
        OnModal<QMessageBox>([&](QMessageBox* box) {
          questions << box->text();
          Press(box, QMessageBox::Yes);
        });
      }
      TypeAndAccept(d, QString::fromUtf8(c.typed));
    });
    EXPECT_EQ(SaveFileDlg(nullptr, QStringLiteral("Uložit desku jako"), QString::fromUtf8(kBoardFilter), Dir()),
              Path(c.typed));
    if (c.asks) {
      const QString q = QStringLiteral("Soubor 'stara.ulm' už existuje.\nChcete ho nahradit?");
      EXPECT_EQ(questions, QStringList({q, q}));
    } else {
      EXPECT_TRUE(questions.isEmpty());
    }
  }
}

TEST_F(Dialogs, EditorUsesTheRealDialogsAndQuestion) {
  auto* w = new BoardEditor(Dir());
  // The QPointer turns null if the editor is destroyed, so the delete at the end then does
  // nothing.
  QPointer<BoardEditor> guard(w);
  w->show();
  // Save as: the dialog with its title, in the board folder.
  QString title;
  OnModal<QFileDialog>([&](QFileDialog* d) {
    title = d->windowTitle();
    EXPECT_EQ(d->directory().absolutePath(), Dir());
    TypeAndAccept(d, QStringLiteral("z_dialogu"));
  });
  w->RunMenuCommand(kEditorSaveAs);
  EXPECT_EQ(title, QStringLiteral("Uložit desku jako"));
  EXPECT_TRUE(testing::fs::exists(dir_ / "z_dialogu.ulm"));
  // file_path keeps the name without the .ulm suffix that was written to disk.
  EXPECT_EQ(w->file_path, Path("z_dialogu"));

  // The question about changes; Cancel keeps the editor.
  w->board.At(0, 0) = 1;
  // Set by hand so that Close asks the question about changes.
  w->unsaved_changes = true;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QString caption, text;
  QStringList buttons;
  OnModal<QMessageBox>([&](QMessageBox* box) {
    icon = box->icon();
    caption = box->windowTitle();
    text = box->text();
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    Press(box, QMessageBox::Cancel);
  });
  w->RunMenuCommand(kEditorClose);
  EXPECT_EQ(icon, QMessageBox::Question);
  EXPECT_EQ(caption, QStringLiteral("Důležitý dotaz"));
  EXPECT_EQ(text, QStringLiteral("V hrací desce 'Nová deska' byly provedeny změny, uložit?"));
  // Sorted, so the check does not depend on the order the box lays its buttons out.
  buttons.sort();
  EXPECT_EQ(buttons, QStringList({"&Ano", "&Ne", "Storno"}));
  EXPECT_TRUE(w->isVisible());

  // Open, cancelled: the board stays.
  OnModal<QFileDialog>([&](QFileDialog* d) {
    title = d->windowTitle();
    d->reject();
  });
  // With no changes, Open goes straight to its dialog without asking the question.
  w->unsaved_changes = false;
  w->RunMenuCommand(kEditorOpen);
  EXPECT_EQ(title, QStringLiteral("Otevřít desku"));
  EXPECT_EQ(w->board.At(0, 0), 1);
  delete guard.data();
}

}  // namespace
}  // namespace ulmir
