/*
 * Keeps boolean flags under string keys. Setters, getters and the debug dump all go through one
 * find-or-create step, so a flag can be watched before it is first set, and both sides meet at the
 * same object.
 */
#include "core/NotificationBus/NotificationBus.h"

#include "engine/base/Strings.h"

namespace Vorlen::inline Core {

VORLEN_COMPONENT(NotificationBus);

std::string NotificationBus::KeyOf(NotificationType type, NotificationTypePlaceholder placeholder,
                                   std::string_view id) {
    return ReplaceAll(EnumName(type), EnumName(placeholder), id);
}

void NotificationBus::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("debug", debug);
}

void NotificationBus::Set(NotificationType type, bool value) {
    Set(EnumName(type), value);
}

void NotificationBus::Set(NotificationType type, NotificationTypePlaceholder placeholder,
                          const std::string& replacementValue, bool value) {
    Set(KeyOf(type, placeholder, replacementValue), value);
}

void NotificationBus::Set(const std::string& key, bool value) {
    Find(key).Set(value);
}

StatefulEventInt<bool>& NotificationBus::Find(const std::string& key) {
    // References handed out earlier stay valid as flags are added, because a rehash doesn't move
    // an unordered_map's elements.
    const auto [entry, added] = bus.try_emplace(key);
    if (added) keysByFirstUse.push_back(key);
    return entry->second;
}

void NotificationBus::OnUpdate() {
    if (!std::exchange(debug, false)) return;
    std::string dump;
    // Listed keys are already in the map, so Find can't grow this list during the loop.
    for (const std::string& key : keysByFirstUse)
        dump += Format("{0}: {1}\n", key, Find(key).Value() ? "True" : "False");
    Log::Info(dump);
}

}  // namespace Vorlen::inline Core
