/*
 * Builds start data for whole battles on the game's content, the same for the same seed and
 * content. Duel sets up two armies in the open, and AttackOn reshapes a duel into an assault on a
 * fort. VariedBattle draws armies, fort, AI and battlefield from one Dice and picks the kind of
 * battle by the seed. Since all draws share one generator, adding, removing or moving one changes
 * what the later ones give.
 */
#include "battle/support/SampleBattles.h"

#include <random>

#include "battle/support/LooseContent.h"
#include "data/SharedData/Config/Card.h"
#include "data/SharedData/Config/Unit.h"

namespace Vorlen::Testing {

namespace {

using enum BattleObjectives;
using Ids = std::vector<std::string>;

Ids UnitsOfKind(LooseContent& content, UnitTypeGroup kind) {
    Ids ids = content.Ids(LinkToUnit::Kind);
    // A unit's kind is only in its record, so this loads every unit. The ids stay sorted, which
    // the draws by index rely on.
    std::erase_if(ids, [&](const std::string& id) {
        return GetUnitTypeGroup(content.GetByLink<Unit>(LinkToUnit(id))->unitType) != kind;
    });
    return ids;
}

std::vector<FortBuildingData> Fort(LooseContent& content, const std::string& name) {
    return content.GetByLink<PlayerFortData>(LinkToPlayerFortData(name))->buildings;
}

/// Uses only the generator's own numbers: the library's distributions may differ between its versions.
class Dice {
public:
    explicit Dice(int seed) : generator(seed) {}

    // `count` must not be 0, as the remainder would be undefined; OneOf thus needs a list with
    // something in it.
    uint32_t Below(size_t count) { return generator() % count; }
    std::string OneOf(const Ids& ids) { return ids[Below(ids.size())]; }

    template <class Link>
    std::vector<Link> Some(Ids ids, size_t count) {
        std::vector<Link> links;
        // Draws without repeats by removing each pick from its own copy of the list, so `count`
        // must not exceed the list's size. The link is made before the erase, which invalidates
        // `drawn`.
        while (links.size() < count) {
            const auto drawn = ids.begin() + Below(ids.size());
            links.emplace_back(*drawn);
            ids.erase(drawn);
        }
        return links;
    }

private:
    std::mt19937 generator;
};

BattleParticipantData VariedArmy(LooseContent& content, Dice& dice, uint32_t level) {
    Ids cards = content.Ids(LinkToCard::Kind);
    // Cards without a template are left out of the draw.
    std::erase_if(cards, [&](const std::string& id) { return !content.GetByLink<Card>(LinkToCard(id))->template_; });

    BattleParticipantData army = SampleArmy(content, level);
    army.totalPvpRating = dice.Below(600);
    army.battleDeck.gorlass = LinkToUnit(dice.OneOf({"Humanity/warden", "Humanity/stormcaller"}));
    army.battleDeck.units = dice.Some<LinkToUnit>(UnitsOfKind(content, UnitTypeGroup::SquadUnitRegular), 4);
    army.battleDeck.skills = dice.Some<LinkToCard>(cards, 3);
    return army;
}

}  // namespace

BattleParticipantData SampleArmy(LooseContent& content, uint32_t level) {
    BattleParticipantData army;
    // States cover every regular and Gorlass unit, not just the deck below, so VariedArmy can swap
    // the deck and still find a state for each regular unit it draws.
    for (const UnitTypeGroup kind : {UnitTypeGroup::SquadUnitRegular, UnitTypeGroup::SquadUnitGorlass}) {
        for (const std::string& id : UnitsOfKind(content, kind)) army.states.AddState({LinkToUnit(id), level, 0});
    }
    army.battleDeck.gorlass = LinkToUnit("Humanity/warden");
    for (const char* id : {"Humanity/rifleman", "Humanity/shieldbearer", "Humanity/buggy", "Humanity/tank"})
        army.battleDeck.units.emplace_back(id);
    return army;
}

BattleStartData AttackOn(LooseContent& content, const std::string& fort, BattleParticipantData army, int seed) {
    const std::vector<FortBuildingData> buildings = Fort(content, fort);
    // The defenders take the level of the fort's first building, so the fort must have one. Duel
    // comes first because it sets the win reasons, AI and battle type, some of which are replaced
    // below; the enemy keeps its reasons from the duel.
    BattleStartData data = Duel(std::move(army), SampleArmy(content, buildings.front().level), seed);
    data.battleType = BattleType::PvP;
    data.enemyAI = {};
    data.playerData.winReasons = {destroy_enemy_hq};
    data.enemyData.battleDeck = {};
    data.enemyData.buildings = buildings;
    return data;
}

BattleStartData Duel(BattleParticipantData left, BattleParticipantData right, int seed) {
    // Overwrites whatever win reasons the armies brought along, so a caller that wants others must
    // set them on the result.
    left.winReasons = right.winReasons = {kill_enemy_gorlass, time_out};
    return {
        .battlefieldLink = LinkToBattlefield("meadow"),
        .cardGeneratorLink = LinkToCardGenerator("standard"),
        .battleType = BattleType::CampaignCounter,
        .enemyAI = LinkToEnemyAISetup("armoured"),
        .playerData = std::move(left),
        .enemyData = std::move(right),
        .playerBattleDecisionMakerConfig = LinkToBattleDecisionMakerConfig("autoplay"),
        .playerBattleDecisionMakerStatus = BattleDecisionMakerConfig::Status::Enabled,
        .randomSeed = seed,
    };
}

BattleStartData VariedBattle(LooseContent& content, int seed) {
    Dice dice(seed);
    const uint32_t level = dice.Below(10);
    const BattleParticipantData player = VariedArmy(content, dice, level);
    const BattleParticipantData enemy = VariedArmy(content, dice, level);
    // Drawn for every seed, even where the fort goes unused, so the draws after it don't depend on
    // the kind of battle.
    const std::string fort = dice.OneOf({"starter", "tutorial", "outpost", "camp", "bastion", "stronghold", "citadel"});

    BattleStartData data = Duel(player, enemy, seed);
    data.enemyAI = LinkToEnemyAISetup(dice.OneOf(content.Ids(LinkToEnemyAISetup::Kind)));
    // Of seeds from 0 up, a quarter are counterattacks, a quarter defences and half attacks: 4
    // gives 0, 5 gives 1, while 6 and 7 reach the default.
    switch (seed % 4) {
        case 0:
            data.enemyData.buildings = Fort(content, dice.OneOf({"counter_light", "counter_heavy"}));
            if (dice.Below(3) == 0) data.enemyData.battleDeck.gorlass = LinkToUnit("Humanity/warlord");
            break;
        case 1:
            data.battleType = BattleType::CampaignDefense;
            data.cardGeneratorLink = LinkToCardGenerator("defense");
            data.playerData.buildings = Fort(content, fort);
            // The player's drawn cards become start abilities, read from `player`, which keeps its
            // deck when the one in `data` is emptied.
            data.playerData.startAbilities = player.battleDeck.skills;
            data.playerData.battleDeck = {};
            data.enemyData.winReasons = {destroy_enemy_hq};
            break;
        default:
            // Replaces all of `data`, so the AI and the enemy army drawn above have no part in an
            // attack.
            data = AttackOn(content, fort, player, seed);
    }
    // Has to follow the switch: AttackOn goes through Duel, which would set the battlefield back
    // to "meadow".
    data.battlefieldLink = LinkToBattlefield(dice.OneOf(content.Ids(LinkToBattlefield::Kind)));
    return data;
}

}  // namespace Vorlen::Testing
