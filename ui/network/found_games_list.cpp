/*
 * Fills a list widget from the LAN game finder's announcements and turns the user's picks into
 * signals that carry a host's address and port. Each line stores its address as text and its port
 * under two item data roles. The selection and activation handlers and Refill read these values
 * back from the item, not from the finder. Refill rebuilds every line whenever the finder reports
 * a change, then restores the previous choice by matching both address and port.
 */
#include "ui/network/found_games_list.h"

#include "ui/platform/dark_look.h"

namespace ulmir {
namespace {

// Two custom roles just past Qt::UserRole, so the address and port travel on each item without a
// side table.
constexpr int kAddressRole = Qt::UserRole;
constexpr int kPortRole = Qt::UserRole + 1;

}  // namespace

FoundGamesList::FoundGamesList(QWidget* parent) : QListWidget(parent) {
  setFrameShape(QFrame::NoFrame);
  setUniformItemSizes(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideRight);
  MakeDark(*this);
  connect(&finder_, &net::LanGameFinder::gamesChanged, this, &FoundGamesList::Refill);
  const auto address_of = [](const QListWidgetItem* item) { return QHostAddress(item->data(kAddressRole).toString()); };
  connect(this, &QListWidget::currentItemChanged, this, [this, address_of](QListWidgetItem* item) {
    // The item is null when nothing is current. Disabled lines pass no choice on: these are games
    // of another protocol version, or the failure notice.
    if (item != nullptr && (item->flags() & Qt::ItemIsEnabled)) {
      emit gameChosen(address_of(item), static_cast<quint16>(item->data(kPortRole).toUInt()));
    }
  });
  connect(this, &QListWidget::itemActivated, this, [this, address_of](QListWidgetItem* item) {
    if (item->flags() & Qt::ItemIsEnabled) {
      emit gameActivated(address_of(item), static_cast<quint16>(item->data(kPortRole).toUInt()));
    }
  });
}

bool FoundGamesList::Start(quint16 port) {
  if (finder_.Start(port)) return true;
  clear();
  addItem(QStringLiteral("Hry v místní síti teď nelze hledat."));
  // Taking every flag away leaves the notice neither enabled nor selectable, so the handlers above
  // emit nothing for it. item(0) exists because it was added right after clear().
  item(0)->setFlags(Qt::NoItemFlags);
  return false;
}

void FoundGamesList::Stop() { finder_.Stop(); }

QString FoundGamesList::GameLine(const net::FoundGame& game) {
  const net::Announce& a = game.announce;
  const QString title = a.title.empty() ? QStringLiteral("bez názvu") : QString::fromStdString(a.title);
  const QString host = QString::fromStdString(a.host_name);
  if (a.version != net::kProtocolVersion) return QStringLiteral("%1 (%2), jiná verze").arg(title, host);
  return QStringLiteral("%1 (%2), volná místa: %3").arg(title, host).arg(a.free_seats);
}

void FoundGamesList::Refill() {
  // The chosen game stays chosen while it is announced.
  const QListWidgetItem* chosen = currentItem();
  const QString chosen_address = chosen ? chosen->data(kAddressRole).toString() : QString();
  const uint chosen_port = chosen ? chosen->data(kPortRole).toUInt() : 0;
  // Signals stay blocked while the list is cleared and refilled. Without this, clear() and
  // setCurrentItem would send currentItemChanged, and every rebuild would emit gameChosen again.
  blockSignals(true);
  clear();
  for (const net::FoundGame& game : finder_.games()) {
    auto* line = new QListWidgetItem(GameLine(game), this);
    line->setData(kAddressRole, game.address.toString());
    line->setData(kPortRole, game.announce.port);
    line->setToolTip(QStringLiteral("%1, port %2").arg(game.address.toString()).arg(game.announce.port));
    if (game.announce.version != net::kProtocolVersion) line->setFlags(line->flags() & ~Qt::ItemIsEnabled);
    // The match needs both address and port, so the choice holds even when one host announces two
    // games.
    if (line->data(kAddressRole).toString() == chosen_address && line->data(kPortRole).toUInt() == chosen_port) {
      setCurrentItem(line);
    }
  }
  blockSignals(false);
}

}  // namespace ulmir
