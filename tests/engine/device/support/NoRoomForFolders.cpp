/*
 * Points the two XDG variables at paths beneath a plain file, where creating a folder fails, and
 * puts the earlier values back at the end.
 */
#include "engine/device/support/NoRoomForFolders.h"

#include <cstdlib>

#include "engine/base/Files.h"

namespace Vorlen::Testing {
namespace {

// Copies the text, as a later setenv may invalidate what getenv returned; nullopt keeps an unset
// variable apart from an empty one.
std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void Restore(const char* name, const std::optional<std::string>& value) {
    value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}

}  // namespace

NoRoomForFolders::NoRoomForFolders() : data(Variable("XDG_DATA_HOME")), config(Variable("XDG_CONFIG_HOME")) {
    const std::filesystem::path plain = home / "plain";
    Files::Replace(plain, "a file, where folders are wanted");
    setenv("XDG_DATA_HOME", (plain / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (plain / "config").c_str(), 1);
}

NoRoomForFolders::~NoRoomForFolders() {
    Restore("XDG_DATA_HOME", data);
    Restore("XDG_CONFIG_HOME", config);
}

}  // namespace Vorlen::Testing
