#pragma once

#include <set>

#include "engine/scene/Assets.h"
#include "pack/Expander.h"

namespace Vorlen::Pack {

/// One asset as it goes into a bundle.
struct PackedAsset {
    std::string path;
    std::string extension;
    std::string bytes;
    /// The paths of the bundled assets that it loads.
    std::set<std::string> references;
};

/// Whether the asset goes into a downloaded bundle rather than into the built-in resources.
bool IsBundled(std::string_view path);

/// Checks each source by loading it with the game's own readers, and turns it into a bundle's entry.
class Packer final : public IAssetSource {
public:
    explicit Packer(Sources& sources) : sources(sources), expander(sources) {}

    /// Every asset, or as many as were sound when `sources` has refusals.
    std::vector<PackedAsset> PackAll();

    /// Packs the asset if that has not been done. Throws `AlreadyRefused` for a faulty one.
    AnyAsset Load(std::string_view path) override;

private:
    class Checker;

    struct Loaded {
        AnyAsset asset;
        bool inProgress = false;
    };

    /// A link whose target may not have been packed when the link was read.
    struct PendingLink {
        const Source* source;
        std::string kind;
        Json id;
        std::string path;
    };

    void PackSheets();
    void CheckLinkTargets();
    AnyAsset Pack(const Source& source);
    AnyAsset PackJson(const Source& source, Checker& checker, PackedAsset& result);
    const Source* FindAsset(std::string_view path) const;

    Sources& sources;
    Expander expander;
    std::map<std::string, Dictionary> sheets;
    std::map<std::string, Loaded, std::less<>> loaded;
    std::vector<PackedAsset> packed;
    std::vector<PendingLink> links;
};

}  // namespace Vorlen::Pack
