#pragma once

#include <mutex>
#include <random>

#include "devserver/rules/Content.h"
#include "net/Protobuf/Namespaces.h"
#include "storage/player.pb.h"

namespace Vorlen::DevServer {

namespace Client = Protobuf::Client;
namespace DTS = Protobuf::DTS;

using Player = messages::devserver::Player;
using DropItems = google::protobuf::RepeatedPtrField<Client::DropItem>;

inline constexpr uint64_t SecondsPerDay = 86'400;

/// Sunday is 0.
constexpr uint32_t WeekDayOf(uint64_t time) {
    return (time / SecondsPerDay + 4) % 7;
}

/// The first of `items` whose `field` has that value; null when there is none.
template <class Items, class Field, class Value>
auto* Find(Items& items, Field field, const Value& value) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const auto& item) { return std::invoke(field, item) == value; });
    return found != items.end() ? &*found : nullptr;
}

/// The server's one random sequence, from which any thread may draw.
class Dice {
public:
    using result_type = std::mt19937_64::result_type;

    explicit Dice(uint64_t seed = std::mt19937_64::default_seed) : engine(seed) {}

    static constexpr result_type min() { return std::mt19937_64::min(); }
    static constexpr result_type max() { return std::mt19937_64::max(); }
    result_type operator()() {
        const std::lock_guard lock(mutex);
        return engine();
    }

private:
    std::mutex mutex;
    std::mt19937_64 engine;
};

/// All that a rule works with: one player, at one moment.
struct Turn {
    Content& content;
    Player& player;
    /// In Unix seconds.
    uint64_t now;
    Dice& random;

    const GameSettings& Settings() const { return content.Settings(); }
    Client::Profile& Profile() const { return *player.mutable_profile(); }
    const Client::PvpRating& Rating() const { return player.profile().user_pvp_summary().user_rating(); }

    uint64_t NewEntityId() const;

    /// From `min` to `max`, both included.
    int64_t Roll(int64_t min, int64_t max) const;
    /// The index of one weight, each as likely as it is large; all alike when they are all 0.
    size_t RollWeighted(const std::vector<double>& weights) const;
};

}  // namespace Vorlen::DevServer
