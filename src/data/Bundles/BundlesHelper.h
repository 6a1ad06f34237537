#pragma once

#include <string>
#include <string_view>

/// How asset paths, bundle files and the entries inside them are named.
namespace Vorlen::inline Data::BundlesHelper {

inline constexpr std::string_view BundlesSrcFolder = "Assets/BundlesSrc";
inline constexpr std::string_view BundlesDstFolder = "Assets/StreamingAssets";
inline constexpr std::string_view StorageIndexFileName = "storage_index.json";

/// The bundle whose one entry gives, for each bundle, the bundles that it refers to.
inline constexpr std::string_view ManifestBundleName = BundlesDstFolder.substr(BundlesDstFolder.rfind('/') + 1);
inline constexpr std::string_view ManifestEntryName = "manifest.json";

/// Holds the packed bundles, inside the application folder.
inline constexpr std::string_view PackagedFolderName = "content";

inline constexpr std::string_view PathProviderAssetPath = "Configs/ConfigPathProvider";

std::string AssetPathToBundleName(std::string_view assetPath);
/// The asset's name inside its bundle.
std::string AssetPathToFilePath(std::string_view assetPath, std::string_view extension);
std::string FilePathToAssetPath(std::string_view filePath);

}  // namespace Vorlen::inline Data::BundlesHelper
