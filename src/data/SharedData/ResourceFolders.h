/*
 * Names places where resources are found, as constants shared by all includers.
 */
#pragma once

#include <string_view>

namespace Vorlen::inline Data {

namespace ResourceFolders {

// Ends in a slash, as does the next, so a file name can be appended directly.
inline constexpr std::string_view L10n = "L10n/";
inline constexpr std::string_view Enums = "Assets/BundlesSrc/Configs/Enums/";
inline constexpr std::string_view CurrentBuildConfig = "CurrentBuild";

}  // namespace ResourceFolders

}  // namespace Vorlen::inline Data
