/*
 * Sends HTTP requests without blocking a frame. Get and Post build an HttpRequest with a size and
 * a time limit and hand it to the current world's RestClient. The client polls its waiting calls
 * at the start of each frame, and turns the answer of a finished one into a RestResponse for its
 * callback.
 */
#include "services/RestAPI/RestAPIHelper.h"

#include <list>

#include "engine/device/HttpRequest.h"
#include "engine/scene/World.h"

namespace Vorlen::Platform {

namespace {

/// The trackers' endpoints answer with a status and at most a short note.
constexpr size_t MaxAnswerBytes = 64 * 1024;

RestResponse ResponseOf(const HttpRequest& request) {
    if (request.IsNetworkError()) return {500, request.Error(), false};
    // Integer division picks out the statuses 200 to 299: 204 / 100 is 2, while 404 / 100 is 4 and
    // leaves the body empty.
    return {request.StatusCode(), request.StatusCode() / 100 == 2 ? request.Body() : ""};
}

class RestClient final : public Object {
public:
    RestClient() { World::Current().OnFrameStart.Add(this, &RestClient::Poll); }

    void Add(HttpRequest request, const Object* owner, RestAPIHelper::Callback callback) {
        calls.push_back({std::move(request), Watch(owner), std::move(callback)});
    }

private:
    struct Call {
        HttpRequest request;
        Watch owner;
        RestAPIHelper::Callback callback;
    };

    void Poll() {
        for (auto call = calls.begin(); call != calls.end();) {
            if (!call->request.Poll()) {
                ++call;
                continue;
            }
            // A finished call whose owner is gone is dropped without its callback. The call is
            // erased only after the callback has returned, as the callback reads its request, and
            // a std::list keeps this iterator valid even if the callback adds a call.
            if (call->owner.IsAlive()) Log::Guard([&] { call->callback(ResponseOf(call->request)); });
            call = calls.erase(call);
        }
    }

    std::list<Call> calls;
};

}  // namespace

void RestAPIHelper::Get(const std::string& url, const Object* owner, Callback callback, int timeoutMsc) {
    World::Current().System<RestClient>().Add(
        HttpRequest::Get(url, MaxAnswerBytes, std::chrono::milliseconds(timeoutMsc)), owner, std::move(callback));
}

void RestAPIHelper::Post(const std::string& url, const Json::Map& values, const Object* owner, Callback callback,
                         const std::string& contentType, int timeoutMsc) {
    auto request = HttpRequest::Post(url, Json(values).Compact(), contentType, MaxAnswerBytes,
                                     std::chrono::milliseconds(timeoutMsc));
    World::Current().System<RestClient>().Add(std::move(request), owner, std::move(callback));
}

}  // namespace Vorlen::Platform
