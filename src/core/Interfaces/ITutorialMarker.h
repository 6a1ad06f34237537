#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Vorlen::inline Engine {
class SceneObject;
class Sprite;
struct PointerEventData;
}  // namespace Vorlen::inline Engine

namespace Vorlen::UI {
enum class PointerEventType : int32_t;
}

namespace Vorlen::inline Core {

/// An object that a tutorial step can point at.
class ITutorialMarker {
public:
    virtual ~ITutorialMarker() = default;

    virtual std::string MarkerId() const = 0;
    virtual SceneObject* GetSceneObject() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual std::shared_ptr<const Sprite> GetSpriteForHighlightShape() const = 0;

    /// Presses the marked object as a tap would.
    virtual void TapTransform() = 0;
    virtual void RedirectEvent(UI::PointerEventType eventType, const PointerEventData& eventData) = 0;

    /// Arms the marker for a step.
    virtual void Charge(const std::string& stepId, std::function<void(ITutorialMarker&)> onClick,
                        bool showErrorIfNoTooltip) = 0;
    virtual void Discharge() = 0;
    virtual bool AlreadyChargedFor(const std::string& stepId) const = 0;
};

}  // namespace Vorlen::inline Core
