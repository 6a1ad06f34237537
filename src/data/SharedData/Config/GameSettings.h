/*
 * Gathers the parts of the configuration under one object. Code reaches a part through its
 * pointer, such as battle or pvp, and reads it as const, so one holder can't change it for another
 * through these fields. The pointers start at default-constructed parts, hence a fresh
 * GameSettings can be read without null checks until something assigns a null. The fields after
 * them, such as the addresses and the rate-us limits, belong to the root itself.
 */
#pragma once

#include "data/SharedData/Battle/BattleEnums.h"
#include "data/SharedData/Config/GameSettingsBattle.h"
#include "data/SharedData/Config/GameSettingsCampaign.h"
#include "data/SharedData/Config/GameSettingsFort.h"
#include "data/SharedData/Config/GameSettingsInbox.h"
#include "data/SharedData/Config/GameSettingsPVP.h"
#include "data/SharedData/Config/GameSettingsPlayer.h"
#include "data/SharedData/Config/GameSettingsQuests.h"
#include "data/SharedData/Config/GameSettingsUI.h"
#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/Drop.h"
#include "data/SharedData/DTO/ShopSection.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// Kept for the meta game, which has no settings of its own.
struct GameSettingsMeta {
    void Describe(Fields& fields);
};

struct GameSettingsShop {
    std::vector<ShopSection> shopSections;
    LinkToResource trackedResource;

    void Describe(Fields& fields);
};

/// The root of the game's configuration. Each part is an asset of its own; one that is not given has its defaults.
struct GameSettings {
    static constexpr std::string_view Kind = "GameSettings";

    using UnitTypeIcon = GameSettingsUI::UnitTypeIcon;
    using UnitParameterIcon = GameSettingsUI::UnitParameterIcon;
    using BuildingParameterIcon = GameSettingsUI::BuildingParameterIcon;
    using PvpRatingIcon = GameSettingsUI::PvpRatingIcon;

    // Pairs one battle type with its drops. The pairs sit in a vector and not in a map, so the
    // type itself doesn't stop a battle type from appearing twice.
    struct MissionDropItems {
        BattleType battleType{};
        std::vector<Drop> dropItems;

        void Describe(Fields& fields);
    };

    // The new object is mutable, but this pointer is to const: through it a part can be replaced
    // and not edited. Copying a GameSettings copies the pointers, so both copies then share the
    // same parts.
    std::shared_ptr<const GameSettingsPlayer> player = std::make_shared<GameSettingsPlayer>();
    std::shared_ptr<const GameSettingsUI> ui = std::make_shared<GameSettingsUI>();
    std::shared_ptr<const GameSettingsFort> fort = std::make_shared<GameSettingsFort>();
    std::shared_ptr<const GameSettingsBattle> battle = std::make_shared<GameSettingsBattle>();
    std::shared_ptr<const GameSettingsMeta> meta = std::make_shared<GameSettingsMeta>();
    std::shared_ptr<const GameSettingsCampaign> campaign = std::make_shared<GameSettingsCampaign>();
    std::shared_ptr<const GameSettingsQuests> quests = std::make_shared<GameSettingsQuests>();
    std::shared_ptr<const GameSettingsPVP> pvp = std::make_shared<GameSettingsPVP>();
    std::shared_ptr<const GameSettingsShop> shop = std::make_shared<GameSettingsShop>();
    std::shared_ptr<const GameSettingsInbox> inbox = std::make_shared<GameSettingsInbox>();

    // Held by value, unlike the parts above, so a copy of the settings gets a list of its own.
    std::vector<MissionDropItems> dropsPerBattleMode;
    std::string storeUrl;
    std::string rateUsUrl;
    std::string licenseAgreementUrl;
    std::string privacyPolicyUrl;
    std::string playerPersonalDataEraseRequestSendTo;
    std::string feedbackMailRecipient;
    int32_t showRateUsAfterBattleVictories = 10;
    int32_t showRateUsBeforeSessionNumber = 10;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
