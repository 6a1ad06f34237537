/*
 * Declares an element that listens for experience changes while it is enabled and runs one
 * show-and-hide routine at a time, with positions and timings taken from its described fields.
 */
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text/Text.h"
#include "engine/render/ParticleSystem.h"
#include "ui/Windows/Elements/ElementBase.h"
#include "ui/Windows/Elements/Progressbar.h"

namespace Vorlen::UI {

/// Slides in when the player has gained experience, fills its bar, and asks for the level-up that may be due.
class PlayerInfoAnimated final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    // Takes the new total, not the gain. It is also the handler of the profile's change event.
    void AnimateExperienceUpdate(uint32_t experience);

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine ShowAndHide(float target);
    // Moves the panel between two x positions and can be awaited.
    Routine Slide(float from, float to);
    void PlacePanel(float x);
    void ShowLevel();

    Handle<RectTransform> mainPanelRect;
    Handle<SceneObject> graphicsRoot;
    // Anchored x positions; the panel's y is left as it is.
    float visibleStateAnchorX = 0;
    float hiddenStateAnchorX = 0;
    Handle<Text> levelNumber;
    Handle<Progressbar> experienceProgressbar;
    float mainPanelShowHideDuration = 0;
    // The three delays are waited in real seconds.
    float postAppearDelayDuration = 0;
    float expUpdateDuration = 0;
    float postExpUpdateDelayDuration = 0;
    float postLevelFlashDelayDuration = 0;
    Handle<ParticleSystem> vfxExperienceParticles;
    Handle<ParticleSystem> vfxExperienceProgressGlow;
    Handle<ParticleSystem> vfxLevelupFlash;

    // Renewed by each OnEnable and cancelled by OnDisable.
    Subscription experienceChanges;
};

}  // namespace Vorlen::UI
