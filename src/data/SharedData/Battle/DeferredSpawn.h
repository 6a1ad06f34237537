#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"
#include "engine/base/Quaternion.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::inline Data {

/// A squad to place or a card to play at a tick.
struct DeferredSpawn {
    int32_t tickNumber = 0;
    Factions faction{};
    LinkToUnit linkToUnit;
    LinkToCard linkToCard;
    Vector3Int position;
    Quaternion rotation;
    bool isUserCommand = false;  ///< Given by a player or a decision maker, and so tested, paid for and recorded.

    DeferredSpawn() = default;
    DeferredSpawn(int32_t tickNumber, Factions faction, Vector3Int position, Quaternion rotation, bool isUserCommand);
    DeferredSpawn(int32_t tickNumber, Factions faction, LinkToUnit unit, Vector3Int position, Quaternion rotation,
                  bool isUserCommand);
    DeferredSpawn(int32_t tickNumber, Factions faction, LinkToCard card, Vector3Int position, Quaternion rotation,
                  bool isUserCommand);

    bool operator==(const DeferredSpawn&) const = default;

    void Describe(Fields& fields);
};

/// A card that a side receives at a tick.
struct DeferredIncome {
    int32_t tickNumber = 0;
    Factions faction{};
    LinkToCard linkToCard;
};

}  // namespace Vorlen::inline Data
