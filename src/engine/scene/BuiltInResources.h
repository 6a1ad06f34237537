#pragma once

#include "engine/scene/Bundle.h"

namespace Vorlen::inline Engine {

/// The folder that the application is installed in: the one above the program's own `bin`.
std::filesystem::path ApplicationFolder();

/// The assets of the one bundle that ships with the program, kept once they are read.
class BuiltInResources final : public IAssetSource {
public:
    static constexpr std::string_view FileName = "resources.bundle";

    /// The application's own bundle. Throws when it is missing or damaged.
    static std::shared_ptr<BuiltInResources> OfApplication();
    /// Makes that the source of `Resources`.
    static void Install();

    explicit BuiltInResources(const std::filesystem::path& file) : bundle(file) {}

    /// A damaged asset gives an error line and nothing.
    AnyAsset Load(std::string_view path) override;

private:
    Bundle bundle;
    std::map<std::string, AnyAsset, std::less<>> loaded;
};

}  // namespace Vorlen::inline Engine
