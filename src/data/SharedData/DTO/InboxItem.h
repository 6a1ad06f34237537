#pragma once

#include "data/SharedData/Config/Links/Links.h"
#include "data/SharedData/DTO/PvpRating.h"
#include "data/SharedData/UnitState.h"
#include "engine/base/Fields.h"

namespace Vorlen::inline Data {

/// Sections combine into masks.
VORLEN_ENUM(InboxSection, int32_t, None = 0, AttackLogs = 1, DefenseLogs = 2, Mail = 4);

constexpr InboxSection operator|(InboxSection a, InboxSection b) {
    return static_cast<InboxSection>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

/// An entry of the inbox: an `AttackLog` in the two sections of logs, a `MailMessage` in the mail.
struct InboxItem {
    bool read = false;
    InboxSection section{};
    uint64_t id = 0;  ///< Unique within the section.
    uint64_t timestamp = 0;

    virtual ~InboxItem() = default;

    void Describe(Fields& fields);
};

/// A battle against the player's fort, or one of the player's own attacks.
struct AttackLog : InboxItem {
    /// Whether the battle can be avenged.
    VORLEN_NESTED_ENUM(State, uint8_t, Allowed = 0, DeniedAsCompleted = 1, DeniedAsRevenge = 2, DeniedAsYourVictory = 3,
                       DeniedAsExpired = 4, IsMyAttack = 42);

    struct Enemy {
        std::string nickname;
        uint32_t level = 0;
        std::string avatarId;
        LinkToRace race;
        PvpRating rating;

        void Describe(Fields& fields);
    };

    int32_t ratingDelta = 0;
    PvpRating rating;
    Enemy enemy;
    std::string replayUrl;
    State revengeState{};
    bool victory = false;
    std::vector<UnitState> units;
    std::vector<LinkToCard> cards;

    void Describe(Fields& fields);
};

struct MailMessage : InboxItem {
    std::vector<std::string> arguments;  ///< For the placeholders of the template's texts.
    LinkToMailTemplate templateLink;

    void Describe(Fields& fields);
};

}  // namespace Vorlen::inline Data
