/*
 * Holds the state behind the ladder panel and its rows: a flag for whether the panel is opening or
 * closing, and a row set that is rebuilt at every refresh.
 */
#pragma once

#include "data/SharedData/UserLadderState.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Widgets/Button.h"
#include "ui/Windows/Elements/InfiniteElementSet.h"
#include "ui/Windows/Rating/PvpRatingInfo.h"

namespace Vorlen::UI {

/// One row of the ladder.
class ArenaPlayerInfo final : public ElementBase {
public:
    void Describe(Fields& fields) override;
    void Init(const UserLadderState::PvPPlayer& player, bool selected);

private:
    Handle<Text> positionLabel;
    Handle<Text> level;
    Handle<Text> playerName;
    Handle<PvpRatingInfo> ratingInfo;
    Handle<SceneObject> selectionFrame;
};

/// The standings of the player's division, as a panel that fades in over the arena.
class LadderPVP final : public Component {
public:
    void Describe(Fields& fields) override;
    void Show();
    void UpdateContent();
    void Hide(bool immediately);
    // Turns false as soon as Hide is called, though the panel may still be fading out.
    bool IsShown() const { return shown; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    Handle<CanvasGroup> canvasGroup;
    Handle<Button> closeButton;
    Handle<ElementSet> playersSet;
    Handle<ScrollRect> playersScrollRect;
    float spacing = 50;

    // Empty until the first UpdateContent, since it is built from playersSet and
    // playersScrollRect.
    std::optional<InfiniteElementSet> typedPlayersSet;
    bool shown = false;
};

}  // namespace Vorlen::UI
