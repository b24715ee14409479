#include "ui/platform/data_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ulmir {

QStringList DataFolders::BoardFolders() const {
  QStringList folders{shippedBoards};
  if (QDir(userBoards) != QDir(shippedBoards)) folders << userBoards;
  return folders;
}

DataFolders FindDataFolders(const QString& programDir, const QString& userData) {
  const QDir beside(programDir);
  const QString share = QDir::cleanPath(programDir + QStringLiteral("/../share/ulmir"));
  const bool installed = !beside.exists(QStringLiteral("Boards")) && QDir(share).exists(QStringLiteral("Boards"));
  const QString root = installed ? share : beside.absolutePath();

  DataFolders f;
  f.shippedBoards = root + QStringLiteral("/Boards");
  f.music = root + QStringLiteral("/Music");
  // A portable build writes beside itself, as long as it can.
  if (!installed && QFileInfo(root).isWritable()) {
    f.userBoards = f.shippedBoards;
    f.players = root + QStringLiteral("/Players");
    return f;
  }
  const QString user = !userData.isEmpty()
                           ? userData
                           : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                 QStringLiteral("/ulmir");
  f.userBoards = user + QStringLiteral("/Boards");
  f.players = user + QStringLiteral("/Players");
  return f;
}

}  // namespace ulmir
