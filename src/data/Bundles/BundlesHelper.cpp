/*
 * Converts between asset paths, bundle file names and entry names by string work alone, without
 * looking at the disk. Many assets can share one bundle name through the folder table, while the
 * other two functions add and strip the source folder and the extension.
 */
#include "data/Bundles/BundlesHelper.h"

#include "engine/base/Strings.h"

namespace Vorlen::inline Data::BundlesHelper {

namespace {

/// Each of these folders, with everything below it, is one bundle. Any other asset is a bundle of its own.
constexpr std::string_view stopFolders[] = {
    "Audio",
    "Configs/BattleDecisionMakerConfigs",
    "Configs/Battlefields",
    "Configs/BuildingUpgrades",
    "Configs/Campaigns",
    "Configs/Cards",
    "Configs/CardGenerators",
    "Configs/CardGroups",
    "Configs/Challenges",
    "Configs/Currencies",
    "Configs/CurrencyGroups",
    "Configs/EnemyAISetups",
    "Configs/FortSaves",
    "Configs/GameSettings",
    "Configs/LootBoxes",
    "Configs/ProfileStates",
    "Configs/ProvinceBonuses",
    "Configs/Quests",
    "Configs/Races",
    "Configs/ShopLots",
    "Configs/SquadPerks",
    "Configs/SquadSkills",
    "Configs/UnitFamilies",
    "Configs/UnitGroups",
    "Configs/UnitLevels",
    "Configs/Units/Blueskins",
    "Configs/Units/Humanity",
    "Configs/Units/Imperium",
    "Configs/Units/Obstacles",
    "Configs/Units/Orcs/Buildings",
    "Configs/Units/Orcs/Units",
    "Configs/Units/Grusk",
    "Configs/Units/Test",
    "Configs/Units/Zorvid",
    "Configs/Enums",
    "Templates/Units/Blueskins",
    "Templates/Units/DeadBodiesRagdolls",
    "Templates/Units/fort_buildings",
    "Templates/Units/Humanity",
    "Templates/Units/Imperium",
    "Templates/Units/MetaViews",
    "Templates/Units/Orcs/Buildings",
    "Templates/Units/Orcs/Units",
    "Templates/Units/Grusk",
    "Templates/Units/Zorvid",
    "Templates/Skills",
    "Templates/Perks",
    "Templates/VFX",
};

}  // namespace

// No folder in the table begins with another, so at most one matches.
// `Configs/Units/Orcs/Units/Grunt` gives `configs-units-orcs-units.bundle`;
// `Configs/ConfigPathProvider` matches none and gives `configs-configpathprovider.bundle`.
std::string AssetPathToBundleName(std::string_view assetPath) {
    const std::string path = ReplaceAll(assetPath, "\\", "/");
    const auto folder = std::ranges::find_if(stopFolders, [&](auto each) { return path.starts_with(each); });
    return ToLower(ReplaceAll(folder != std::end(stopFolders) ? *folder : path, "/", "-")) + ".bundle";
}

// The extension is joined as given, so it has to bring its own dot: `Configs/Cards/A` with `.json`
// becomes `Assets/BundlesSrc/Configs/Cards/A.json`. A path that already starts with the source
// folder does not get it twice.
std::string AssetPathToFilePath(std::string_view assetPath, std::string_view extension) {
    std::string filePath = assetPath.starts_with(BundlesSrcFolder) ? "" : std::string(BundlesSrcFolder) + "/";
    return filePath.append(assetPath).append(extension);
}

std::string FilePathToAssetPath(std::string_view filePath) {
    if (filePath.starts_with(BundlesSrcFolder)) {
        // The extra 1 takes the slash after the folder; the minimum covers a path that is the
        // folder's name and nothing more.
        filePath.remove_prefix(std::min(BundlesSrcFolder.size() + 1, filePath.size()));
    }
    // Without a dot `rfind` gives `npos`, which is above 0, and `substr` then keeps the whole
    // path. Only the last extension goes: `a.b.json` becomes `a.b`.
    const size_t dot = filePath.rfind('.');
    return std::string(dot > 0 ? filePath.substr(0, dot) : filePath);
}

}  // namespace Vorlen::inline Data::BundlesHelper
