/*
 * Works out the data folders from the program's own folder. A Boards folder beside the program
 * means a portable layout; otherwise a Boards folder in ../share/ulmir means an installed one, and
 * with neither the program's folder is used. Shipped boards and music always come from that root,
 * while the folders the user writes stay at the root only when portable and writable, and move to
 * a per-user data folder otherwise.
 */
#include "ui/platform/data_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ulmir {

QStringList DataFolders::BoardFolders() const {
  QStringList folders{shipped_boards};
  // QDir compares the folders rather than the strings, so a portable build, where both are the
  // same folder, lists it once.
  if (QDir(user_boards) != QDir(shipped_boards)) folders << user_boards;
  return folders;
}

DataFolders FindDataFolders(const QString& program_dir, const QString& user_data) {
  const QDir beside(program_dir);
  const QString share = QDir::cleanPath(program_dir + QStringLiteral("/../share/ulmir"));
  const bool installed = !beside.exists(QStringLiteral("Boards")) && QDir(share).exists(QStringLiteral("Boards"));
  const QString root = installed ? share : beside.absolutePath();

  DataFolders f;
  f.shipped_boards = root + QStringLiteral("/Boards");
  f.music = root + QStringLiteral("/Music");
  // A portable build writes beside itself, as long as it can.
  if (!installed && QFileInfo(root).isWritable()) {
    f.user_boards = f.shipped_boards;
    f.players = root + QStringLiteral("/Players");
    f.saves = root + QStringLiteral("/Saves");
    return f;
  }
  const QString user = !user_data.isEmpty() ? user_data
                                            : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                                  QStringLiteral("/ulmir");
  f.user_boards = user + QStringLiteral("/Boards");
  f.players = user + QStringLiteral("/Players");
  f.saves = user + QStringLiteral("/Saves");
  return f;
}

}  // namespace ulmir
