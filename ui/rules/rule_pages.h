// What the rules window says, page by page: the texts, the small boards that illustrate them, and
// the tables of the players' kinds and of the keys.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "ui/platform/symbols.h"
#include "ui/rules/rule_pictures.h"

namespace ulmir {

struct RuleIllustration {
  Diagram diagram;
  QString caption;
};

// A line of a table: a symbol or a key on the left, what it means on the right. A line with only
// `left` heads a group of lines.
struct RuleTableRow {
  std::optional<Symbol> symbol;
  QString left;
  QString right;
};

struct RulePage {
  QString tab;  // the page's name in the row of pages
  std::vector<QString> paragraphs;
  std::vector<RuleIllustration> pictures;
  std::vector<RuleTableRow> table;
};

const std::vector<RulePage>& RulePages();

}  // namespace ulmir
