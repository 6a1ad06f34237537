#pragma once

#include <gmock/gmock.h>

#include "core/Interfaces/IFortManager.h"
#include "net/Protobuf/Namespaces.h"
#include "play/support/GameTest.h"

namespace Vorlen::Testing {

/// The whole game, in the fort editor. Points on the ground are (x, z) in metres.
class FortTest : public GameTest {
protected:
    static constexpr Vector2 Headquarters{-58, 0};
    static constexpr Vector2 Tower{-48, 5};
    static constexpr Vector2 FreeSpot{-48, -4};

    /// For `buildings`. It is in storage unless it is given a spot.
    static FortBuildingData Building(std::string id, std::string_view unit, std::optional<Vector2> spot = {},
                                     uint32_t level = 0);

    /// Starts the game with `buildings` and `gold`, and opens the editor.
    void EnterFort();
    void OpenEditor();

    static IFortManager& Fort() { return Services::FortManager(); }
    /// As the profile has it.
    static FortBuildingData Owned(const std::string& id);
    static std::vector<FortBuildingData> AllOwned();
    static uint32_t Gold();

    static Vector2 OnScreen(Vector2 ground);
    /// Where the first building of that type is drawn.
    Vector2 SpotOf(std::string_view unit);
    void TapGround(Vector2 ground);
    /// Drags the selected building, which stands at `from`.
    void Move(Vector2 from, Vector2 to);
    /// Takes a card off the strip and lets go of it there.
    void DragCard(std::string_view card, Vector2 to);
    /// Taps and settles.
    void Tap(std::string_view path);

    std::vector<FortBuildingData> buildings{Building("hq", "Humanity/headquarters", Headquarters),
                                            Building("tower", "Humanity/gun_tower", Tower)};
    uint32_t gold = 5000;
    /// Changes more of the new player's profile.
    DevServer::ProfileEdit prepare;
};

}  // namespace Vorlen::Testing
