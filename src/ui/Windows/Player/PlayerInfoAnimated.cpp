/*
 * Plays a panel that slides in, fills the experience bar to its new value and slides out again.
 * Enabling it sets the bar to where it stood before the experience of the last battle, and starts
 * the sequence at once if there is any; later changes of the profile's experience start it too. A
 * new start drops the sequence that is under way, so two never move the same panel and bar.
 */
#include "ui/Windows/Player/PlayerInfoAnimated.h"

#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Services.h"
#include "engine/scene/World.h"
#include "ui/Helpers/Tween.h"
#include "ui/Windows/Player/PlayerInfo.h"

namespace Vorlen::UI {

VORLEN_COMPONENT(PlayerInfoAnimated);

namespace {

/// It outlasts game modes and restarts.
bool& ReceivedExperienceAtLeastOnce() {
    struct Memory {
        bool received = false;
    };
    return World::Current().System<Memory>().received;
}

}  // namespace

void PlayerInfoAnimated::Describe(Fields& fields) {
    ElementBase::Describe(fields);
    fields.Required("mainPanelRect", mainPanelRect);
    fields.Required("graphicsRoot", graphicsRoot);
    fields.Add("visibleStateAnchorX", visibleStateAnchorX);
    fields.Add("hiddenStateAnchorX", hiddenStateAnchorX);
    fields.Required("levelNumber", levelNumber);
    fields.Required("experienceProgressbar", experienceProgressbar);
    fields.Add("mainPanelShowHideDuration", mainPanelShowHideDuration);
    fields.Add("postAppearDelayDuration", postAppearDelayDuration);
    fields.Add("expUpdateDuration", expUpdateDuration);
    fields.Add("postExpUpdateDelayDuration", postExpUpdateDelayDuration);
    fields.Add("postLevelFlashDelayDuration", postLevelFlashDelayDuration);
    fields.Required("vfxExperienceParticles", vfxExperienceParticles);
    fields.Required("vfxExperienceProgressGlow", vfxExperienceProgressGlow);
    fields.Required("vfxLevelupFlash", vfxLevelupFlash);
}

void PlayerInfoAnimated::AnimateExperienceUpdate(uint32_t experience) {
    ReceivedExperienceAtLeastOnce() = true;
    // The new sequence slides in from the hidden position again, but fills from wherever the bar
    // has got to. The effects are stopped by hand because the dropped routine no longer reaches
    // its own calls for that.
    StopAllRoutines();
    for (const auto& effect : {vfxExperienceParticles, vfxExperienceProgressGlow, vfxLevelupFlash}) effect->Stop();
    StartRoutine(ShowAndHide(PlayerInfo::NormalizedExperience(experience)));
}

void PlayerInfoAnimated::OnEnable() {
    IProfileManager& profile = Services::ProfileManager();
    const uint32_t experience = profile.PlayerExperience().Value();
    const uint32_t fromBattle = profile.Battle().CachedBattleExp();
    // Taking off no more than the total keeps the unsigned subtraction from wrapping: 500 with 120
    // from battle starts the bar at the share for 380, and 100 with 120 at the share for 0.
    experienceProgressbar->SetValue01(PlayerInfo::NormalizedExperience(experience - std::min(fromBattle, experience)));
    ShowLevel();
    experienceChanges =
        profile.PlayerExperience().OnValueChanged.Add(this, &PlayerInfoAnimated::AnimateExperienceUpdate);
    graphicsRoot->SetActive(false);

    if (fromBattle > 0) {
        AnimateExperienceUpdate(experience);
    } else if (ReceivedExperienceAtLeastOnce()) {
        // Disabling can stop a sequence before it reaches its own level-up check, so the check is
        // made here when there is nothing to animate.
        Services::MetaUI().CheckLevelUp();
    }
}

void PlayerInfoAnimated::OnDisable() {
    experienceChanges.Cancel();
    // The routine may be stopped in the middle of a slide, so the panel is put back by hand.
    PlacePanel(hiddenStateAnchorX);
    graphicsRoot->SetActive(false);
    StopAllRoutines();
}

Routine PlayerInfoAnimated::ShowAndHide(float target) {
    graphicsRoot->SetActive(true);
    co_await Slide(hiddenStateAnchorX, visibleStateAnchorX);
    co_await WaitRealSeconds(postAppearDelayDuration);

    vfxExperienceParticles->Play();
    vfxExperienceProgressGlow->Play();
    // Read from the bar itself, so that a restarted fill does not jump. From 0.4 to a target of
    // 0.7, a time of 0.5 shows 0.55.
    const float start = experienceProgressbar->CurrentValueNormalized();
    co_await Tween(expUpdateDuration,
                   [&](float time) { experienceProgressbar->SetValue01(Lerp(start, target, time)); });
    vfxExperienceProgressGlow->StopEmitting();
    // Cleared only after the fill, or the next OnEnable would take the same gain off and play it
    // again. A sequence that is stopped earlier leaves the gain to be shown then.
    Services::ProfileManager().Battle().ClearCachedBattleExp();
    co_await WaitRealSeconds(postExpUpdateDelayDuration);

    if (Services::MetaUI().CheckLevelUp()) {
        vfxLevelupFlash->Play();
        co_await WaitRealSeconds(postLevelFlashDelayDuration);
    }
    // The number is refreshed whether or not a level-up was reported, while the panel is still in
    // view.
    ShowLevel();
    co_await Slide(visibleStateAnchorX, hiddenStateAnchorX);
    graphicsRoot->SetActive(false);
}

Routine PlayerInfoAnimated::Slide(float from, float to) {
    // The values are captured by copy because this function returns before the tween has run, and
    // its parameters are gone by then.
    return Tween(mainPanelShowHideDuration, [=, this](float time) { PlacePanel(Lerp(from, to, time)); });
}

void PlayerInfoAnimated::PlacePanel(float x) {
    mainPanelRect->SetAnchoredPosition({x, mainPanelRect->AnchoredPosition().y});
}

void PlayerInfoAnimated::ShowLevel() {
    levelNumber->SetText(ToText(Services::ProfileManager().PlayerLevel().Value()));
}

}  // namespace Vorlen::UI
