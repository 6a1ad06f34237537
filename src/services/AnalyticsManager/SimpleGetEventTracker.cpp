/*
 * Turns each event into the address of a GET request and keeps it in logsCache until an answer
 * settles it. TrackCustomEvent sends at once when no request is under way; otherwise, and after a
 * failed send, the SendLogsCache routine works through the cache in rounds. SendLog and OnLogSent
 * mark the start and end of a request in sendingInProgress.
 */
#include "services/AnalyticsManager/SimpleGetEventTracker.h"

#include "engine/base/Strings.h"
#include "services/RestAPI/UrlQuerryBuilder.h"

namespace Vorlen::Platform {

VORLEN_COMPONENT(SimpleGetEventTracker);

void SimpleGetEventTracker::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("resendLogsCacheInterval", resendLogsCacheInterval);
    fields.Add("delayBetweenEachCachedLogSend", delayBetweenEachCachedLogSend);
    fields.Add("cacheSizeLimit", cacheSizeLimit);
}

void SimpleGetEventTracker::Init(const AnalyticsSettings& settings, uint64_t) {
    url = settings.tamrelUrl;
    logsCache.clear();
    const std::string stored = ReadFromDataFolder(LogsFileName);
    for (const std::string_view line : Split(stored, '\n')) {
        // Skips whatever isn't an address, such as an empty line.
        if (line.starts_with("http://") || line.starts_with("https://")) AddToCache(std::string(Trim(line)));
    }
    if (!logsCache.empty()) StartSendingLogsCache();
}

void SimpleGetEventTracker::TrackCustomEvent(const std::string& eventType, const EventParameters& parameters) {
    UrlQuerryBuilder request;
    request.Begin(eventType.empty() ? url : url + "/" + eventType);
    // A slash in a value becomes a dash: "1/2" is sent as "1-2".
    for (const auto& [key, value] : parameters) request.AppendParameter(key, ReplaceAll(value, "/", "-"));

    // Cached before it is sent, so an event whose answer fails or never comes is still there for
    // the next round or the next run.
    AddToCache(request.ToString());
    if (sendingInProgress) {
        StartSendingLogsCache();
    } else {
        SendLog(request.ToString());
    }
}

void SimpleGetEventTracker::AddToCache(std::string request) {
    // Makes StoreCache write even when the list has become empty since; otherwise settled requests
    // would stay in the file and go out again in the next run.
    cacheWasUsed = true;
    logsCache.push_back(std::move(request));
    // Over the limit the oldest entry is lost: with a limit of 10, the eleventh pushes out the
    // first.
    if (logsCache.size() > cacheSizeLimit) logsCache.erase(logsCache.begin());
}

void SimpleGetEventTracker::StoreCache() const {
    if (!cacheWasUsed) return;
    std::string lines;
    for (const std::string& request : logsCache) lines += request + "\n";
    WriteToDataFolder(LogsFileName, lines);
}

void SimpleGetEventTracker::SendLog(const std::string& request) {
    sendingInProgress = true;
    // The request is captured by copy, because the reference may point into logsCache, which can
    // change before the answer comes.
    const auto onAnswer = [this, request](const RestResponse& response) { OnLogSent(request, response); };
    RestAPIHelper::Get(request, this, onAnswer, TimeoutMsc);
}

void SimpleGetEventTracker::OnLogSent(const std::string& request, const RestResponse& response) {
    // Refusals such as 400 and 404 settle an event too, or it would be repeated without end. No
    // answer, or a code such as 503, keeps it for another round.
    constexpr std::array settling = {200, 201, 400, 404, 500};
    sendingInProgress = false;
    if (response.answered && std::ranges::count(settling, response.statusCode) > 0) {
        std::erase(logsCache, request);
    } else {
        StartSendingLogsCache();
    }
    Log::Info("ANALYTICS EVENT RESPONSE: {0}, REQUEST: {1}", response.statusCode, WithoutQuery(request));
}

void SimpleGetEventTracker::StartSendingLogsCache() {
    // A running routine picks up new entries by itself, so a second one would only send them
    // twice.
    if (!sendingLogsCache.IsRunning()) sendingLogsCache = StartRoutine(SendLogsCache());
}

Routine SimpleGetEventTracker::SendLogsCache() {
    do {
        co_await WaitRealSeconds(resendLogsCacheInterval);
        while (sendingInProgress) co_await NextFrame();
        // An entry that moves into the place of a settled one waits for the next round.
        for (size_t index = 0; index < logsCache.size(); ++index) {
            // With A, B and C cached and each settled at once, this round sends A and C, and the
            // next one sends B.
            SendLog(logsCache[index]);
            while (sendingInProgress) co_await NextFrame();
            co_await WaitRealSeconds(delayBetweenEachCachedLogSend);
        }
    } while (!logsCache.empty());
}

}  // namespace Vorlen::Platform
