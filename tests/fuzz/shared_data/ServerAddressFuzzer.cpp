// The server address document, read as the client reads it, and its line in the log.

#include "data/SharedData/Config/ServerAddress.h"
#include "engine/base/Log.h"

namespace {

using namespace Vorlen;

/// Whatever the document holds, its line stays one line, and a bounded one.
void RequireOneShortLine(const LogLine& line) {
    if (line.text.find_first_of("\r\n") != std::string::npos || line.text.size() > Log::MaxLineBytes + 64) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetConsoleLevel(std::nullopt);
    Log::OnLine().Add(Object::Process(), &RequireOneShortLine);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    try {
        Log::Info("Server address: {0}", ServerAddress::FromDocument({data, size}, "http://storage/7/server.json"));
    } catch (const std::exception&) {
        // An empty or damaged document is a failed fetch.
    }
    return 0;
}
