/*
 * Reads the YAML files of a folder into a list of sources and collects the faults found in them,
 * then and later. A source's number is its position counted from one; it is part of the origin of
 * its JSON values, and Where turns an origin back into a file and line. Reading goes on after a
 * fault, so one run can report several.
 */
#include "pack/Sources.h"

#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "pack/Yaml.h"

namespace Vorlen::Pack {

bool Source::IsIn(std::string_view folder) const {
    return path.starts_with(std::string(folder) + "/");
}

// "Configs/L10n/en/Menu" gives "Configs/L10n/en". A file directly in L10n, or more than one folder
// below it, belongs to no sheet.
std::string Source::Sheet() const {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return folder.parent_path().filename() == "L10n" ? folder.generic_string() : "";
}

Sources::Sources(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_directory() || entry.path().extension() == ".yaml") inputs.push_back(entry.path());
    }
    // The iterator does not yield the folder itself.
    inputs.push_back(folder);
    // The order of a directory walk is unspecified. Sorting fixes the numbers of the files and
    // which of two clashing names counts as the first.
    std::ranges::sort(inputs);
    for (const std::filesystem::path& input : inputs) {
        if (!std::filesystem::is_directory(input)) Read(folder, input);
    }
}

void Sources::Read(const std::filesystem::path& folder, const std::filesystem::path& file) {
    std::filesystem::path name = file.lexically_relative(folder).replace_extension();
    const std::string suffix = name.extension().string();
    Source& source = sources.emplace_back(
        Source{file, name.replace_extension().generic_string(), suffix.empty() ? "" : suffix.substr(1)});
    const auto number = static_cast<uint32_t>(sources.size());
    // Set before anything can fail, so that a file that cannot be parsed still has a place, its
    // first line.
    source.json.origin = Place{number, 1}.Origin();
    try {
        const auto [other, isNew] = indexByLowerCasePath.emplace(ToLower(source.path), sources.size() - 1);
        if (!isNew) {
            throw JsonError(Format("the name differs only in case or extension from {0}", sources[other->second].file));
        }
        source.json = ParseYaml(Files::Read(file), number);
        if (!source.json.IsMap()) source.json.Fail("expected named members");
    } catch (const JsonError& error) {
        source.unreadable = true;
        Refuse(source, error);
    }
}

// The index ignores case, so the exact spelling is compared afterwards: "ui/dialog" does not find
// "UI/Dialog".
const Source* Sources::Find(std::string_view path) const {
    const auto found = indexByLowerCasePath.find(ToLower(path));
    if (found == indexByLowerCasePath.end() || sources[found->second].path != path) return nullptr;
    return &sources[found->second];
}

std::string Sources::Where(uint32_t origin) const {
    const Place place = Place::Of(origin);
    return Format("{0}:{1}", sources.at(place.file - 1).file, place.line);
}

// A fault inside a part is placed in the part's file, with the source that used it added. If two
// templates use that part, only the first is named.
void Sources::Refuse(const Source& source, const JsonError& error) {
    const uint32_t origin = error.origin != 0 ? error.origin : source.json.origin;
    const bool elsewhere = Place::Of(origin).file != Place::Of(source.json.origin).file;
    refusals.emplace(origin, Format("{0}: error: {1}{2}", Where(origin), error.what(),
                                    elsewhere ? Format(" (as used by {0})", source.path) : ""));
}

std::vector<std::string> Sources::Refusals() const {
    std::vector<std::string> lines;
    for (const auto& [origin, line] : refusals) lines.push_back(line);
    return lines;
}

}  // namespace Vorlen::Pack
