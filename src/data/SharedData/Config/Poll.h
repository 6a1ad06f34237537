/*
 * Holds a poll as a header, a type and one member for each form of question, with a link to the
 * quest that triggers it. The forms lie side by side and not in a union, so readers must go by the
 * type to know which one counts.
 */
#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Engine {
class Sprite;
}

namespace Vorlen::inline Data {

/// A question put to the player. Its type says which of the four forms is filled.
struct Poll {
    VORLEN_NESTED_ENUM(Type, uint8_t, Unset, YesNo, LeftRight, Score, Link);

    struct YesNoCfg {
        std::string textKey;
        std::shared_ptr<const Sprite> image;

        void Describe(Fields& fields);
    };

    struct LeftRightCfg {
        std::string textKeyLeft;
        std::shared_ptr<const Sprite> imageLeft;
        std::string textKeyRight;
        std::shared_ptr<const Sprite> imageRight;

        void Describe(Fields& fields);
    };

    struct ScoreCfg {
        std::string textKey;
        std::shared_ptr<const Sprite> image;
        int32_t minScore = 0;
        int32_t maxScore = 0;

        void Describe(Fields& fields);
    };

    struct LinkCfg {
        std::string textKey;
        // A plain string, unlike linkToTriggerQuest, so it carries no content kind.
        std::string link;

        void Describe(Fields& fields);
    };

    LinkToQuest linkToTriggerQuest;
    std::string headerKey;
    // Changing it does not clear the forms; the earlier one keeps its values.
    Type type{};
    YesNoCfg yesNoCfg;
    LeftRightCfg leftRightCfg;
    ScoreCfg scoreCfg;
    LinkCfg linkCfg;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
