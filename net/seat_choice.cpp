/*
 * Decides where a joining player sits, or why they are refused, by checks taken in a fixed order.
 * A disconnected seat whose name matches under NameKey is handed back first, even while a game
 * runs. Otherwise a running game refuses, then a name held by a seated player refuses, then the
 * asked-for seat or the first free remote seat is given, and with none free the game is full.
 */
#include "net/seat_choice.h"

#include "core/names_file.h"

namespace ulmir::net {

namespace {

// Every refusal carries seat -1 and rejoin false, so callers test refusal before using seat.
SeatChoice Refuse(RefusalReason reason) { return SeatChoice{-1, false, reason}; }

// Someone plays there: a free remote seat's name and an empty seat's are only placeholders.
bool SeatHasPlayer(const SeatLineUp& seat) {
  switch (seat.state) {
    case SeatState::Local:
      return seat.kind != kNobody;
    case SeatState::FreeRemote:
      return false;
    case SeatState::Joined:
    case SeatState::Disconnected:
      return true;
  }
  return false;
}

}  // namespace

SeatChoice ChooseSeat(const LineUp& line_up, const Join& join, bool game_running) {
  const std::u32string name = NameKey(join.name);
  for (int seat = 0; seat < kSeats; ++seat) {
    const SeatLineUp& s = line_up.seats[seat];
    if (s.state == SeatState::Disconnected && NameKey(s.name) == name && (join.seat < 0 || join.seat == seat)) {
      return SeatChoice{seat, true, std::nullopt};
    }
  }
  if (game_running) return Refuse(RefusalReason::GameRunning);
  for (const SeatLineUp& s : line_up.seats) {
    if (SeatHasPlayer(s) && NameKey(s.name) == name) return Refuse(RefusalReason::NameTaken);
  }
  if (join.seat >= 0) {
    // Only a FreeRemote seat can be asked for: a local seat refuses as SeatTaken, even one that
    // holds kNobody.
    if (line_up.seats[join.seat].state != SeatState::FreeRemote) return Refuse(RefusalReason::SeatTaken);
    return SeatChoice{join.seat, false, std::nullopt};
  }
  for (int seat = 0; seat < kSeats; ++seat) {
    if (line_up.seats[seat].state == SeatState::FreeRemote) return SeatChoice{seat, false, std::nullopt};
  }
  return Refuse(RefusalReason::GameFull);
}

}  // namespace ulmir::net
