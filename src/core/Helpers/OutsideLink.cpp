#include "core/Helpers/OutsideLink.h"

#include "core/Interfaces/ICommonUI.h"
#include "core/Promises/Deferred.h"
#include "core/Services.h"
#include "engine/device/Device.h"

namespace Vorlen::inline Core::OutsideLink {

IPromise<> Open(const std::string& url, const std::string& shownAddress) {
    if (Device::OpenUrl(url)) return Deferred<>::Resolved();
    return Services::CommonUI().ShowLinkNotOpened(shownAddress);
}

}  // namespace Vorlen::inline Core::OutsideLink
