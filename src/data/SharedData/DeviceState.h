#pragma once

#include "data/SharedData/MetaEnums.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// The player's answer to the offer to rate the game.
struct RateUsResult {
    bool rated = false;
    int32_t stars = 0;
    std::string reviewMessage;
};

struct TermsOfServiceState {
    static constexpr std::string_view TypeName = "Vorlen.SharedData.TermsOfServiceState";

    bool userAgreed = false;

    void Describe(Fields& fields);
};

/// The main menu's destinations that the player has opened.
struct MainMenuTransitionsState {
    static constexpr std::string_view TypeName = "Vorlen.SharedData.MainMenuTransitionsState";

    std::vector<MainMenuTransition> triedTransitions;

    void Describe(Fields& fields);
};

/// How the game came to be installed on this device.
struct UserConversionData {
    VORLEN_NESTED_ENUM(Status, int32_t, Organic, NonOrganic, Error);

    bool isFirstLaunch = false;
    Status status{};
    std::string source;
    std::string cost;
    std::string campaign;
    std::string cat1;
    std::string cat2;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
