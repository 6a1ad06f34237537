#pragma once

#include <filesystem>

#include "core/Interfaces/IBundlesManager.h"

namespace Vorlen::Testing {

/// The packed content, read from the folder that the build unpacks it into, without its looks: templates keep only
/// the battle's components, and every picture is a blank. So a battle needs no archive, download or graphics code,
/// and no edit of a model or an icon can change it. It is also the source of `Resources` while it lives.
class LooseContent final : public Object, public IBundlesManager, private IAssetSource, private ContentReader {
public:
    /// The folder "unpacked" beside the program's `bin`.
    static std::filesystem::path OfThisBuild();

    explicit LooseContent(const std::filesystem::path& folder = OfThisBuild());
    ~LooseContent() override;

    /// Adds or replaces an asset before its first use. `json` is in the form of content: ids for links, and names for
    /// enumerations.
    void Add(std::string path, std::string_view type, std::string_view json);
    /// The ids in a kind of link's folder, sorted.
    std::vector<std::string> Ids(std::string_view linkKind);
    std::string GetPath(std::string_view typeName) override;

    IStatefulEvent<bool>& ReadyState() override { return ready; }
    void Init(uint64_t, const BundlesSettings&, ICommonUI*) override {}
    IPromise<> DownloadBundles() override { return Deferred<>::Resolved(); }
    IPromise<> UnloadBundles() override { return Deferred<>::Resolved(); }
    std::optional<std::string> GetSceneByLink(const LinkToScene&) override { return std::nullopt; }

private:
    IPromise<std::string> DownloadText(const std::string&) override { return {}; }
    AnyAsset FindAsset(std::string_view assetPath, const AssetKind& kind) override;
    AnyAsset Load(std::string_view path) override;
    AnyAsset LoadAsset(std::string_view path) override;
    AnyAsset Read(std::string_view type, Json json);

    StatefulEventInt<bool> ready{true};
    std::map<std::string, std::filesystem::path, std::less<>> files;
    std::map<std::string, AnyAsset, std::less<>> assets;
};

}  // namespace Vorlen::Testing
