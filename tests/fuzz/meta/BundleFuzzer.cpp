// A downloaded file, as a whole archive and as the one entry of a sound one, through to the assets in it.

#include <sys/mman.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/scene/Bundle.h"

namespace {

using namespace Vorlen;

struct NoOtherAssets final : IAssetSource {
    AnyAsset Load(std::string_view) override { return {}; }
};

void ReadEveryAsset(std::string_view bytes) {
    static const int file = memfd_create("bundle", 0);
    if (ftruncate(file, 0) != 0 || pwrite(file, bytes.data(), bytes.size(), 0) != std::ssize(bytes)) std::abort();
    try {
        const Bundle bundle(Format("/proc/self/fd/{0}", file));
        NoOtherAssets others;
        for (const std::string& name : bundle.EntryNames()) bundle.ReadAsset(name.substr(0, name.rfind('.')), others);
    } catch (const std::runtime_error&) {
        // A damaged bundle is reported, and its assets are missing.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    Log::SetConsoleLevel(std::nullopt);
    const std::string bytes(data, size);
    ReadEveryAsset(bytes);

    // Few changes to an archive leave its checksums right.
    for (const std::string_view extension : {Bundle::RecordExtension, AudioClip::FileExtension, {".png"}}) {
        ReadEveryAsset(Bundle::Write({{Format("Entry{0}", extension), bytes}}));
    }
    return 0;
}
