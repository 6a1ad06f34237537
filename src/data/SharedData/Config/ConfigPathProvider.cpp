/*
 * Resolves a type's name to its content path through a map that is built from links when a look-up
 * first needs it.
 */
#include "data/SharedData/Config/ConfigPathProvider.h"

#include "engine/base/Log.h"
#include "engine/scene/Assets.h"

namespace Vorlen::inline Data {

VORLEN_ASSET(ConfigPathProvider);

std::string ConfigPathProvider::GetPath(std::string_view typeName) const {
    // Differing sizes mean that the map isn't built yet or that entries were added or removed. An
    // entry edited in place keeps the size, so it takes a call to FillDictionary to show.
    if (pathsDictionary.size() != links.size()) FillDictionary();
    const auto found = pathsDictionary.find(typeName);
    if (found != pathsDictionary.end()) return found->second;
    Log::Error("Path for type <color=orange>{0}</color> not found, add it to the ConfigPathProvider asset.", typeName);
    return {};
}

void ConfigPathProvider::FillDictionary() const {
    // emplace never overwrites, so without this a refill would keep the old paths.
    pathsDictionary.clear();
    for (const ConfigLink& link : links) {
        if (!pathsDictionary.emplace(link.Name, link.Path).second) {
            Log::Error("Link with name {0} added more than once!", link.Name);
        }
    }
}

void ConfigLink::Describe(Fields& fields) {
    fields.Add("Name", Name);
    fields.Add("Path", Path);
}

void ConfigPathProvider::Describe(Fields& fields) {
    fields.Add("links", links);
}

}  // namespace Vorlen::inline Data
