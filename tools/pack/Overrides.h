#pragma once

#include "engine/base/Json.h"

namespace Vorlen::Pack {

/// Lays `changes` over `base`. Named members are merged one by one, and a null takes one away; any other value, a
/// list too, replaces what was there.
void MergeFields(Json& base, const Json& changes);

/// The same for an object of a template. `rect` stands for its `RectTransform`; a child changes the one of its name
/// that `object` had, or else is added.
void MergeObject(Json& object, const Json& changes);

/// One line of a record's `set`: "stats.health".
void SetInRecord(Json& record, std::string_view target, const Json& value);

/// One line of a template's `set`: the name of an object below, unless it is this one; then one of the object's own
/// members, a component, or a field that one of its components has; then any members of that.
void SetInObject(Json& object, std::string_view target, const Json& value);

}  // namespace Vorlen::Pack
