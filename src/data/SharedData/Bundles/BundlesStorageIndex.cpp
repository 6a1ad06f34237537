/*
 * Keeps a list of bundle names with their MD5 digests and sizes, turns it into JSON and back, and
 * tells whether a bundle is present by name alone or by name and digest. Lookups are linear scans
 * for the exact name. Digests are held as raw bytes rather than hex text, and an empty one stands
 * for an unknown digest, which HashesAreEqual never matches.
 */
#include "data/SharedData/Bundles/BundlesStorageIndex.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Serialisation.h"

namespace Vorlen::inline Data {

BundlesStorageIndex BundlesStorageIndex::GetFromJson(std::string_view json) {
    return ParseJson<BundlesStorageIndex>(json).value_or(BundlesStorageIndex());
}

std::string BundlesStorageIndex::GetAsJson() const {
    return ToJson(*this).Pretty();
}

void BundlesStorageIndex::Add(std::string bundleName, Hash md5, int64_t size) {
    // Removing first keeps names unique, which the lookups rely on because they stop at the first
    // match. The name is copied into the temporary list, so it is still whole when it is moved
    // below.
    RemoveBundles({bundleName});
    allBundles.push_back({std::move(bundleName), std::move(md5), size});
}

void BundlesStorageIndex::RemoveBundles(const std::vector<std::string>& allBundleNames) {
    std::erase_if(allBundles,
                  [&](const BundleInfo& bundle) { return std::ranges::count(allBundleNames, bundle.bundleName) > 0; });
}

std::optional<BundlesStorageIndex::BundleInfo> BundlesStorageIndex::TryGetBundleInfo(
    std::string_view bundleName) const {
    const auto found = std::ranges::find(allBundles, bundleName, &BundleInfo::bundleName);
    // Returns a copy, so the result stays valid when the list changes later.
    return found != allBundles.end() ? std::optional(*found) : std::nullopt;
}

bool BundlesStorageIndex::BundleExists(std::string_view bundleName) const {
    return TryGetBundleInfo(bundleName).has_value();
}

bool BundlesStorageIndex::BundleExists(std::string_view bundleName, const Hash& hashSum) const {
    const auto bundle = TryGetBundleInfo(bundleName);
    return bundle && HashesAreEqual(bundle->md5, hashSum);
}

std::vector<std::string> BundlesStorageIndex::GetAllBundleNames() const {
    std::vector<std::string> names;
    for (const BundleInfo& bundle : allBundles) names.push_back(bundle.bundleName);
    return names;
}

BundlesStorageIndex::Hash BundlesStorageIndex::CalculateHashSum(const std::filesystem::path& filePath,
                                                                uint64_t maxBytes) {
    const std::optional<std::string> content = Files::ReadIfSound(filePath, maxBytes);
    return content ? HashOf(*content) : Hash();
}

BundlesStorageIndex::Hash BundlesStorageIndex::HashOf(std::string_view content) {
    const std::string digits = Digest::Md5(content);
    // Two hex digits make one byte, so the 32 digits of an MD5 give 16 bytes; "7f" becomes 127.
    // For the last byte the end pointer refers to the string's terminator, which std::string
    // allows.
    Hash bytes(digits.size() / 2);
    for (size_t index = 0; index < bytes.size(); ++index) {
        std::from_chars(&digits[2 * index], &digits[2 * index + 2], bytes[index], 16);
    }
    return bytes;
}

// Equal counts and a match in b for each entry of a are enough as long as names are unique in both
// lists. Order and size play no part. An entry without a digest makes the result false, even when
// a list is compared with itself, while two empty lists are similar.
bool BundlesStorageIndex::AreSimilar(const BundlesStorageIndex& a, const BundlesStorageIndex& b) {
    return a.allBundles.size() == b.allBundles.size() &&
           std::ranges::all_of(a.allBundles,
                               [&](const BundleInfo& bundle) { return b.BundleExists(bundle.bundleName, bundle.md5); });
}

void BundlesStorageIndex::BundleInfo::Describe(Fields& fields) {
    fields.Add("bundleName", bundleName);
    fields.Add("md5", md5);
    fields.Add("size", size);
}

void BundlesStorageIndex::Describe(Fields& fields) {
    fields.Add("allBundles", allBundles);
}

}  // namespace Vorlen::inline Data
