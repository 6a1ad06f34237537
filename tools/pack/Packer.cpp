/*
 * Packs each source by loading it as the game would, and so finds its faults on the way. Load is
 * the centre: it returns what is already loaded, or calls Pack, whose readers report assets, links
 * and text keys to a Checker, which calls Load again for what the source includes. Sheets are
 * packed first because text keys are looked up in them, and link targets are tested last. Faults
 * are noted in Sources, and AlreadyRefused carries the failure on to whatever depended on the
 * faulty asset.
 */
#include "pack/Packer.h"

#include "data/Bundles/BundlesHelper.h"
#include "data/L10n/L10nSheet.h"
#include "data/SharedData/Config/ConfigPathProvider.h"
#include "engine/base/Serialisation.h"
#include "engine/scene/Bundle.h"
#include "pack/AssetKind.h"
#include "pack/LinkTargets.h"
#include "pack/picture/Icon.h"

namespace Vorlen::Pack {

namespace {

// The closing slash matters: IsBundled compares prefixes, and without it a folder such as
// "AudioTest" would match too.
constexpr std::string_view BundledFolders[] = {"Audio/", "Configs/", "Locations/", "Templates/"};

std::string EntryOf(std::string_view type, Json content) {
    Json entry;
    entry["asset"] = type;
    entry["content"] = std::move(content);
    return entry.Compact();
}

}  // namespace

bool IsBundled(std::string_view path) {
    return std::ranges::any_of(BundledFolders, [path](auto folder) { return path.starts_with(folder); });
}

/// Follows what one source refers to while it is read.
class Packer::Checker final : public ContentReader {
public:
    Checker(Packer& packer, const Source& source, PackedAsset& result)
        : packer(packer), source(source), result(result) {}

    // Loads the included asset at once, packing it first if need be, and notes it as a reference
    // when both sides matter to the manifest.
    AnyAsset LoadAsset(std::string_view path) override {
        if (IsBundled(path)) {
            // A generated asset keeps nothing of what it was made from.
            if (!IsBundled(source.path) && source.kind.empty()) {
                throw JsonError(Format("'{0}' is downloaded, so built-in content can reach it only by a link", path));
            }
            if (source.kind.empty()) result.references.emplace(path);
        }
        return packer.Load(path);
    }

    // Checks at once only that the target exists, without loading it, since links may form
    // circles. Its sort is left to CheckLinkTargets.
    void OnLink(std::string_view kind, const Json& id) override {
        if (!LinkHelper::HasValue(id.AsText())) return;
        const auto provider = packer.Load(BundlesHelper::PathProviderAssetPath).As<ConfigPathProvider>();
        // The id is appended to the folder that the provider gives for this kind; without a
        // provider the id stands as the whole path.
        const std::string path = (provider ? provider->GetPath(kind) : "") + id.AsText();
        if (!IsBundled(path) || !(packer.FindAsset(path) || packer.sheets.contains(path))) {
            Refuse(id, Format("the link leads to nothing: there is no '{0}'", path));
        } else {
            // The id is copied for its origin, which the later refusal needs. The pointer to the
            // source stays good because Sources adds no files after its constructor.
            packer.links.push_back({&source, std::string(kind), id, path});
        }
    }

    // Drops the leading "#" and accepts the key if at least one sheet has it, so a text missing
    // from only some sheets is not reported. A name with "{" is completed later and cannot be
    // looked up here.
    void OnTextKey(const Json& key) override {
        const std::string name = key.AsText().substr(1);
        const bool isPattern = name.find('{') != std::string::npos;
        if (isPattern || std::ranges::any_of(packer.sheets, [&](auto& sheet) { return sheet.second.Find(name); }))
            return;
        Refuse(key, Format("the key '#{0}' has no text", name));
    }

private:
    void Refuse(const Json& value, const std::string& cause) {
        packer.sources.Refuse(source, JsonError(cause, value.origin));
    }

    Packer& packer;
    const Source& source;
    PackedAsset& result;
};

// Hands over the list by moving it, so it is meant to be called once for a packer.
std::vector<PackedAsset> Packer::PackAll() {
    PackSheets();
    for (const Source& source : sources.All()) {
        try {
            Load(source.path);
        } catch (const AlreadyRefused&) {
            // The other files are still worth checking.
        }
    }
    CheckLinkTargets();
    return std::move(packed);
}

void Packer::CheckLinkTargets() {
    // Links may go round in circles, so their targets are looked at only once everything has been read.
    for (const PendingLink& link : links) {
        const auto target = loaded.find(link.path);
        // A target that failed to load has its own refusal already, so the link to it adds none.
        if (target == loaded.end() || !target->second.asset) continue;
        if (const std::string_view wanted = WantedByLink(link.kind, target->second.asset); !wanted.empty()) {
            sources.Refuse(
                *link.source,
                JsonError(Format("the link leads to '{0}', which is not {1}", link.path, wanted), link.id.origin));
        }
    }
}

// Gathers the files of one sheet into a single dictionary, then packs and registers it as loaded,
// so Load finds a sheet although FindAsset leaves its files out.
void Packer::PackSheets() {
    for (const Source& source : sources.All()) {
        if (const std::string sheet = source.Sheet(); !sheet.empty()) sheets[sheet].Add(source, sources);
    }
    for (const auto& [path, texts] : sheets) {
        L10nSheet sheet;
        for (const auto& [name, text] : texts.All()) {
            // Keys get their "#" back, as OnTextKey takes it off. A value that is not text is
            // stored as its compact JSON.
            sheet.l10nEntries.push_back({"#" + name, text.IsText() ? text.AsText() : text.Compact()});
        }
        packed.push_back({path, std::string(Bundle::RecordExtension), EntryOf("L10nSheet", ToJson(sheet))});
        // Must follow the line above, which still reads the sheet before it is moved away.
        loaded.emplace(path, Loaded{std::make_shared<const L10nSheet>(std::move(sheet))});
    }
}

// Parts, palettes and the files of sheets are only ingredients of other assets, so they are not
// found here.
const Source* Packer::FindAsset(std::string_view path) const {
    const Source* source = sources.Find(path);
    return source && source->kind != "part" && !source->IsPalette() && source->Sheet().empty() ? source : nullptr;
}

// An entry in `loaded` is in progress, done or, with an empty asset, refused. If A includes B and
// B includes A, the second call for A throws, B is refused for it, and A then fails by
// AlreadyRefused without a line of its own.
AnyAsset Packer::Load(std::string_view path) {
    if (const auto found = loaded.find(path); found != loaded.end()) {
        if (found->second.inProgress) throw JsonError(Format("'{0}' includes itself", path));
        if (!found->second.asset) throw AlreadyRefused();
        return found->second.asset;
    }

    const Source* source = FindAsset(path);
    // A path without a source may still be an icon that can be painted. If not, the result is
    // empty and nothing is thrown or remembered.
    if (!source) {
        const std::optional<Texture> icon = PaintIcon(path);
        if (!icon) return {};
        packed.push_back({std::string(path), ".png", icon->ToPng()});
        return loaded.emplace(path, Loaded{FindAssetFormat(".png")(path, packed.back().bytes)}).first->second.asset;
    }

    // The entry goes in before packing so that a circle is noticed. The reference survives the
    // nested loads, since a std::map does not move its elements.
    Loaded& state = loaded.emplace(path, Loaded{.inProgress = true}).first->second;
    try {
        state.asset = Pack(*source);
    } catch (const JsonError& error) {
        sources.Refuse(*source, error);
    } catch (const std::exception& error) {
        // Such an error knows no line, so Refuse falls back on the place of the source itself.
        sources.Refuse(*source, JsonError(error.what()));
    } catch (const AlreadyRefused&) {
    }
    state.inProgress = false;
    if (!state.asset) throw AlreadyRefused();
    return state.asset;
}

AnyAsset Packer::Pack(const Source& source) {
    PackedAsset result{source.path};
    Checker checker(*this, source, result);
    AnyAsset asset;
    if (source.kind.empty()) {
        asset = PackJson(source, checker, result);
    } else {
        const AssetKind* kind = FindAssetKind(source.kind);
        const AssetDecoder decode = kind ? FindAssetFormat(kind->extension) : nullptr;
        if (!decode) throw JsonError(Format("unknown kind of file '.{0}.yaml'", source.kind));
        result.extension = kind->extension;
        result.bytes = kind->make(expander.ExpandRecord(source), checker);
        // Decodes the very bytes that will be shipped, so the check covers the making of them too.
        asset = decode(source.path, result.bytes);
    }
    if (!asset) throw JsonError("the game cannot read it");
    // Reached only with a readable asset. What it includes was pushed earlier, during the nested
    // loads.
    packed.push_back(std::move(result));
    return asset;
}

// A source with an `asset` member is a record of that type; without one it is a template.
AnyAsset Packer::PackJson(const Source& source, Checker& checker, PackedAsset& result) {
    const Json* named = source.json.Find("asset");
    const std::string type = named ? named->AsText() : "Template";
    const AssetReader read = FindAssetType(type);
    if (!read) named->Fail(Format("unknown asset type '{0}'", type));

    Json content = named ? expander.ExpandRecord(source) : expander.ExpandTemplate(source);
    // The type is written beside the content by EntryOf, so it is taken out here. `content` is a
    // copy, which leaves the expander's own result whole.
    std::erase_if(content.AsMap(), [](const Json::Member& member) { return member.first == "asset"; });
    const AnyAsset asset = read(content, checker);

    const bool isScene = source.IsIn("Scenes") || source.IsIn("Locations");
    result.extension = named ? Bundle::RecordExtension : isScene ? Bundle::SceneExtension : Bundle::TemplateExtension;
    // Moves the content away, so the reader above has to be done with it.
    result.bytes = EntryOf(type, std::move(content));
    return asset;
}

}  // namespace Vorlen::Pack
