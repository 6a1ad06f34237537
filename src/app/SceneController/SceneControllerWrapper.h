#pragma once

#include "core/Promises/IPromise.h"
#include "engine/scene/Component.h"

namespace Vorlen::inline Core {
class ISceneController;
}

namespace Vorlen::App {

/// Marks the object that carries a content scene's controller, for the scene loader to find.
class SceneControllerWrapper final : public Component {
public:
    /// Already settled.
    IPromise<ISceneController*> Promise() const;
};

}  // namespace Vorlen::App
