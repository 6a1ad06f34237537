#pragma once

#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/BaseWindow.h"

namespace Vorlen::inline Engine {
class Animator;
}

namespace Vorlen::UI {

struct BattleAnnouncementInitData {
    struct Player {
        std::string name;
        std::string avatarId;
    };

    Player attacker;
    Player defender;
};

/// Presents the two players of a ladder battle, and keeps the game paused meanwhile.
class BattleAnnouncement final : public BaseWindowWith<BattleAnnouncementInitData> {
public:
    static const WindowType& Type();
    void Describe(Fields& fields) override;

    /// Resolves when the intro ends; there is none before and after it.
    IPromise<> AnnouncementShownPromise() const { return deferred; }

private:
    void OnShowing() override;
    void OnHiding() override { deferred = {}; }
    void HandleEscapeButton() override {}

    Routine AwaitIntro();

    Handle<Text> attackerNameLabel;
    Handle<Text> defenderNameLabel;
    Handle<Image> attackerAvatar;
    Handle<Image> defenderAvatar;
    Handle<Image> attackerPanel;
    Handle<Image> defenderPanel;
    Color playerColor;
    Color enemyColor;
    Handle<Animator> animator;
    std::string animStateIntro;

    Deferred<> deferred;
};

}  // namespace Vorlen::UI
