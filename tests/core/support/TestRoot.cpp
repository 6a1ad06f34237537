#include "core/support/TestRoot.h"

#include <stdexcept>

namespace Vorlen::Testing {

TestRoot::TestRoot() {
    Services::Install(this);
}

TestRoot::~TestRoot() {
    Services::Install(nullptr);
}

void* TestRoot::Require(const void* interface, const char* getter) const {
    const auto found = installed.find(interface);
    if (found == installed.end()) throw std::logic_error(std::string("The test installed nothing for ") + getter);
    return found->second;
}

ISceneController* TestRoot::FindSceneController() {
    return installed.contains(&key<ISceneController>) ? &Get<ISceneController>() : nullptr;
}

const Data::BuildConfig& TestRoot::BuildConfig() {
    if (!buildConfig) throw std::logic_error("The test set no build configuration");
    return *buildConfig;
}

}  // namespace Vorlen::Testing
