/*
 * Runs the whole packing of a content folder and writes the results. Sources reads the files,
 * Packer checks and packs them, and the assets are then sorted into the built-in file or into
 * named bundles. The refusals are looked at between packing and writing, so a faulty folder leaves
 * the earlier output as it was. The manifest is itself a bundle, and the index lists it with the
 * others.
 */
#include "pack/PackContent.h"

#include "data/Bundles/BundlesHelper.h"
#include "data/SharedData/Bundles/BundlesStorageIndex.h"
#include "engine/base/Files.h"
#include "engine/base/Serialisation.h"
#include "engine/scene/BuiltInResources.h"
#include "pack/Packer.h"

namespace Vorlen::Pack {

namespace {

using Entries = std::map<std::string, std::string>;

// Leaving an equal file alone keeps its modification time too.
void WriteIfChanged(const std::filesystem::path& file, const std::string& bytes) {
    if (!std::filesystem::exists(file) || Files::Read(file) != bytes) Files::Replace(file, bytes);
}

// Lists for a bundle the other bundles that its assets load from. If assets of bundle A load two
// assets of B and one of A, the result is {A: [B]}; a bundle that needs no other has no entry.
std::string ManifestOf(const std::vector<PackedAsset>& assets) {
    std::map<std::string, std::set<std::string>> needs;
    for (const PackedAsset& asset : assets) {
        const std::string bundle = BundlesHelper::AssetPathToBundleName(asset.path);
        for (const std::string& reference : asset.references) {
            const std::string other = BundlesHelper::AssetPathToBundleName(reference);
            if (other != bundle) needs[bundle].insert(other);
        }
    }
    Json manifest = Json::Map();
    for (const auto& [bundle, others] : needs) manifest[bundle] = Json::List(others.begin(), others.end());
    return manifest.Pretty();
}

void WriteBundles(const std::map<std::string, Entries>& bundles, const std::filesystem::path& folder) {
    BundlesStorageIndex index;
    for (const auto& [name, entries] : bundles) {
        const std::string bytes = Bundle::Write(entries);
        WriteIfChanged(folder / name, bytes);
        index.Add(name, BundlesStorageIndex::HashOf(bytes), static_cast<int64_t>(bytes.size()));
    }
    WriteIfChanged(folder / BundlesHelper::StorageIndexFileName, index.GetAsJson());

    // Removes bundles left by an earlier run that now have no assets. Files with other extensions
    // stay.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (file.path().extension() == ".bundle" && !bundles.contains(file.path().filename())) remove(file.path());
    }
}

}  // namespace

PackResult PackContent(const std::filesystem::path& contentFolder, const std::filesystem::path& applicationFolder) {
    Sources sources(contentFolder);
    const auto packer = std::make_shared<Packer>(sources);
    // Loads that go through Resources must reach this packer while it works, so that they are
    // packed and checked as well.
    Resources::SetSource(packer);
    std::vector<PackedAsset> assets = packer->PackAll();
    Resources::SetSource(nullptr);

    PackResult result{sources.Refusals(), sources.Inputs()};
    // The inputs are returned even with refusals, so the caller still knows which files the result
    // depends on.
    if (!result.refusals.empty()) return result;

    Entries builtIn;
    std::map<std::string, Entries> bundles;
    bundles[std::string(BundlesHelper::ManifestBundleName)].emplace(BundlesHelper::ManifestEntryName,
                                                                    ManifestOf(assets));
    for (PackedAsset& asset : assets) {
        if (IsBundled(asset.path)) {
            bundles[BundlesHelper::AssetPathToBundleName(asset.path)].emplace(
                BundlesHelper::AssetPathToFilePath(asset.path, asset.extension), std::move(asset.bytes));
        } else {
            builtIn.emplace(asset.path + asset.extension, std::move(asset.bytes));
        }
    }
    WriteIfChanged(applicationFolder / BuiltInResources::FileName, Bundle::Write(builtIn));
    WriteBundles(bundles, applicationFolder / BundlesHelper::PackagedFolderName);
    return result;
}

}  // namespace Vorlen::Pack
