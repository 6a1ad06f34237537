#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Vorlen::Meta {
namespace {

/// For an object that serves only while a template is being made.
class DestroyOnCreation final : public Component {
    void OnCreate() override { GetObject().Destroy(); }
};
VORLEN_COMPONENT(DestroyOnCreation);

}  // namespace
}  // namespace Vorlen::Meta
