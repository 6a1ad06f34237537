/*
 * Creation fixes the file name from the local time and makes the component the current instance;
 * each line is then formatted and appended to that file.
 */
#include "core/Helpers/Logger.h"

#include <fmt/chrono.h>
#include <fstream>

#include "engine/device/Device.h"

namespace Vorlen::inline Core {

VORLEN_COMPONENT(Logger);

namespace {

Handle<Logger> instance;

}  // namespace

Logger* Logger::Instance() {
    return instance.Get();
}

void Logger::OnCreate() {
    const std::tm now = fmt::localtime(static_cast<std::time_t>(Time::Utc()));
    fileName = Device::DataFolder() / fmt::format("{:%Y-%m-%d-%H-%M-%S}.log", now);
    instance = this;
}

void Logger::Append(const std::string& line) {
    // Opened for each line and closed on return, so no line waits in a buffer between calls.
    std::ofstream file(fileName, std::ios::app);
    if (!(file << line << std::endl)) throw std::runtime_error(Format("Can't write to {0}", fileName));
}

}  // namespace Vorlen::inline Core
