// Contact sheets: pictures laid out in labelled rows on a dark ground.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace ulmir::tools {

struct SheetItem {
  QImage image;
  QString label;
};
using SheetRow = std::vector<SheetItem>;

QImage MakeSheet(const QString& title, const std::vector<SheetRow>& rows);

// The groups of the art tool.
QImage CellSheet(int cell_size);
QImage TakeOverSheet(int cell_size);
QImage PanelSheet();
QImage ButtonSheet();
QImage BackgroundSheet();

}  // namespace ulmir::tools
