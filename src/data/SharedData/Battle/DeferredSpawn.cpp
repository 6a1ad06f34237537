/*
 * Builds the spawn commands of a battle, each tied to a tick and a side, and lists their fields.
 * The constructors for a unit and for a card pass the common values to the first one and then set
 * their own link, leaving the other at its default.
 */
#include "data/SharedData/Battle/DeferredSpawn.h"

namespace Vorlen::inline Data {

DeferredSpawn::DeferredSpawn(int32_t tickNumber, Factions faction, Vector3Int position, Quaternion rotation,
                             bool isUserCommand)
    : tickNumber(tickNumber), faction(faction), position(position), rotation(rotation), isUserCommand(isUserCommand) {}

DeferredSpawn::DeferredSpawn(int32_t tickNumber, Factions faction, LinkToUnit unit, Vector3Int position,
                             Quaternion rotation, bool isUserCommand)
    : DeferredSpawn(tickNumber, faction, position, rotation, isUserCommand) {
    // Assigned in the body, because a constructor that delegates cannot initialise members in its
    // list as well.
    linkToUnit = std::move(unit);
}

// Differs from the unit constructor only in the type of the third argument, so the link's type
// decides what is spawned.
DeferredSpawn::DeferredSpawn(int32_t tickNumber, Factions faction, LinkToCard card, Vector3Int position,
                             Quaternion rotation, bool isUserCommand)
    : DeferredSpawn(tickNumber, faction, position, rotation, isUserCommand) {
    linkToCard = std::move(card);
}

void DeferredSpawn::Describe(Fields& fields) {
    fields.Add("tickNumber", tickNumber);
    fields.Add("faction", faction);
    // Both links are listed whichever one was set, so a reader tells a unit from a card by the
    // link that is filled.
    fields.Add("linkToUnit", linkToUnit);
    fields.Add("linkToCard", linkToCard);
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("isUserCommand", isUserCommand);
}

}  // namespace Vorlen::inline Data
