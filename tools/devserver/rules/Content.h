#pragma once

#include <filesystem>
#include <unordered_map>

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

    const GameSettings& Settings() const { return Get<GameSettings>(); }
    const LocalServerSettings& ServerSettings() const {
        return At<LocalServerSettings>(LocalServerSettings::AssetPath);
    }

    /// These refuse the request when there is no such record.
    template <class T>
    const T& Get() const {
        return At<T>(PathOf(T::Kind));
    }
    template <class T, ILink L>
    const T& Get(const L& link) const {
        // Each thread's own, which spares an allocation in each of the many lookups of a request.
        thread_local std::string path;
        path.assign(PathOf(L::Kind)).append(link.LinkedObjectId());
        return At<T>(path);
    }

    /// In the order of their ids.
    template <ILink L>
    std::vector<L> All() const {
        std::vector<L> links;
        const std::string& folder = PathOf(L::Kind);
        for (auto text = texts.lower_bound(folder); text != texts.end() && text->first.starts_with(folder); ++text) {
            links.emplace_back(text->first.substr(folder.size()));
        }
        return links;
    }

private:
    template <class T>
    const T& At(std::string_view path) const {
        // Without a copy of the pointer, whose count every thread would be changing.
        const auto record = records.find(path);
        const bool isThere = record != records.end() && record->second && *record->second.type == typeid(T);
        Require(isThere, "there is no record " + std::string(path));
        return *static_cast<const T*>(record->second.value.get());
    }
    /// Where the records of a kind lie, as the content's own record of paths says; the empty path for an unknown kind.
    const std::string& PathOf(std::string_view kind) const;

    void AddRecordsOf(const std::filesystem::path& file);
    AnyAsset LoadAsset(std::string_view path) override;

    /// Finds a record by a path that is not a string, without making one.
    struct PathHash {
        using is_transparent = void;
        size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
    };

    /// Both by asset path. The records are looked up many times in each request.
    std::map<std::string, std::string, std::less<>> texts;
    std::unordered_map<std::string, AnyAsset, PathHash, std::equal_to<>> records;
    /// Once every record that can be read has been.
    bool isComplete = false;
    std::map<std::string, std::string, std::less<>> paths;
};

}  // namespace Vorlen::DevServer
