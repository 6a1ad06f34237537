#pragma once

#include <filesystem>

#include "data/SharedData/Bundles/BundlesStorageIndex.h"

namespace Vorlen::inline Data {

/// The folder of the device's bundle files and of its own index of them. Only files directly in it count.
class BundlesFolder {
public:
    static constexpr std::string_view cacheBundlesFolder = "Bundles";

    /// Whether a name from outside may name a file here: it leads nowhere else, and is not the index's own.
    static bool IsPlainFileName(std::string_view name);

    /// Makes the folder, inside the persistent data folder, when it is missing. A file in its place is set aside, as a
    /// damaged file is, so that the content can come again.
    BundlesFolder();

    std::filesystem::path PathOf(std::string_view fileName) const { return path / fileName; }
    bool Has(std::string_view fileName) const;

    /// An empty index when the file is missing, unreadable or damaged. An unreadable one is set aside.
    BundlesStorageIndex LoadLocalStorageIndex() const;
    void SaveStorageIndex(const BundlesStorageIndex& index) const;

    /// Leaves just the files that the device's index lists with their digests, and just the entries that have a file.
    /// When the index is missing, damaged or empty it leaves every file, for the server's index to judge.
    BundlesStorageIndex LoadAndValidateLocalStorage() const;
    /// Leaves just the files that match `index`, and makes it the device's own.
    void Adopt(const BundlesStorageIndex& index) const;

private:
    std::vector<std::string> BundleFileNames() const;
    void DeleteAllUnknownFiles(const BundlesStorageIndex& index) const;
    void ValidateHashes(const BundlesStorageIndex& index) const;
    void DeleteAllUnknownIndices(BundlesStorageIndex& index) const;

    std::filesystem::path path;
};

}  // namespace Vorlen::inline Data
