/*
 * Writes bundles as ZIP archives in memory and turns their entries back into assets. A Bundle
 * first indexes its entries by path without extension. ReadAsset then looks up the path, reads the
 * entry within a size limit and hands the bytes to the decoder registered for the extension, or
 * else parses them as JSON for the reader of the named asset type. References go through the
 * source that the caller gives, which may lead back into the same bundle; the stack of names being
 * read catches such circles.
 */
#include "engine/scene/Bundle.h"

#include <zip.h>

#include "engine/base/Format.h"

namespace Vorlen::inline Engine {

namespace {

// A DOS date holds the day in the low five bits, the month above it and the years since 1980 above
// that: month 1 and day 1 make 33.
constexpr zip_uint16_t FirstOfJanuary1980 = 1 << 5 | 1;
constexpr zip_uint32_t FastestCompression = 1;

struct AssetFormat {
    AssetDecoder decoder;
    DecodedSize decodedSize;
};

std::map<std::string_view, AssetFormat>& Formats() {
    static std::map<std::string_view, AssetFormat> formats;
    return formats;
}

const AssetFormat* FindFormat(std::string_view extension) {
    const auto found = Formats().find(extension);
    return found != Formats().end() ? &found->second : nullptr;
}

std::string_view ExtensionOf(std::string_view name) {
    // The dot is kept, so "a/b.png" gives ".png". Without a dot, rfind gives npos, which min turns
    // into the size, and the result is empty.
    return name.substr(std::min(name.rfind('.'), name.size()));
}

bool HoldsJson(std::string_view name) {
    const std::string_view extension = ExtensionOf(name);
    return extension == Bundle::RecordExtension || extension == Bundle::TemplateExtension ||
           extension == Bundle::SceneExtension;
}

void Require(bool succeeded, zip_t* archive) {
    // The text must be fetched while the archive still exists; with no archive there is only the
    // general message.
    if (!succeeded) throw std::runtime_error(archive ? zip_strerror(archive) : "cannot make an archive");
}

/// Reads up to the end, where the checksum is tested, and so trusts no size that the archive states. Nothing when the
/// stream fails; throws when it goes on past `maxBytes`.
template <class Stream>
std::optional<std::string> ReadToEnd(Stream* stream, zip_int64_t (*read)(Stream*, void*, zip_uint64_t),
                                     size_t maxBytes) {
    std::string bytes;
    std::array<char, 65536> chunk;
    while (const zip_int64_t count = read(stream, chunk.data(), chunk.size())) {
        if (count < 0) return std::nullopt;
        // Subtracting avoids an overflow, and can't wrap because the bytes held never exceed the
        // limit. With a limit of 100 and 90 held, a chunk of 10 passes and one of 11 throws.
        if (static_cast<size_t>(count) > maxBytes - bytes.size()) {
            throw std::runtime_error(Format("it inflates to more than {0} bytes", maxBytes));
        }
        bytes.append(chunk.data(), static_cast<size_t>(count));
    }
    return bytes;
}

class ReferenceReader final : public ContentReader {
public:
    // Keeps a view and a reference, so it must not outlive the path and the source. Decode makes
    // one for the length of a single read.
    ReferenceReader(std::string_view ownPath, IAssetSource& source) : ownPath(ownPath), source(source) {}

    // "ui/icons/star" gives "star". Without a slash, npos + 1 wraps to 0 and the whole path is the
    // name.
    std::string_view AssetName() const override { return ownPath.substr(ownPath.rfind('/') + 1); }
    AnyAsset LoadAsset(std::string_view path) override { return source.Load(path); }

private:
    std::string_view ownPath;
    IAssetSource& source;
};

AnyAsset Decode(std::string_view path, std::string_view name, const std::string& bytes, IAssetSource& others) {
    // A registered format goes first; any other extension is taken to hold JSON.
    if (const AssetFormat* format = FindFormat(ExtensionOf(name))) return format->decoder(path, bytes);
    Json entry = Json::Parse(bytes);
    const std::string type = entry["asset"].AsText();
    const AssetReader reader = FindAssetType(type);
    if (!reader) throw JsonError(Format("unknown asset type '{0}'", type));
    ReferenceReader references(path, others);
    return reader(entry["content"], references);
}

}  // namespace

std::string Bundle::Write(const std::map<std::string, std::string>& entries) {
    // The library writes nothing at all for an archive without entries, which is just its closing record.
    if (entries.empty()) return std::string("PK\5\6").append(18, '\0');

    const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    std::unique_ptr<zip_t, void (*)(zip_t*)> archive(zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
    Require(archive != nullptr, nullptr);
    // The archive takes over the source that it was opened from. This second reference lets the
    // memory outlive zip_close, so that the result can be read back below.
    zip_source_keep(memory.get());

    for (const auto& [name, bytes] : entries) {
        // The bytes are not copied here but read during zip_close, so the entries must stay
        // unchanged until then.
        zip_source_t* source = zip_source_buffer(archive.get(), bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8);
        Require(index >= 0, archive.get());
        // A fixed date, together with the sorted order of the map, keeps the output the same for
        // the same entries.
        zip_file_set_dostime(archive.get(), index, 0, FirstOfJanuary1980, 0);
        // Sounds and pictures shrink little, and take long over it.
        zip_set_file_compression(archive.get(), index, HoldsJson(name) ? ZIP_CM_DEFLATE : ZIP_CM_STORE,
                                 FastestCompression);
    }
    Require(zip_close(archive.get()) == 0, archive.get());
    // A successful zip_close has freed the archive, so the pointer must let go of it. After a
    // failure it still owns the archive and discards it.
    archive.release();

    // The source has to be opened again before the finished archive can be read from its start.
    Require(zip_source_open(memory.get()) == 0, nullptr);
    return ReadToEnd(memory.get(), zip_source_read, SIZE_MAX).value();
}

Bundle::Bundle(const std::filesystem::path& file) : archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr)) {
    if (!archive) throw std::runtime_error(Format("{0} cannot be opened as a bundle", file));
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        const char* entry = zip_get_name(archive, index, 0);
        const std::string_view name = entry ? entry : "";
        // When two entries differ only in extension, the first in the archive keeps the path, as
        // emplace doesn't replace.
        namesByPath.emplace(name.substr(0, name.rfind('.')), name);
    }
}

Bundle::~Bundle() {
    zip_discard(archive);
}

std::vector<std::string> Bundle::EntryNames() const {
    std::vector<std::string> names;
    for (const auto& [path, name] : namesByPath) names.push_back(name);
    return names;
}

std::string Bundle::ReadEntry(const std::string& name) const {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(zip_fopen(archive, name.c_str(), 0), zip_fclose);
    Require(entry != nullptr, archive);
    // Plain ".json" entries share the lower bound, though HoldsJson doesn't count them among the
    // asset extensions.
    const bool isJson = HoldsJson(name) || name.ends_with(".json");
    // The error text belongs to the open entry, so a failed read comes back as nullopt and is
    // reported while the entry is still open.
    std::optional<std::string> bytes = ReadToEnd(entry.get(), zip_fread, isJson ? MaxJsonEntryBytes : MaxEntryBytes);
    if (!bytes) throw std::runtime_error(zip_file_strerror(entry.get()));
    return std::move(*bytes);
}

AnyAsset Bundle::ReadAsset(std::string_view path, IAssetSource& others) const {
    const auto found = namesByPath.find(path);
    if (found == namesByPath.end()) return {};
    const std::string& name = found->second;
    // If A refers to B and B back to A, the second request for A finds it still on the stack and
    // stops the recursion.
    if (std::ranges::count(beingRead, name) > 0) throw std::runtime_error(Format("{0} refers to itself", name));

    beingRead.push_back(name);
    try {
        const std::string bytes = ReadEntry(name);
        if (const AssetFormat* format = FindFormat(ExtensionOf(name))) {
            const size_t size = format->decodedSize ? format->decodedSize(bytes) : bytes.size();
            // The total is kept at or below the limit, so the subtraction can't wrap. The size is
            // charged before decoding, and reading the same entry again adds to it again.
            if (size > MaxDecodedBytes - decodedBytes) {
                throw std::runtime_error(
                    Format("the bundle's pictures and sounds decode to more than {0} bytes", MaxDecodedBytes));
            }
            decodedBytes += size;
        }
        AnyAsset asset = Decode(path, name, bytes, others);
        beingRead.pop_back();
        return asset;
    } catch (const std::exception& error) {
        // The name must leave the stack on failure too, or a later read of this entry would be
        // reported as referring to itself.
        beingRead.pop_back();
        throw std::runtime_error(Format("{0}: {1}", name, error.what()));
    }
}

// Extensions include the dot, as ExtensionOf returns them. A second registration changes nothing
// and gives false.
bool RegisterAssetFormat(std::string_view extension, AssetDecoder decoder, DecodedSize decodedSize) {
    return Formats().emplace(extension, AssetFormat{decoder, decodedSize}).second;
}

AssetDecoder FindAssetFormat(std::string_view extension) {
    const AssetFormat* format = FindFormat(extension);
    return format ? format->decoder : nullptr;
}

}  // namespace Vorlen::inline Engine
