// The server address document, read as the client reads it, and its line in the log.

#include "data/SharedData/Config/ServerAddress.h"
#include "engine/base/Log.h"
#include "engine/base/Serialisation.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    using namespace Vorlen;
    static const bool quiet = [] {
        Log::SetConsoleLevel(std::nullopt);
        // Whatever the document holds, its line stays one bounded line.
        Log::OnLine().Add(Object::Process(), [](const LogLine& line) {
            const bool oneLine = line.text.find_first_of("\r\n") == std::string::npos;
            if (!oneLine || line.text.size() > Log::MaxLineBytes + 64) std::abort();
        });
        return true;
    }();

    try {
        Log::Info("Server address: {0}", FromJson<ServerAddress>(Json::Parse({data, size})));
    } catch (const JsonError&) {
        // A damaged document is a failed fetch.
    }
    return quiet ? 0 : 1;
}
