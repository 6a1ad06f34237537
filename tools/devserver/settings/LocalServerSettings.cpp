/*
 * Ties the keys of the local server's settings asset to the members that hold them. The outer
 * `Describe` names the lists and records, and the rivals and the first attack describe their own
 * keys.
 */
#include "devserver/settings/LocalServerSettings.h"

#include "engine/scene/Assets.h"

namespace Vorlen::DevServer {

VORLEN_ASSET(LocalServerSettings);

// The texts are keys of the asset, so a renamed key must be renamed there as well.
void LocalServerSettings::Rival::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Add("avatarId", avatarId);
    fields.Add("level", level);
    fields.Add("rating", rating);
    fields.Required("fort", fort);
    fields.Required("army", army);
}

void LocalServerSettings::FirstAttack::Describe(Fields& fields) {
    fields.Required("rival", rival);
    fields.Required("deck", deck);
    fields.Add("randomSeed", randomSeed);
    fields.Required("spawns", spawns);
    fields.Required("endBattleTick", endBattleTick);
}

void LocalServerSettings::Describe(Fields& fields) {
    fields.Required("startingName", startingName);
    fields.Add("startingAvatarId", startingAvatarId);
    fields.Required("startingProfile", startingProfile);
    fields.Add("startingKit", startingKit);
    fields.Required("rivals", rivals);
    fields.Required("firstAttack", firstAttack);
}

}  // namespace Vorlen::DevServer
