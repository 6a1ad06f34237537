/*
 * Brings the files in one folder and an index of bundles into agreement by deleting whatever the
 * index does not vouch for. Both `LoadAndValidateLocalStorage`, which goes by the saved index, and
 * `Adopt`, which goes by one handed in, delete unlisted names first and then hash what is left.
 * Only the path is held in memory, so the helpers list the folder afresh and see what the step
 * before them removed.
 */
#include "data/Bundles/BundlesFolder.h"

#include "data/Bundles/BundlesHelper.h"
#include "data/Bundles/BundlesManager.h"
#include "engine/base/Files.h"
#include "engine/device/Device.h"

namespace Vorlen::inline Data {

using BundlesHelper::StorageIndexFileName;

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
/// The server's index, once written out pretty, where each digit of a digest takes a line.
constexpr uint64_t MaxIndexBytes = 16 * BundlesManager::MaxDocumentBytes;

}  // namespace

bool BundlesFolder::IsPlainFileName(std::string_view name) {
    // The parameter is unsigned so that bytes of 0x80 and above, as in UTF-8 names, do not count
    // as negative and fall below the space.
    const auto isUnsafe = [](unsigned char each) { return each == '/' || each == '\\' || each < ' '; };
    return !name.empty() && name != "." && name != ".." && name != StorageIndexFileName &&
           std::ranges::none_of(name, isUnsafe);
}

BundlesFolder::BundlesFolder() : path(Device::DataFolder() / cacheBundlesFolder) {
    Files::MakeFolder(path);
}

bool BundlesFolder::Has(std::string_view fileName) const {
    // With an error code to fill, a path that can't be reached gives false instead of an
    // exception.
    std::error_code unreachable;
    return is_regular_file(PathOf(fileName), unreachable);
}

BundlesStorageIndex BundlesFolder::LoadLocalStorageIndex() const {
    const std::optional<std::string> json = Files::ReadIfSound(PathOf(StorageIndexFileName), MaxIndexBytes);
    return json ? BundlesStorageIndex::GetFromJson(*json) : BundlesStorageIndex();
}

void BundlesFolder::SaveStorageIndex(const BundlesStorageIndex& index) const {
    Files::Replace(PathOf(StorageIndexFileName), std::string(ByteOrderMark) + index.GetAsJson());
}

BundlesStorageIndex BundlesFolder::LoadAndValidateLocalStorage() const {
    BundlesStorageIndex index = LoadLocalStorageIndex();
    // Going on with an empty index would delete every bundle file as unlisted.
    if (index.allBundles.empty()) return index;
    const size_t listed = index.allBundles.size();
    DeleteAllUnknownFiles(index);
    ValidateHashes(index);
    DeleteAllUnknownIndices(index);
    // An index that lost no entry is on the disk already, which may have no room for another copy.
    if (index.allBundles.size() != listed) SaveStorageIndex(index);
    return index;
}

// The saved index may name bundles that have no file yet. If they never arrive, the next
// `LoadAndValidateLocalStorage` drops their entries.
void BundlesFolder::Adopt(const BundlesStorageIndex& index) const {
    DeleteAllUnknownFiles(index);
    ValidateHashes(index);
    SaveStorageIndex(index);
}

std::vector<std::string> BundlesFolder::BundleFileNames() const {
    // The names are gathered before any caller deletes, so no file vanishes from under the
    // directory iterator.
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(path)) {
        const std::string name = file.path().filename();
        if (file.is_regular_file() && name != StorageIndexFileName) names.push_back(name);
    }
    return names;
}

void BundlesFolder::DeleteAllUnknownFiles(const BundlesStorageIndex& index) const {
    for (const std::string& name : BundleFileNames()) {
        if (!index.BundleExists(name)) remove(PathOf(name));
    }
}

void BundlesFolder::ValidateHashes(const BundlesStorageIndex& index) const {
    for (const std::string& name : BundleFileNames()) {
        if (!index.BundleExists(name,
                                BundlesStorageIndex::CalculateHashSum(PathOf(name), BundlesManager::MaxBundleBytes)))
            remove(PathOf(name));
    }
}

void BundlesFolder::DeleteAllUnknownIndices(BundlesStorageIndex& index) const {
    // If the index lists a, b and c and the folder holds a and c, only b is left in `missing` and
    // loses its entry.
    const std::vector<std::string> present = BundleFileNames();
    std::vector<std::string> missing = index.GetAllBundleNames();
    std::erase_if(missing, [&](const std::string& name) { return std::ranges::count(present, name) > 0; });
    index.RemoveBundles(missing);
}

}  // namespace Vorlen::inline Data
