// Bytes from a server, through framing and the log's text to the shared records.

#include "engine/base/Log.h"
#include "net/ServerAPIClient/Conversions.h"
#include "net/Transport/Frames.h"
#include "net/Transport/MessageText.h"

namespace {

using namespace Vorlen;
using namespace Vorlen::Net;
using namespace Vorlen::Protobuf;

// The results are dropped, as the conversions themselves are what is tried. An unset part reads as
// protobuf's default instance, so the converters meet empty input too.
void Convert(const Client::Profile& profile) {
    ToDailyRewardsInfo(profile.daily_rewards());
    ToStates(profile.units());
    ConvertEach(profile.cards(), ToCard);
    ConvertEach(profile.items(), ToResourceLink);
    ConvertEach(profile.loot_box_slot(), ToLootboxSlotState);
    ConvertEach(profile.buildings(), ToBuilding);
    ConvertEach(profile.quests(), ToQuestData);
    ToCampaignStateData(profile.campaign());
    ToPvPInfoSummary(profile.user_pvp_summary());
    ToDuplicatesProductionData(profile.duplicates_production_info());
    for (const auto& post : profile.post_messages()) {
        ToMailMessage(post.mail());
        ToAttackLog(post.battle_log());
    }
}

// The parts are converted without asking which of them the message carries. An answer for one
// request therefore also sends empty values through the converters of the others.
void Convert(const Client::ToClient& message) {
    MessageText(message);
    Convert(message.login().profile());
    Convert(message.profile_changes().profile());
    ConvertEach(message.get_enemies().enemies(), ToPvpPlayer);
    ToLadderState(message.ladder_info());
    ToPublicProfile(message.get_public_profile().public_profile());
    DropFromDropItems(message.finish_battle().drop_items());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    Log::SetConsoleLevel(std::nullopt);
    google::protobuf::SetLogHandler(nullptr);
    const std::string_view bytes(data, size);

    // As one message too: few changes to a frame's content leave its length right.
    Client::ToClient message;
    // A failed parse can leave the message partly filled, and such a message is not converted.
    if (message.ParseFromArray(data, static_cast<int>(size))) Convert(message);

    FrameReader reader;
    try {
        // Two pieces let a frame arrive split: 9 bytes come as 4 and 5. Complete frames are taken
        // after each piece, and the reader has to keep an unfinished one until the rest is
        // appended.
        for (const std::string_view piece : {bytes.substr(0, size / 2), bytes.substr(size / 2)}) {
            reader.Append(piece);
            while (reader.Take(message)) Convert(message);
        }
    } catch (const std::runtime_error&) {
        // A bad frame ends the connection.
    }
    return 0;
}
