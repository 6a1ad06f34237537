#pragma once

#include <string>
#include <vector>

#include "core/Promises/Deferred.h"
#include "data/SharedData/Config/TutorialConfig.h"

namespace Vorlen::Testing {

/// What the stand-ins for the screens, the fort and the tutorial note down, and how they answer. It outlasts them, as
/// they come and go with game modes and restarts. Their components are named "Staged" and then the service.
struct Stage {
    Stage() { current = this; }
    ~Stage() { current = nullptr; }

    static inline Stage* current = nullptr;

    /// The screens asked for since the last call, with a space between two.
    std::string TakeScreens();

    std::vector<std::string> screens;
    /// Of the last question or error panel, and of the last screen that waits to be closed.
    Deferred<bool> answer;
    Deferred<> closed;

    /// The tutorial is completed while there is none.
    std::optional<TutorialConfig::Chain> chain;
    bool campaignBattleRequired = false;
};

}  // namespace Vorlen::Testing
