#pragma once

#include <filesystem>

#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// The bundle files of one content build, as the content server publishes them and as the device holds them.
struct BundlesStorageIndex {
    using Hash = std::vector<uint8_t>;

    struct BundleInfo {
        std::string bundleName;
        Hash md5;
        int64_t size = 0;  ///< In bytes.

        void Describe(Fields& fields);
    };

    std::vector<BundleInfo> allBundles;

    /// Damaged text gives an error line and an empty index.
    static BundlesStorageIndex GetFromJson(std::string_view json);
    std::string GetAsJson() const;

    /// Appends an entry in place of any of that name.
    void Add(std::string bundleName, Hash md5, int64_t size);
    void RemoveBundles(const std::vector<std::string>& allBundleNames);

    std::optional<BundleInfo> TryGetBundleInfo(std::string_view bundleName) const;
    bool BundleExists(std::string_view bundleName) const;
    bool BundleExists(std::string_view bundleName, const Hash& hashSum) const;
    std::vector<std::string> GetAllBundleNames() const;
    std::vector<BundleInfo> GetAllBundles() const { return allBundles; }

    /// A missing digest equals none.
    static bool HashesAreEqual(const Hash& h1, const Hash& h2) { return !h1.empty() && h1 == h2; }
    static Hash HashOf(std::string_view content);
    /// No digest, which matches none, when the file is missing, cannot be read or holds more than `maxBytes`; such a
    /// file is set aside.
    static Hash CalculateHashSum(const std::filesystem::path& filePath, uint64_t maxBytes);
    /// Whether both list the same names with the same digests.
    static bool AreSimilar(const BundlesStorageIndex& a, const BundlesStorageIndex& b);

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
