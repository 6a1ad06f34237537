#pragma once

#include <functional>
#include <string>

#include "engine/base/Json.h"
#include "engine/base/Object.h"

namespace Vorlen::Platform {

struct RestResponse {
    int statusCode = 0;
    std::string body;  ///< Empty for a status outside 200 to 299.
    /// False when no answer came; the status is then 500, and the body says why.
    bool answered = true;
};

/// HTTP requests with one callback each, which comes in a later frame. A request goes on when its owner is gone.
namespace RestAPIHelper {

using Callback = std::function<void(const RestResponse&)>;

void Get(const std::string& url, const Object* owner, Callback callback, int timeoutMsc);
void Post(const std::string& url, const Json::Map& values, const Object* owner, Callback callback,
          const std::string& contentType, int timeoutMsc);

}  // namespace RestAPIHelper

}  // namespace Vorlen::Platform
