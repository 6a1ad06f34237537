#pragma once

#include <filesystem>

#include "engine/scene/Component.h"

namespace Vorlen::inline Core {

/// Appends lines to a file in the data folder, named after the time at which the component was created.
class Logger final : public Component {
public:
    /// The one created last; null once it is destroyed.
    static Logger* Instance();

    /// Throws when the file can't be written.
    void Log(std::string_view line, const auto&... arguments) { Append(Format(line, arguments...)); }

private:
    void OnCreate() override;
    void Append(const std::string& line);

    std::filesystem::path fileName;
};

}  // namespace Vorlen::inline Core
