/*
 * Registers the fields of inbox entries, with the part common to logs and mail kept in InboxItem.
 */
#include "data/SharedData/DTO/InboxItem.h"

namespace Vorlen::inline Data {

void InboxItem::Describe(Fields& fields) {
    fields.Add("read", read);
    fields.Add("section", section);
    fields.Add("id", id);
    fields.Add("timestamp", timestamp);
}

void AttackLog::Enemy::Describe(Fields& fields) {
    fields.Add("nickname", nickname);
    fields.Add("level", level);
    fields.Add("avatarId", avatarId);
    fields.Add("race", race);
    // The log has a rating key too; this one sits inside the enemy's own fields, so they do not
    // clash.
    fields.Add("rating", rating);
}

void AttackLog::Describe(Fields& fields) {
    // Describe is not virtual and this one hides the base's, so without this call read, section,
    // id and timestamp would be left out.
    InboxItem::Describe(fields);
    fields.Add("ratingDelta", ratingDelta);
    fields.Add("rating", rating);
    fields.Add("enemy", enemy);
    fields.Add("replayUrl", replayUrl);
    fields.Add("revengeState", revengeState);
    fields.Add("victory", victory);
    fields.Add("units", units);
    fields.Add("cards", cards);
}

void MailMessage::Describe(Fields& fields) {
    InboxItem::Describe(fields);
    fields.Add("arguments", arguments);
    fields.Add("templateLink", templateLink);
}

}  // namespace Vorlen::inline Data
