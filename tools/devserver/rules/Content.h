#pragma once

#include <filesystem>

#include "data/SharedData/Config/ConfigPathProvider.h"
#include "data/SharedData/Config/GameSettings.h"
#include "devserver/rules/Refusal.h"
#include "devserver/settings/LocalServerSettings.h"

namespace Vorlen::DevServer {

/// The records of the packed content, with a blank in place of every picture. Any thread may read them.
class Content final : private ContentReader {
public:
    /// Throws when the packer has not written its files into the folder.
    explicit Content(const std::filesystem::path& applicationFolder);

    const GameSettings& Settings() { return Get<GameSettings>(); }
    const LocalServerSettings& ServerSettings() { return At<LocalServerSettings>(LocalServerSettings::AssetPath); }

    /// These refuse the request when there is no such record.
    template <class T>
    const T& Get() {
        return At<T>(paths->GetPath(T::Kind));
    }
    template <class T, ILink L>
    const T& Get(const L& link) {
        return At<T>(paths->GetPath(L::Kind) + link.LinkedObjectId());
    }

    template <ILink L>
    std::vector<L> All() const {
        std::vector<L> links;
        const std::string folder = paths->GetPath(L::Kind);
        for (const auto& [path, text] : texts) {
            if (path.starts_with(folder)) links.emplace_back(path.substr(folder.size()));
        }
        return links;
    }

private:
    template <class T>
    const T& At(std::string_view path) {
        const auto record = LoadAsset(path).template As<T>();
        Require(record != nullptr, "there is no record " + std::string(path));
        return *record;
    }

    void AddRecordsOf(const std::filesystem::path& file);
    AnyAsset LoadAsset(std::string_view path) override;

    /// Both by asset path.
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, AnyAsset, std::less<>> records;
    /// Once every record that can be read has been.
    bool isComplete = false;
    const ConfigPathProvider* paths = nullptr;
};

}  // namespace Vorlen::DevServer
