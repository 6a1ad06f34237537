#pragma once

#include "core/Interfaces/IShortHitHandler.h"
#include "core/Interfaces/ITutorialButton.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Data {
struct DuplicatesProductionData;
}

namespace Vorlen::Meta {

/// Takes the taps on an outbuilding.
class ShortHitHandler final : public Component, public IShortHitHandler, public ITutorialButton {
public:
    Event<> OnHit;

    void HandleShortHit(const RaycastHit&) override { OnHit.Raise(); }
    void TutorialButtonPressed() override { OnHit.Raise(); }
};

/// Stands the storage of duplicates beside a headquarters, and makes it glow as it fills.
class HeadquartersOutbuildings final : public Component {
public:
    void Init(int64_t ownerPvpRating);
    /// Null when the rating has no storage.
    ShortHitHandler* GetShortHitHandler() const;

private:
    void OnDestroy() override { DestroyStorage(); }

    void DestroyStorage();
    void SetUpFullness();
    void ShowProduction(const DuplicatesProductionData& data);
    void SetHeat(float heat);

    Handle<SceneObject> storageInstance;
};

}  // namespace Vorlen::Meta
