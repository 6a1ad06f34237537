#pragma once

namespace Vorlen::inline Core {

/// Something that the tutorial can press on the player's behalf.
class ITutorialButton {
public:
    virtual ~ITutorialButton() = default;

    virtual void TutorialButtonPressed() = 0;
};

}  // namespace Vorlen::inline Core
