// Where the program's data lives. A portable build keeps everything beside the program, in
// Boards/, Players/ and Music/. An installed program reads its shipped boards and music from
// PREFIX/share/ulmir and keeps what the user writes (the names file, their own boards) in
// $XDG_DATA_HOME/ulmir, as it does when the folder beside the program cannot be written.
#pragma once

#include <QString>
#include <QStringList>

namespace ulmir {

struct DataFolders {
  QString shipped_boards;  // the boards that come with the program
  QString user_boards;     // where the editor saves; the same folder when portable
  QString players;         // the folder of the names file and the game records
  QString saves;           // the folder of the game in progress
  QString music;

  // Every folder the board list shows, shipped boards first.
  QStringList BoardFolders() const;
};

// `user_data` is $XDG_DATA_HOME/ulmir; empty means the desktop's usual place.
DataFolders FindDataFolders(const QString& program_dir, const QString& user_data = {});

}  // namespace ulmir
