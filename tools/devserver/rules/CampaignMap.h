#pragma once

#include "data/SharedData/Config/CampaignConfig.h"
#include "devserver/rules/Turn.h"

namespace Vorlen::DevServer {

/// The provinces and heroes of the player's campaign, and how they move.
class CampaignMap {
public:
    /// Refuses when the player has no campaign.
    explicit CampaignMap(Turn& turn);

    const CampaignConfig& Config() const { return config; }

    /// Lays out the map as it is at the start.
    void SetUp();

    /// The battle that the player can fight for a province, as the client works it out; never a raid, which the
    /// player may choose in place of a conquest. Refuses when there is none.
    BattleType BattleFor(uint64_t provinceId) const;
    /// Applies a battle's result, and then lets the heroes act.
    void EndBattle(BattleType type, uint64_t provinceId, bool won);

private:
    using Province = Client::Campaign::Province;
    using Side = Client::Campaign::Player;

    void AddSide(const CampaignPlayerConfig& side);
    void Give(Province& province, const Side& owner);

    void Act(Side& hero);
    void Aim(Side& hero);
    void SendHome(Side& hero);
    bool Covets(const Side& hero, const Province& province) const;
    bool IsWon() const;

    Province& ProvinceAt(uint64_t id) const;
    const MapSector& SectorOf(uint32_t id) const;
    Side& SideOf(CampaignPlayerType type) const;
    Side& OwnerOf(const Province& province) const;
    const CampaignPlayerConfig& ConfigOf(const Side& side) const;
    /// The first hero that is headed for the province, or stands still on it.
    Side* HeroTargeting(uint64_t provinceId) const;
    int32_t& RestOf(const Side& hero) const;

    Turn& turn;
    Client::Campaign& state;
    const CampaignConfig& config;
};

}  // namespace Vorlen::DevServer
