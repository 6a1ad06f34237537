/*
 * Registers an empty window with a blurred background for the Meta mode.
 */
#include "ui/Windows/Common/TransitionWindow.h"

namespace Vorlen::UI {

VORLEN_WINDOW(TransitionWindow, .modes = {GameMode::Meta}, .background = BlurredCameraView,
              .visibility = NothingIsVisible);

}  // namespace Vorlen::UI
