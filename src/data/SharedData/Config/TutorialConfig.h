#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Campaign/CampaignEnums.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/PvpPlayer.h"
#include "data/SharedData/UnitState.h"
#include "engine/base/Fields.h"
#include "engine/base/Vector.h"
#include "engine/base/VectorInt.h"

namespace Vorlen::inline Data {

/// The tutorial: chains of steps, and the stand-in opponents and hero that they use.
class TutorialConfig {
public:
    static constexpr std::string_view Kind = "TutorialConfig";

    // The numbers are set by hand and have gaps, such as the one from 6 to 107, so a new step type
    // needs a free number of its own, at most 255 in a uint8_t. A step that sets no type has 0,
    // SilentNoLock.
    VORLEN_NESTED_ENUM(StepType, uint8_t, SilentNoLock = 0, SilentWithLock = 1, Tooltip = 2,
                       FullScreenButton_FullScreenTint = 4, FullScreenButton_NoTint = 5, FullScreenButton_Highlight = 6,
                       SimpleButton = 107, DraggableButton = 222);
    // Numbering starts at 1, so the Type of a freshly made AdditionalCondition is 0 and matches
    // none of these names.
    VORLEN_NESTED_ENUM(AdditionalConditionType, uint8_t, MyName = 1, NameInParent = 2, AdditionalMarkerExists = 42,
                       LeftFactionUnitExists = 43, LeftFactionCardSpawned = 44);
    VORLEN_NESTED_ENUM(SkipAvailability, uint8_t, NoSkipAvailable = 1, SkipChain = 2, SkipTutorial = 3);
    // No numbers are given, so a name's value follows from its place: a new one in the middle
    // would shift those after it.
    VORLEN_NESTED_ENUM(ChainOrigin, int32_t, MainMenu, Battle, CampaignWindow, FortManager, ArenaWindow);

    struct AdditionalCondition {
        AdditionalConditionType Type{};
        std::string Value;

        void Describe(Fields& fields);
    };

    struct Step {
        std::string id;
        std::string stepMarkerId;
        std::vector<AdditionalCondition> additionalStartConditions;
        float showDelay = 0;  ///< In seconds.
        std::vector<AdditionalCondition> additionalCompleteConditions;
        StepType stepType{};
        std::string textKey;
        bool grabRectFromMarkerTransform = false;
        Rect screenRect;
        bool showAnimation = false;
        bool pauseTime = false;
        bool showBattleHints = false;

        void Describe(Fields& fields);
    };

    struct CampaignBattlePreset {
        BattleType battleType{};
        LinkToCampaign campaignLink;
        int32_t provinceId = 0;
        CampaignPlayerType opponent{};

        void Describe(Fields& fields);
    };

    struct Chain {
        std::string id;
        int32_t requiredPlayerLevel = 0;
        // Names the parent by its id and not by pointer or index, so chains can change places in
        // the list without breaking the tie.
        std::string parentChainId;
        bool silentStart = false;
        bool skipBattlePrepare = false;
        CampaignBattlePreset campaignBattlePreset;
        std::vector<Step> steps;
        ChainOrigin origin{};
        LinkToQuest quest;
        bool showIntro = false;
        bool useCustomBuildingPlacement = false;
        bool isPVP = false;
        bool useTutorialGorlass = false;
        bool allowDailyRewards = false;
        bool canCompleteWithActiveSteps = false;
        bool reloadGameOnDisconnect = false;

        void Describe(Fields& fields);
    };

    struct FakeEnemyBuilding {
        LinkToUnit building;
        int32_t amount = 0;

        void Describe(Fields& fields);
    };

    std::string tutorialQuestType;
    std::string tutorialQuestDummyTaskType;
    std::vector<std::string> introWindowText;
    Vector3Int purchasedBuildingPlacePosition;
    Vector3Int stashedBuildingPlacePosition;
    std::vector<PvpPlayer> fakeEnemies;
    std::vector<FakeEnemyBuilding> fakeEnemyBuildings;
    UnitState tutorialGorlass;
    LinkToChallenge fakePvPChallenge;

    bool IsEnabled() const { return isEnabled; }
    // Gives a reference into this object and not a copy, so it must not outlive the config. The
    // same holds for AllTutorialDrop.
    const std::vector<Chain>& Chains() const { return chains; }
    const std::vector<LinkToLootBox>& AllTutorialDrop() const { return allTutorialDrop; }
    // Compares the whole id, letter case included: with the default below, "Base_editor_tower"
    // matches and "base_editor_tower" does not.
    bool IsFinalChain(std::string_view chaindId) const { return finalChainId == chaindId; }

    void Describe(Fields& fields);

private:
    bool isEnabled = true;
    std::vector<Chain> chains;
    std::vector<LinkToLootBox> allTutorialDrop;
    std::string finalChainId = "Base_editor_tower";
};

}  // namespace Vorlen::inline Data
