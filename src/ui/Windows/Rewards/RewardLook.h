#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "engine/base/Handle.h"
#include "engine/canvas/Graphics/Image.h"
#include "engine/canvas/Text/Text.h"
#include "engine/render/Sprite.h"

namespace Vorlen::UI {

/// How a thing that can be won is shown.
struct RewardLook {
    std::shared_ptr<const Sprite> icon;
    std::string nameKey;  ///< Empty when the content lacks the thing.

    static RewardLook Of(const LinkToResource& link);
    static RewardLook Of(const LinkToCard& link);
    static RewardLook Of(const LinkToUnit& link);
    static RewardLook Of(const LinkToLootBox& link);

    bool Exists() const { return !nameKey.empty(); }
    /// Takes an empty `title` for an element without one.
    void ShowOn(Image& image, const Handle<Text>& title = {}) const;
};

}  // namespace Vorlen::UI
