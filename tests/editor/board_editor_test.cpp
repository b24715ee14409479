/*
 * Drives the board editor window through the EditorTest fixture. Open() builds a BoardEditor whose
 * files live in dir_. Queued answers in answers_, save_answers_ and open_answers_ stand in for the
 * questions and dialogs. asked_, messages_, save_dialogs_ and closed_ record what the editor
 * asked, reported, opened and closed. Each test runs menu commands or sends mouse and key events,
 * then compares the stored cells, the rendered pixels, unsaved_changes, file_path and the files
 * written. Deleting w_.data(), or a deferred delete after a close, leaves w_ null, so the next
 * Open() starts from scratch.
 */
#include "editor/board_editor.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <csignal>

#include "editor/editor_widgets.h"
#include "tests/editor/editor_fixture.h"

namespace ulmir {
namespace {

using testing::Click;
using testing::Mouse;
using testing::ReadWholeFile;
using testing::WriteWholeFile;

class Editor : public testing::EditorTest {
 protected:
  // Reads the stored code directly; no drawing is involved.
  std::uint8_t Cell(int x, int y) const { return w_->board.At(x, y); }
  // Scales logical coordinates by the image's device pixel ratio so the same point is sampled on
  // any screen density. It masks off alpha so that a black grid line compares equal to 0.
  QRgb PixelAt(int x, int y) const {
    const QImage& img = w_->board_area()->image();
    const qreal dpr = img.devicePixelRatio();
    return img.pixel(static_cast<int>(x * dpr), static_cast<int>(y * dpr)) & 0xFFFFFF;
  }
  // Deferred deletions run, as they would when control returns to the event loop.
  void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// A fresh editor is a 484 × 364 frameless window holding a 10 × 10 board. file_path is "*" while
// the board has no file. Only tool 0's tile is highlighted.
TEST_F(Editor, StartsWithTheTemplateAndTheFirstPaletteEntry) {
  BoardEditor& w = Open();
  EXPECT_EQ(w.size(), QSize(484, 364));
  EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Editor hracích desek"));
  EXPECT_EQ(w.title_edit()->text(), QStringLiteral("Nová deska"));
  EXPECT_EQ(w.board.width, 10);
  EXPECT_EQ(w.board.height, 10);
  EXPECT_EQ(w.file_path, QStringLiteral("*"));
  EXPECT_FALSE(w.unsaved_changes);
  EXPECT_EQ(w.tool, 0);
  EXPECT_EQ(w.tile_labels()[0]->ground(), kEditorChosen);
  for (int k = 1; k < kEditorTiles; ++k)
    EXPECT_EQ(w.tile_labels()[static_cast<std::size_t>(k)]->ground(), kEditorGround);
}

// The pattern.ulmE file in dir_ is read when the editor opens. A missing or truncated template
// falls back to the empty 10 × 10 "Nová deska" board. Only the readable template has 2 in its
// bottom-right cell and 1 in its top-left cell, which is what the corner check keys on.
TEST_F(Editor, TemplateThatCannotBeReadGivesAnEmptyBoard) {
  struct Case {
    const char* name;
    std::string bytes;  // empty: no template at all
    QString title;
    int w, h, corner;  // corner: the code of the bottom-right cell
  } cases[] = {
      {"own template", "Vzor\r\n2\r\n7\r\n6\r\n1\r\n\r\n\r\n\r\n\r\n0000002\r\n", QStringLiteral("Vzor"), 7, 6, 2},
      {"missing", "", QStringLiteral("Nová deska"), 10, 10, 0},
      {"broken", "Vzor\r\n2\r\n7\r\n", QStringLiteral("Nová deska"), 10, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case removes the old template and deletes the old editor first, so Open() reads only
    // this case's file.
    testing::fs::remove(dir_ / "pattern.ulmE");
    if (!c.bytes.empty()) WriteWholeFile(dir_ / "pattern.ulmE", c.bytes);
    delete w_.data();
    BoardEditor& w = Open();
    EXPECT_EQ(w.title_edit()->text(), c.title);
    EXPECT_EQ(w.board.width, c.w);
    EXPECT_EQ(w.board.height, c.h);
    EXPECT_EQ(Cell(c.w - 1, c.h - 1), c.corner);
    EXPECT_EQ(Cell(0, 0), c.corner == 2 ? 1 : 0);
    EXPECT_FALSE(w.unsaved_changes);
    EXPECT_EQ(w.file_path, QStringLiteral("*"));
  }
}

// With 7 columns, each cell is 360 / 7 ≈ 51.43 pixels wide and its tile one pixel less. Pixels 50,
// 205 and 359 therefore fall into the gaps after columns 0, 3 and 6 and stay black, while pixels
// inside tiles are coloured.
TEST_F(Editor, TilesLeaveOnePixelGridLines) {
  BoardEditor& w = Open();
  w.RunMenuCommand(kEditorRemoveColumn);
  w.RunMenuCommand(kEditorRemoveColumn);
  w.RunMenuCommand(kEditorRemoveColumn);
  ASSERT_EQ(w.board.width, 7);
  // Column 3 spans 154.29 .. 204.71; the pixel column 205 before column 4 stays black.
  for (int x : {0, 49, 51, 154, 204, 206, 358}) EXPECT_NE(PixelAt(x, 10), 0u) << x;
  for (int x : {50, 205, 359}) EXPECT_EQ(PixelAt(x, 10), 0u) << x;
  EXPECT_EQ(PixelAt(10, 35), 0u);  // 10 rows of 36: rows end at 35
  EXPECT_NE(PixelAt(10, 34), 0u);
}

// While the button is held, each reported pointer position paints its cell with tool 3. x = 600 is
// clamped to column 9, and (365, 80) gives cell (9, 2). Cell (8, 1) stays 0, so only the cells
// under the reported positions are painted, not the cells on the line between them.
TEST_F(Editor, DraggingBeyondTheRightEdgePaintsTheLastColumn) {
  BoardEditor& w = Open();
  w.ChooseTool(3);
  // The centre of cell (9, 0) is sampled before and after, which proves the image is redrawn and
  // not just the stored code.
  const QRgb before = PixelAt(9 * 36 + 17, 17);
  Mouse(w.board_area(), QEvent::MouseButtonPress, {10, 10});
  Mouse(w.board_area(), QEvent::MouseMove, {200, 10});
  Mouse(w.board_area(), QEvent::MouseMove, {600, 10});
  Mouse(w.board_area(), QEvent::MouseMove, {365, 80});
  Mouse(w.board_area(), QEvent::MouseButtonRelease, {365, 80});
  // A move with no button held is not a drag.
  Mouse(w.board_area(), QEvent::MouseMove, {10, 300}, Qt::NoButton);
  EXPECT_EQ(Cell(0, 0), 3);
  EXPECT_EQ(Cell(5, 0), 3);
  EXPECT_EQ(Cell(9, 0), 3);
  EXPECT_EQ(Cell(9, 2), 3);
  EXPECT_EQ(Cell(8, 1), 0);
  EXPECT_EQ(Cell(0, 8), 0);
  EXPECT_TRUE(w.unsaved_changes);
  EXPECT_NE(PixelAt(9 * 36 + 17, 17), before);
}

// Adding or removing rows and columns leaves unsaved_changes false. Closing therefore asks
// nothing, counts one close, hides the window, and the editor is deleted once deferred deletions
// run.
TEST_F(Editor, ResizingAloneChangesNothingToSaveAndClosesWithoutAsking) {
  BoardEditor& w = Open();
  w.RunMenuCommand(kEditorAddColumn);
  w.RunMenuCommand(kEditorRemoveRow);
  EXPECT_EQ(w.board.width, 11);
  EXPECT_EQ(w.board.height, 9);
  EXPECT_FALSE(w.unsaved_changes);
  w.show();
  w.RunMenuCommand(kEditorClose);
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(closed_, 1);
  EXPECT_FALSE(w.isVisible());
  Settle();
  EXPECT_TRUE(w_.isNull());
}

// Each case paints one cell, queues one answer to the "save changes?" question and runs Close or
// New. Cancel keeps everything. No discards the changes: Close closes, and New replaces the board
// with an empty one. Yes opens the save dialog for the unnamed board and continues only when a
// name is given and the save succeeds.
TEST_F(Editor, AnswersToTheQuestionAboutChanges) {
  struct Case {
    const char* name;
    int command;
    QMessageBox::StandardButton answer;
    QString save_as;  // what the save dialog answers; empty: cancelled
    bool closes;
    bool new_board;
    std::vector<std::string> files;
  } cases[] = {
      {"close, cancel", kEditorClose, QMessageBox::Cancel, {}, false, false, {}},
      {"close, no", kEditorClose, QMessageBox::No, {}, true, false, {}},
      {"close, yes, dialog cancelled", kEditorClose, QMessageBox::Yes, {}, false, false, {}},
      {"close, yes, saved", kEditorClose, QMessageBox::Yes, QStringLiteral("moje"), true, false, {"moje.ulm"}},
      {"new, no", kEditorNew, QMessageBox::No, {}, false, true, {}},
      {"new, yes, dialog cancelled", kEditorNew, QMessageBox::Yes, {}, false, false, {}},
      {"new, cancel", kEditorNew, QMessageBox::Cancel, {}, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    delete w_.data();
    // Files, recorded questions, closes and dialog counts from the previous case are cleared, so
    // each expectation counts only this case.
    for (const auto& f : Files()) testing::fs::remove(dir_ / f);
    asked_.clear();
    closed_ = 0;
    save_dialogs_ = 0;
    BoardEditor& w = Open();
    PaintCell(4, 4, 5);
    answers_ = {c.answer};
    // An empty save_as leaves save_answers_ empty, which the fixture treats as a cancelled save
    // dialog.
    if (!c.save_as.isEmpty()) save_answers_ = {Path(c.save_as.toStdString())};
    w.RunMenuCommand(c.command);

    ASSERT_EQ(asked_.size(), 1u);
    EXPECT_EQ(asked_[0], QStringLiteral("V hrací desce 'Nová deska' byly provedeny změny, uložit?"));
    EXPECT_EQ(save_dialogs_, c.answer == QMessageBox::Yes ? 1 : 0);
    EXPECT_EQ(closed_, c.closes ? 1 : 0);
    EXPECT_EQ(Files(), c.files);
    // The board and its flag are checked only when the editor stayed open: New with No leaves an
    // empty board and no unsaved changes, and every other open outcome keeps the painted 5.
    if (!c.closes) {
      EXPECT_EQ(Cell(4, 4), c.new_board ? 0 : 5);
      EXPECT_EQ(w.unsaved_changes, !c.new_board);
    }
    save_answers_.clear();
  }
}

// Save As names the board first, so Yes before New writes straight to moje.ulm and no second
// dialog appears. The file starts with the title line, then the player count, the width, the
// height and the first row. New then resets file_path to "*" and empties the board.
TEST_F(Editor, YesSavesAnAlreadyNamedBoardWithoutADialog) {
  BoardEditor& w = Open();
  save_answers_ = {Path("moje")};
  w.RunMenuCommand(kEditorSaveAs);
  PaintCell(0, 0, 1);
  answers_ = {QMessageBox::Yes};
  w.RunMenuCommand(kEditorNew);
  EXPECT_EQ(save_dialogs_, 1);
  EXPECT_EQ(ReadWholeFile(dir_ / "moje.ulm").substr(0, 33), "Nov\xE1 deska\r\n1\r\n10\r\n10\r\n1000000000");
  EXPECT_EQ(w.file_path, QStringLiteral("*"));
  EXPECT_EQ(Cell(0, 0), 0);
}

// ".ulm" is added only when the typed name does not already end in it; the case shows "moje.ULM"
// kept as typed. "x.u" and "a.ulm.txt" get the extension. file_path keeps the name exactly as
// typed.
TEST_F(Editor, SaveNamesGetTheExtensionOnceAndAreKeptAsGiven) {
  struct Case {
    const char* typed;
    const char* written;
  } cases[] = {{"moje", "moje.ulm"}, {"moje.ULM", "moje.ULM"}, {"x.u", "x.u.ulm"}, {"a.ulm.txt", "a.ulm.txt.ulm"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    for (const auto& f : Files()) testing::fs::remove(dir_ / f);
    delete w_.data();
    BoardEditor& w = Open();
    save_answers_ = {Path(c.typed)};
    w.RunMenuCommand(kEditorSave);  // never saved: asks for a name
    EXPECT_EQ(Files(), std::vector<std::string>{c.written});
    EXPECT_EQ(w.file_path, Path(c.typed));
    EXPECT_FALSE(w.unsaved_changes);
    // Saving again writes the same file.
    PaintCell(1, 0, 2);
    // The second Save reuses file_path without a dialog. Byte 23 is where the first row starts:
    // the 10-byte title, then the three one- or two-digit number lines, each ending in CRLF.
    w.RunMenuCommand(kEditorSave);
    EXPECT_EQ(save_dialogs_, 1);
    EXPECT_EQ(Files(), std::vector<std::string>{c.written});
    EXPECT_EQ(ReadWholeFile(dir_ / c.written).substr(23, 10), "0200000000");
    save_dialogs_ = 0;
  }
}

TEST_F(Editor, PlayerCountIsTheHighestPieceOnTheBoard) {
  struct Case {
    std::vector<int> tools;
    std::string line2;
  } cases[] = {{{1, 3}, "3"}, {{1, 2, 4, 5}, "4"}, {{5, 0}, ""}, {{1, 5}, "1"}};
  for (const Case& c : cases) {
    delete w_.data();
    BoardEditor& w = Open();
    for (std::size_t i = 0; i < c.tools.size(); ++i) PaintCell(static_cast<int>(i), 3, c.tools[i]);
    ASSERT_TRUE(w.SaveBoard(Path("pocet")));
    const std::string bytes = ReadWholeFile(dir_ / "pocet.ulm");
    const std::size_t start = bytes.find("\r\n") + 2;
    EXPECT_EQ(bytes.substr(start, bytes.find("\r\n", start) - start), c.line2) << c.tools.size();
  }
}

// The title line is taken whole, commas, quotes and trailing number included. Saving writes it
// back unchanged, byte for byte.
TEST_F(Editor, TitleWithCommaAndQuotesIsReadWhole) {
  const std::string title = "Deska, kter\xE1 m\xE1 \"uvozovky\", 12";
  WriteWholeFile(dir_ / "carka.ulm", title + "\r\n2\r\n6\r\n6\r\n1\r\n\r\n\r\n\r\n\r\n000002\r\n");
  BoardEditor& w = Open();
  ASSERT_TRUE(w.OpenBoard(Path("carka.ulm")));
  EXPECT_EQ(w.title_edit()->text(), QStringLiteral("Deska, která má \"uvozovky\", 12"));
  EXPECT_EQ(w.board.width, 6);
  EXPECT_EQ(Cell(5, 5), 2);
  EXPECT_FALSE(w.unsaved_changes);
  EXPECT_EQ(w.file_path, Path("carka.ulm"));
  // And it goes back to the file unchanged.
  ASSERT_TRUE(w.SaveBoard(Path("carka2")));
  EXPECT_EQ(ReadWholeFile(dir_ / "carka2.ulm").substr(0, title.size() + 2), title + "\r\n");
}

// Each rejected file gives exactly one message naming the file. A cancelled open dialog gives
// none. In every case the edited 11-column board, its title, its unsaved flag and its "*" path
// survive, even though No was answered to the save question.
TEST_F(Editor, RefusedFileOrCancelledDialogKeepsTheBoardAndItsChanges) {
  struct Case {
    const char* name;
    std::string bytes;  // empty: the open dialog is cancelled
  } cases[] = {
      {"digit 7", "Sedm\r\n2\r\n6\r\n6\r\n100007\r\n"},
      {"too wide", "\xA9irok\xE1\r\n2\r\n60\r\n6\r\n1\r\n"},
      {"width not a number", "X\r\n2\r\nsest\r\n6\r\n"},
      {"rows missing", "Kr\xE1tk\xE1\r\n2\r\n6\r\n6\r\n100002\r\n"},
      {"not text", std::string("A\r\n2\r\n6\r\n6\r\n1\0\r\n", 17)},
      {"dialog cancelled", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    delete w_.data();
    messages_.clear();
    BoardEditor& w = Open();
    w.RunMenuCommand(kEditorAddColumn);
    PaintCell(10, 9, 4);
    w.title_edit()->setText(QStringLiteral("Moje"));
    const EditorBoard before = w.board;
    if (!c.bytes.empty()) {
      WriteWholeFile(dir_ / "vadna.ulm", c.bytes);
      open_answers_ = {Path("vadna.ulm")};
    }
    answers_ = {QMessageBox::No};  // do not save the changes; but the board is not replaced either
    w.RunMenuCommand(kEditorOpen);

    EXPECT_EQ(messages_.size(), c.bytes.empty() ? 0u : 1u);
    if (!messages_.empty()) {
      EXPECT_TRUE(messages_[0].contains(QStringLiteral("vadna.ulm"))) << messages_[0].toStdString();
    }
    EXPECT_EQ(w.board.cells, before.cells);
    EXPECT_EQ(w.board.width, 11);
    EXPECT_EQ(w.title_edit()->text(), QStringLiteral("Moje"));
    EXPECT_TRUE(w.unsaved_changes);
    EXPECT_EQ(w.file_path, QStringLiteral("*"));
    // Samples 5 pixels inside cell (10, 9) of the 11-column board: columns are 360 / 11 pixels
    // wide and rows 36 pixels high.
    EXPECT_NE(PixelAt(10 * 360 / 11 + 5, 9 * 36 + 5), 0u);  // the board is still drawn
  }
}

// Writing more than a few bytes fails, as on a full disk.
class FileSizeLimit {
 public:
  // Ignoring SIGXFSZ makes a write past the lowered soft RLIMIT_FSIZE fail with an error instead
  // of ending the process. The destructor restores the limit before the old handler, so the old
  // handler only returns once writes are unrestricted again.
  explicit FileSizeLimit(rlim_t bytes) {
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit small = old_;
    small.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  // The limits in force before construction, restored by the destructor.
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

// With a 16-byte limit the save fails. The message names the file, moje.ulm keeps its earlier
// contents byte for byte, and unsaved_changes stays true.
TEST_F(Editor, FailedSaveKeepsTheChangesAndTheOldFile) {
  BoardEditor& w = Open();
  save_answers_ = {Path("moje")};
  w.RunMenuCommand(kEditorSaveAs);
  const std::string saved = ReadWholeFile(dir_ / "moje.ulm");
  PaintCell(2, 2, 1);
  {
    // The limit lives only inside this block, so the checks below read files with normal limits
    // again.
    FileSizeLimit limit(16);
    w.RunMenuCommand(kEditorSave);
  }
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_TRUE(messages_[0].startsWith(QStringLiteral("Desku 'moje.ulm' nelze uložit"))) << messages_[0].toStdString();
  EXPECT_TRUE(w.unsaved_changes);
  EXPECT_EQ(ReadWholeFile(dir_ / "moje.ulm"), saved);
  EXPECT_EQ(Files(), std::vector<std::string>{"moje.ulm"});  // no temporary file left behind

  // Closing asks again; Yes tries to save, and when that fails too the editor stays open.
  answers_ = {QMessageBox::Yes};
  {
    FileSizeLimit limit(16);
    w.RunMenuCommand(kEditorClose);
  }
  EXPECT_EQ(asked_.size(), 1u);
  EXPECT_EQ(messages_.size(), 2u);
  EXPECT_EQ(closed_, 0);
  EXPECT_TRUE(w.unsaved_changes);
  EXPECT_EQ(ReadWholeFile(dir_ / "moje.ulm"), saved);
}

// Three names are refused, each with one message and with the board left unsaved and unnamed: a
// folder that already has the ".ulm" name, a name that becomes that folder once ".ulm" is added,
// and a path into a folder that does not exist. An empty answer is a cancelled dialog and reports
// nothing.
TEST_F(Editor, SavingToAFolderOrIntoAMissingFolderIsRefused) {
  testing::fs::create_directories(dir_ / "slozka.ulm");
  for (const char* name : {"slozka.ulm", "slozka", "chybi/moje", ""}) {
    // Only the first pass opens the editor. Later passes reuse it, so its unchanged flag and path
    // are checked again after each refusal.
    BoardEditor& w = w_ ? *w_ : Open();
    messages_.clear();
    PaintCell(1, 1, 2);
    save_answers_ = {name[0] ? Path(name) : QString()};
    w.RunMenuCommand(kEditorSaveAs);
    EXPECT_EQ(messages_.size(), name[0] ? 1u : 0u) << name;
    EXPECT_TRUE(w.unsaved_changes) << name;
    EXPECT_EQ(w.file_path, QStringLiteral("*")) << name;
  }
  EXPECT_FALSE(testing::fs::exists(dir_ / "slozka.ulm.ulm"));
  EXPECT_TRUE(testing::fs::is_directory(dir_ / "slozka.ulm"));
}

// Characters are delivered one key event at a time. "中" is refused while "Š" and "€" are kept, and
// any accepted key sets unsaved_changes. Inserting text that contains a line break is refused as a
// whole, so the title stays one line.
TEST_F(Editor, TitleBoxTakesOnlyWhatTheFileCanHold) {
  BoardEditor& w = Open();
  w.title_edit()->clear();
  // Clearing the flag here proves that typing, not the clear() call, set it.
  w.unsaved_changes = false;
  // Typed one character at a time, as the keyboard delivers them.
  for (const QChar c : QStringLiteral("Šach 中 €")) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(w.title_edit(), &press);
  }
  EXPECT_EQ(w.title_edit()->text(), QStringLiteral("Šach  €"));
  EXPECT_TRUE(w.unsaved_changes);
  w.title_edit()->insert(QStringLiteral("a\nb"));
  EXPECT_EQ(w.title_edit()->text(), QStringLiteral("Šach  €"));
}

// A press opens the menu where y ≥ x, the diagonal included. (30, 5) does nothing, while (5, 30)
// and (20, 20) open it without waiting for a release. The menu appears at window point (10, 354).
TEST_F(Editor, MenuButtonOpensTheMenuOnlyFromItsLowerLeftHalf) {
  BoardEditor& w = Open();
  w.show();
  Mouse(w.menu_button(), QEvent::MouseButtonPress, {30, 5});
  Mouse(w.menu_button(), QEvent::MouseButtonRelease, {30, 5});
  EXPECT_FALSE(w.menu()->isVisible());
  Mouse(w.menu_button(), QEvent::MouseButtonPress, {5, 30});
  EXPECT_TRUE(w.menu()->isVisible());
  EXPECT_EQ(w.menu()->pos(), w.mapToGlobal(QPoint(10, 354)));
  w.menu()->hide();
  Mouse(w.menu_button(), QEvent::MouseButtonPress, {20, 20});  // on the diagonal
  EXPECT_TRUE(w.menu()->isVisible());
  w.menu()->hide();
}

// The tests trigger entries by index. In the resize submenu, [1] adds a column and [2] removes a
// row. In the top menu, [3] is Save As and [4] is Close. Reordering the entries changes what these
// indexes run.
TEST_F(Editor, MenuEntriesInOrderRunTheirCommands) {
  BoardEditor& w = Open();
  QStringList top;
  for (QAction* a : w.menu()->actions()) top << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(top, QStringList({"Nová deska", "Otevřít desku", "Uložit desku", "Uložit desku jako", "Zavřít editor", "-",
                              "Upravit"}));
  EXPECT_EQ(w.menu()->actions().last()->menu(), w.resize_menu());
  QStringList sub;
  for (QAction* a : w.resize_menu()->actions()) sub << a->text();
  EXPECT_EQ(sub, QStringList({"Přidat řadu", "Přidat sloupec", "Ubrat řadu", "Ubrat sloupec"}));

  w.resize_menu()->actions()[1]->trigger();
  w.resize_menu()->actions()[2]->trigger();
  EXPECT_EQ(w.board.width, 11);
  EXPECT_EQ(w.board.height, 9);
  save_answers_ = {Path("menu")};
  w.menu()->actions()[3]->trigger();
  EXPECT_EQ(Files(), std::vector<std::string>{"menu.ulm"});
  w.menu()->actions()[4]->trigger();
  EXPECT_EQ(closed_, 1);
}

// Clicking a tile's label or its box picks the tool, moves the highlight away from the previous
// tile and gives the board area the keyboard focus.
TEST_F(Editor, PaletteChoosesTheToolAndGivesTheBoardTheFocus) {
  BoardEditor& w = Open();
  w.show();
  w.title_edit()->setFocus();
  Click(w.tile_labels()[4]);
  EXPECT_EQ(w.tool, 4);
  EXPECT_EQ(w.tile_labels()[4]->ground(), kEditorChosen);
  EXPECT_EQ(w.tile_labels()[0]->ground(), kEditorGround);
  EXPECT_EQ(w.focusWidget(), w.board_area());
  Click(w.tile_boxes()[5]);
  EXPECT_EQ(w.tool, 5);
  EXPECT_EQ(w.tile_labels()[5]->ground(), kEditorChosen);
  EXPECT_EQ(w.tile_labels()[4]->ground(), kEditorGround);
}

// A close request from outside asks the same question and uses answers_ in order. Cancel ignores
// the request and the window stays open. No lets it through, counts one close, and the editor is
// deleted once deferred deletions run.
TEST_F(Editor, CloseRequestFromOutsideAsksLikeTheMenu) {
  BoardEditor& w = Open();
  w.show();
  PaintCell(0, 0, 1);
  answers_ = {QMessageBox::Cancel, QMessageBox::No};
  w.close();
  QCoreApplication::processEvents();
  EXPECT_EQ(asked_.size(), 1u);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(closed_, 0);
  w.close();
  QCoreApplication::processEvents();
  EXPECT_EQ(asked_.size(), 2u);
  EXPECT_EQ(closed_, 1);
  Settle();
  EXPECT_TRUE(w_.isNull());
}

}  // namespace
}  // namespace ulmir
