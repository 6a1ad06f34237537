#pragma once

#include <filesystem>
#include <map>

#include "engine/base/Json.h"

namespace Vorlen::Pack {

/// One file of the content folder.
struct Source {
    std::filesystem::path file;
    /// "UI/Dialog" for "UI/Dialog.part.yaml".
    std::string path;
    /// "part" for the same; empty for a plain record or template.
    std::string kind;
    Json json;
    bool unreadable = false;

    bool IsIn(std::string_view folder) const;
    bool IsPalette() const { return IsIn("Palette"); }
    /// The path of the localisation sheet that this file adds to, or an empty text.
    std::string Sheet() const;
};

/// Thrown by work that cannot go on because of a fault that has been reported.
struct AlreadyRefused {};

/// The files of the content folder, read and parsed, and what is wrong with them.
class Sources {
public:
    explicit Sources(const std::filesystem::path& folder);

    /// In the order of their names.
    const std::vector<Source>& All() const { return sources; }
    const Source* Find(std::string_view path) const;
    /// Every file and folder that was looked at.
    const std::vector<std::filesystem::path>& Inputs() const { return inputs; }

    /// "file:line".
    std::string Where(uint32_t origin) const;
    /// Notes a fault met while working on `source`; only the first at each place is kept.
    void Refuse(const Source& source, const JsonError& error);
    /// Each is "file:line: error: cause".
    std::vector<std::string> Refusals() const;

private:
    void Read(const std::filesystem::path& folder, const std::filesystem::path& file);

    std::vector<Source> sources;
    std::vector<std::filesystem::path> inputs;
    std::map<std::string, size_t> indexByLowerCasePath;
    std::map<uint32_t, std::string> refusals;
};

}  // namespace Vorlen::Pack
