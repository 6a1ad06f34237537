/*
 * Makes a uniquely named folder with mkdtemp, which writes the final name into the pattern, and
 * removes it with all its contents.
 */
#include "engine/base/support/TemporaryFolder.h"

#include <cstdlib>

namespace Vorlen::Testing {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "vorlen-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Can't make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // A destructor must not throw, so a failed removal is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace Vorlen::Testing
