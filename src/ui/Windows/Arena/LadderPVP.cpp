/*
 * Runs a panel that lists the players of a ladder and fades in and out frame by frame. Show raises
 * a flag and asks the profile for the ladder; the answer fills the rows, and the player's own one
 * is marked by its frame. OnUpdate moves the alpha towards the flag. A soft close therefore takes
 * two calls of Hide: the first lowers the flag, and the second, made by OnUpdate once the panel is
 * nearly invisible, switches the object off.
 */
#include "ui/Windows/Arena/LadderPVP.h"

#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "ui/Helpers/Fade.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(ArenaPlayerInfo);
VORLEN_COMPONENT(LadderPVP);

namespace {

constexpr float LadderFadePerSecond = 3;
constexpr float InvisibleLadderAlpha = 0.01f;

}  // namespace

void ArenaPlayerInfo::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("positionLabel", positionLabel);
    fields.Required("level", level);
    fields.Required("playerName", playerName);
    fields.Required("ratingInfo", ratingInfo);
    fields.Required("selectionFrame", selectionFrame);
}

void ArenaPlayerInfo::Init(const UserLadderState::PvPPlayer& player, bool selected) {
    positionLabel->SetText(ToText(player.ladderPosition));
    level->SetText(ToText(player.level));
    playerName->SetLiteral(player.name);
    ratingInfo->SetUp(player.rating);
    selectionFrame->SetActive(selected);
}

void LadderPVP::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Required("canvasGroup", canvasGroup);
    fields.Required("closeButton", closeButton);
    fields.Required("playersSet", playersSet);
    fields.Required("playersScrollRect", playersScrollRect);
    fields.Add("spacing", spacing);
}

void LadderPVP::OnCreate() {
    canvasGroup->SetAlpha(0);
    closeButton->OnClick.Add(this, [this] { Hide(false); });
}

void LadderPVP::Show() {
    shown = true;
    UpdateContent();
}

void LadderPVP::UpdateContent() {
    GetObject().SetActive(true);
    // Replaces the set of an earlier call, so a refresh starts from an empty list until the ladder
    // arrives.
    typedPlayersSet.emplace(*playersSet, *playersScrollRect, spacing);
    playersSet->Clear();

    IProfileManager& profile = Services::ProfileManager();
    profile.GetLadderInfo().Done(this, [this, userId = profile.PlayerInfo().Value().id](const UserLadderState& ladder) {
        typedPlayersSet->Init<ArenaPlayerInfo>(ladder.players, [userId](const auto& player, ArenaPlayerInfo& row) {
            row.Init(player, player.id == userId);
        });
    });
}

void LadderPVP::Hide(bool immediately) {
    shown = false;
    // Switching the object off here would cut the fade short; OnUpdate calls back with true when
    // it is done.
    if (!immediately) return;
    canvasGroup->SetAlpha(0);
    GetObject().SetActive(false);
}

void LadderPVP::OnUpdate() {
    FadeTowards(*canvasGroup, shown ? 1 : 0, LadderFadePerSecond);
    // Returning here also keeps the line below from using typedPlayersSet before the first Show,
    // when the alpha is 0 and the set is still empty.
    if (!shown && canvasGroup->Alpha() <= InvisibleLadderAlpha) return Hide(true);
    typedPlayersSet->UpdateElements();
}

}  // namespace Vorlen::UI
