#include "ui/Windows/Elements/ElementBase.h"

namespace Vorlen::UI {

/// Moves in front of its siblings whenever it is enabled.
class SystemOverlay final : public ElementBase {
    void OnEnable() override { GetObject().SetAsLastSibling(); }
};

VORLEN_COMPONENT(SystemOverlay);

}  // namespace Vorlen::UI
