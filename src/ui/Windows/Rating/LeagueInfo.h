#pragma once

#include "data/SharedData/DTO/PvpRating.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// The name and the crest of the league that a rating belongs to.
class LeagueInfo final : public ElementBase {
public:
    void Describe(Fields& fields) override;

    void SetUp(const PvpRating& rating);

private:
    Handle<Text> leagueText;
    Handle<Image> icon;
};

}  // namespace Vorlen::UI
