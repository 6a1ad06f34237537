/*
 * Looks for the controller on the wrapper's own object at each call, and answers with a promise
 * that is resolved or, without one, rejected.
 */
#include "app/SceneController/SceneControllerWrapper.h"

#include "core/Interfaces/ISceneController.h"
#include "core/Promises/Deferred.h"

namespace Vorlen::App {

VORLEN_COMPONENT(SceneControllerWrapper);

IPromise<ISceneController*> SceneControllerWrapper::Promise() const {
    auto* const controller = GetComponent<ISceneController>();
    return controller ? Deferred<ISceneController*>::Resolved(controller)
                      : Deferred<ISceneController*>::Rejected("Scene Controller not found");
}

}  // namespace Vorlen::App
