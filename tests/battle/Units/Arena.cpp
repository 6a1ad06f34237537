/*
 * Builds throwaway units, templates and groups from YAML text and places them in a test battle.
 * Descriptions go through `FromYaml` into `Define`, which adds them to the test content under a
 * made-up id; units, skills, perks and groups are then known by links to those ids. `Spawn` is
 * where placing ends up: it starts the battle if there is none and hands back the newest unit in
 * the tracker's list.
 */
#include "battle/Units/Arena.h"

#include "pack/Yaml.h"

namespace Vorlen::Testing {

using Battle::UnitShell;

namespace {

Json FromYaml(const std::string& fields) {
    return Pack::ParseYaml("{" + fields + "}", 1);
}

}  // namespace

std::string Arena::Aimed(const std::string& skill, const std::string& others) {
    // This is a plain text search, so a range named anywhere in `others` replaces the default one.
    const bool hasRange = others.find("DistanceInRange") != std::string::npos;
    return skill + ", RulesProcessor: {}, FilterByFaction: {allowEnemies: true}, " +
           (hasRange ? "" : "DistanceInRange: {}, ") + others;
}

void Arena::Define(const std::string& path, std::string_view type, const std::string& fields) {
    content.Add(path, type, FromYaml(fields).Compact());
}

SceneObject& Arena::DefineTemplate(const std::string& path, const std::string& components) {
    Define(path, "Template", "components: {" + components + "}");
    return *content.GetAsset<SceneObject>(path);
}

LinkToUnit Arena::MakeUnit(const Spec& spec) {
    const auto entries = [this](std::string_view kind, const std::vector<std::string>& templates) {
        std::string list;
        for (const std::string& components : templates) {
            const std::string id = NewId();
            DefineTemplate(content.GetPath(kind) + id, components);
            list += Format("[{0}, 0, 99], ", id);
        }
        return list;
    };
    const std::string skills = entries(LinkToSkill::Kind, spec.skills);
    const std::string perks = entries(LinkToPerk::Kind, spec.perks);
    // An empty spec gives `{skills: [], perks: [], }`, and YAML's flow style allows the trailing
    // commas left here and by `entries`.
    Json unit = FromYaml(Format("skills: [{0}], perks: [{1}], {2}", skills, perks, spec.unit));
    if (!unit.Find("damage")) unit["damage"] = int64_t{100};

    const std::string id = NewId();
    DefineUnit(id, unit.Compact());
    return LinkToUnit(id);
}

LinkToUnitGroup Arena::GroupOf(const Battle::UnitList& units) {
    std::string ids;
    for (const UnitShell* unit : units) ids += unit->Config().link.ToString() + ", ";
    const std::string id = NewId();
    Define(content.GetPath(LinkToUnitGroup::Kind) + id, "UnitGroup", "units: [" + ids + "]");
    return LinkToUnitGroup(id);
}

FortBuildingData& Arena::Build(Factions side, int x, int z, const Spec& spec) {
    return AddBuilding(side, MakeUnit(spec).ToString(), Cell(x, z), spec.yaw);
}

UnitShell& Arena::Spawn(Factions side, const LinkToUnit& link, Vector3Int cell, int yaw) {
    if (!battle) Start();
    Tracker().SpawnUnitWithState(side, UnitState(link, 0, 0), cell.ToVector3(), Rotation::Yaw(yaw), false);
    return *Tracker().Units().back();
}

void Arena::Respawn(UnitShell& unit, int x, int z, int yaw) {
    // The same link has to yield the same object. A failure ends just this helper, not the test
    // that called it.
    ASSERT_EQ(&Spawn(unit.Faction(), unit.Config().link, Cell(x, z), yaw), &unit);
}

void Arena::Kill(UnitShell& unit) {
    unit.ScheduleDeath(DeathCause::NoHp);
    Tick();
}

void Arena::ClearField() {
    // All are scheduled before the one tick, so they fall together.
    for (UnitShell* unit : Tracker().Units()) unit->ScheduleDeath(DeathCause::NoHp);
    Tick();
}

}  // namespace Vorlen::Testing
