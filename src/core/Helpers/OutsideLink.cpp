/*
 * Hands the address to the device and answers with a pooled promise. It resolves on success, and
 * after a failure once the message's own promise ends, whichever way that goes.
 */
#include "core/Helpers/OutsideLink.h"

#include "core/Interfaces/ICommonUI.h"
#include "core/Promises/Deferred.h"
#include "core/Services.h"
#include "engine/device/Device.h"

namespace Vorlen::inline Core::OutsideLink {

IPromise<> Open(const std::string& url, const std::string& shownAddress) {
    const Deferred<> done = Deferred<>::GetFromPool();
    Device::OpenUrl(url, [done, shownAddress](bool opened) {
        if (opened) return void(done.Resolve());
        Services::CommonUI().ShowLinkNotOpened(shownAddress).Always(Object::Process(), [done] { done.Resolve(); });
    });
    return done;
}

}  // namespace Vorlen::inline Core::OutsideLink
