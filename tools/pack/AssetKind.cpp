/*
 * Keeps the asset kinds in one table by name; the first of a name stays, and registering another
 * gives false.
 */
#include "pack/AssetKind.h"

namespace Vorlen::Pack {

namespace {

std::map<std::string_view, AssetKind>& Kinds() {
    // Made at the first call, so static initialisers elsewhere can already register.
    static std::map<std::string_view, AssetKind> kinds;
    return kinds;
}

}  // namespace

bool RegisterAssetKind(AssetKind kind) {
    return Kinds().emplace(kind.name, kind).second;
}

const AssetKind* FindAssetKind(std::string_view name) {
    const auto found = Kinds().find(name);
    return found != Kinds().end() ? &found->second : nullptr;
}

}  // namespace Vorlen::Pack
