#pragma once

#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// The lists of names that a quest's text fields draw from.
VORLEN_ENUM(EnumPath, int32_t, QuestType, TaskType, QuestRepeatType, QuestStartConditionType, AchievementGroup);

/// One such list. It is an aid to editing; at run time the fields are plain texts.
struct StringEnumConfig {
    std::vector<std::string> values{"null"};

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
