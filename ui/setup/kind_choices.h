// The kinds a player row offers, in the order of their numbers (PlayerKind): the symbol its kind
// box shows and the name its tooltip gives. A new kind is one more line here.
#pragma once

#include "ui/platform/symbols.h"

namespace ulmir {

struct KindChoice {
  Symbol symbol;
  const char* name;  // UTF-8
};

// clang-format off
inline constexpr KindChoice kKindChoices[] = {
    {Symbol::Cross, "Nikdo"},
    {Symbol::Smile, "Člověk"},
    {Symbol::Disc1, "PC Začátečník"},
    {Symbol::Disc2, "PC Pokročilý"},
    {Symbol::Disc3, "PC Profesionál"},
    {Symbol::Disc4, "PC Génius"},
    {Symbol::Disc5, "PC Mistr"},
    {Symbol::OppositeArrows, "Hráč po síti"},
};
// clang-format on

}  // namespace ulmir
