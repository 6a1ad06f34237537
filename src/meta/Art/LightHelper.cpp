#include "engine/scene/Component.h"

namespace Vorlen::Meta {
namespace {

/// Marks an object as a light; it does nothing.
class LightHelper final : public Component {};
VORLEN_COMPONENT(LightHelper);

}  // namespace
}  // namespace Vorlen::Meta
