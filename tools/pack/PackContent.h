#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Vorlen::Pack {

struct PackResult {
    /// Each is "file:line: error: cause". When there is any, nothing was written.
    std::vector<std::string> refusals;
    /// The files and folders that the output depends on.
    std::vector<std::filesystem::path> inputs;
};

/// Checks the content folder and packs it into an application folder: the built-in resources, and below it the folder
/// of the bundles with their manifest and index. A file whose bytes stay the same is left untouched.
PackResult PackContent(const std::filesystem::path& contentFolder, const std::filesystem::path& applicationFolder);

}  // namespace Vorlen::Pack
