/*
 * Checks which nicknames are accepted, then plays the account windows through their widgets and
 * looks at what the profile, the sound and the screen hold afterwards. The name tests call the
 * check directly; the others share a fixture that runs the game against a test server. Hooks that
 * shape a new player are set before the game starts, while later changes and refusals are asked of
 * the running server. Restarts in the middle of a test tell what was stored from what was only
 * shown.
 */
#include <gmock/gmock.h>

#include "core/Interfaces/IAudioManager.h"
#include "core/Interfaces/IMetaUI.h"
#include "core/Interfaces/IProfileBattle.h"
#include "core/Interfaces/IProfileManager.h"
#include "core/Interfaces/IServerAPIClient.h"
#include "core/Services.h"
#include "data/L10n/L10nSheet.h"
#include "data/support/ContentTest.h"
#include "devserver/rules/Content.h"
#include "engine/canvas/Text/Markup.h"
#include "engine/canvas/Widgets/InputField.h"
#include "engine/canvas/Widgets/Slider.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/BuiltInResources.h"
#include "net/Protobuf/client.pb.h"
#include "play/support/GameTest.h"
#include "services/SocialManager/Authenticator.h"
#include "ui/Windows/Account/NicknameCheck.h"

namespace Vorlen::Testing {

namespace {

using Protobuf::Client::Profile;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The minimum here is 3 characters, not bytes: "Ёж" is two characters in four bytes and is too
// short. The order shows where a name has two faults: "a!" is short and holds an illegal sign, and
// is called too short, while "ab!" passes the length and fails on the sign. An empty or blank name
// counts as illegal, not as short.
TEST(Nickname, IsCheckedForItsLengthThenItsCharactersThenBadWords) {
    constexpr std::string_view illegal = "#nick_name_illegal_chars";
    constexpr std::string_view tooShort = "#nick_name_too_short_error";
    constexpr std::string_view bad = "#nick_name_try_again_error";
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Red_Odo 7", ""}, {"Ёжик", ""},     {"勇者様", ""},   {"", illegal},    {"  ", illegal},
        {"a!", tooShort},  {"Ёж", tooShort}, {"ab!", illegal}, {"a-b", illegal}, {"xGROTweasel", bad},
        {"ЖМЫХЛЯ 1", bad}, {"Big_Oaf", bad}, {"OAF7", bad},    {"Loaf", ""},     {"ЖМЫХЛЯКОВ", bad},
    };
    // Case does not matter, nor does the space: "Grot weasel" is found in "xGROTweasel". The short
    // "oaf" counts only as a whole word, with digits or underscores as its borders, so "OAF7" and
    // "Big_Oaf" are refused and "Loaf" is not. The longer "жмыхля" is also found inside
    // "ЖМЫХЛЯКОВ".
    const WordList badWords{{"Grot weasel", "жмыхля", "oaf"}};
    for (const auto& [name, error] : cases) EXPECT_EQ(UI::FindNicknameError(name, 3, badWords), error) << name;
}

using BadWords = ContentTest;

TEST_F(BadWords, TheBuiltInListRefusesOffensiveNamesAndNoOrdinaryOneNorAnyOfTheSample) {
    const auto list = Resources::Load<WordList>("UI/Account/BadWords");
    ASSERT_TRUE(list);
    const auto refused = [&](std::string_view name) {
        return UI::FindNicknameError(name, 3, *list) == "#nick_name_try_again_error";
    };

    // Short words whole and beside digits or underscores, longer words inside longer names, and Cyrillic.
    for (const std::string_view name : {"ass",         "Tit",          "cum",         "Anal",       "butt",
                                        "Coon",        "semen",        "Big Ass",     "Cunt",       "Shit",
                                        "Kurwa",       "Hijo de puta", "ass69",       "69cum",      "tit_4",
                                        "Coon2000",    "bitch7",       "xx_semen_xx", "BigAsshole", "xXmotherfuckerXx",
                                        "HurensohnHD", "Vaffanculo9",  "Klootzakje",  "манда",      "Манда_1",
                                        "блядь",       "ТЫ ХУЙ"}) {
        EXPECT_TRUE(refused(name)) << name;
    }

    // Many of these hold a refused word as a part: "Document" has "cum", "Raccoon" has "coon" and
    // "Команда" has "манда". A search for short words inside longer ones would fail here.
    std::vector<std::string> ordinary = {"Assassin",    "Classic", "Cassandra", "Titan",      "Document",    "Analyst",
                                         "Butterfly",   "Raccoon", "Basement",  "Scunthorpe", "Hancock",     "Sussex",
                                         "Sniper Wolf", "Jürgen",  "Команда",   "Анастасия",  "Иван Петров", "Мария_7"};
    // Every name of the sample: its players, and all that its texts name.
    const DevServer::Content content(ApplicationFolder());
    const DevServer::LocalServerSettings& sample = content.ServerSettings();
    ordinary.push_back(sample.startingName);
    for (const auto& rival : sample.rivals) ordinary.push_back(rival.name);
    for (const StringPair& text : Resources::Load<L10nSheet>("L10n/English")->l10nEntries) {
        if (text.Key.ends_with("_name") || text.Key.starts_with("campaign_player_")) ordinary.push_back(text.Value);
    }
    for (const std::string& name : ordinary) EXPECT_FALSE(refused(name)) << name;
}

class AccountShots : public GameTest {
protected:
    // The service is set outside the fixture, so one that a test installs would still be there for
    // the next test in the same process.
    ~AccountShots() override { Platform::Authenticator::SetService(nullptr); }

    static PlayerInfo Own() { return Services::ProfileManager().PlayerInfo().Value(); }

    // Needs the name window open. The field is cleared first, so the result does not depend on the
    // name it opened with. A long name is cut: "Ashgrove the Tall" has 17 characters and ends up
    // as the 15 of "Ashgrove the Ta".
    void EnterName(std::string_view name) {
        driver.Reach("EnterName/Name");
        driver.Get<InputField>("EnterName/Name").SetText("");
        driver.Type("EnterName/Name", name);
        driver.Tap("EnterName/Ok");
    }

    void OpenOptions() {
        Services::CommonUI().ShowPauseWindow();
        driver.Tap("PauseWindow/Options");
    }

    // Turns a share from 0 to 1 into a tap on the track: one that starts at x 100 and is 200 wide
    // is tapped at x 150 for a share of 0.25. The track is measured only after the slider has been
    // reached, as its place on the screen may change until then.
    void Slide(const std::string& setting, float share) {
        driver.Reach(setting + "/Slider");
        const Rect track = RectTransform::Of(driver.Find(setting + "/Track")).ScreenRect();
        driver.TapAt({track.x + track.width * share, track.Center().y});
    }

    /// To the main menu again.
    void AwaitRestart() {
        bool restarted = false;
        // The handler writes to a local of this method, so it has to be cancelled before the
        // method returns. Callers ask for the restart first, which works because the event comes
        // in a later frame and not inside the request.
        Subscription onRestart = Services::OnRestartApplication().Add(this, [&] { restarted = true; });
        driver.WaitUntil([&] { return restarted; }, "the restart");
        onRestart.Cancel();
        EnterMainMenu();
    }
};

TEST_F(AccountShots, NameAvatarVolumesAndQualityHoldAfterARestart) {
    StartGame();
    Services::MetaUI().ShowPlayerProfile(Own().id);
    driver.Tap("PlayerProfile/ChangeName");
    // This name fails the word check, and the window stays open for another try. The next one
    // passes that check and is refused by the server; after that the old name still stands and the
    // window has to be opened again.
    EnterName("Old Bastard");
    EXPECT_EQ(driver.TextOf("EnterName/Error"), "Please choose another name.");
    Shoot("EnterName");
    server->RefuseNextRequest();
    EnterName("Refused");
    driver.Tap("Message/Ok");
    EXPECT_EQ(driver.TextOf("Identity/Name"), "Commander");
    driver.Tap("PlayerProfile/ChangeName");
    EnterName("Ashgrove the Tall");

    driver.Tap("PlayerProfile/ChangeAvatar");
    driver.Tap("Avatars/Avatar#1");
    // A tap in the corner leaves the selection without Ok, so the avatar picked just above must
    // not be taken over. The later choice of #3 is confirmed, and is the "sniper" found after the
    // restart.
    driver.TapAt({8, 8});
    driver.Tap("PlayerProfile/ChangeAvatar");
    EXPECT_EQ(Own().avatarId, "warden");
    driver.Tap("Avatars/Avatar#3");
    Shoot("SelectAvatar");
    driver.Tap("SelectAvatar/Ok");
    Shoot("PlayerProfile");
    EXPECT_EQ(driver.TextOf("Identity/Name"), "Ashgrove the Ta");

    OpenOptions();
    Slide("Music", 0.25f);
    Slide("Effects", 0.75f);
    EXPECT_EQ(driver.Get<Slider>("FrameRate").Value(), 1);
    Slide("Quality", 0.5f);
    Shoot("OptionsWindow");
    EXPECT_EQ(Screen::QualityLevel(), 2) << "until the window closes";
    driver.Press(Key::Back);
    driver.Tap("PauseWindow/Resume");
    EXPECT_EQ(Screen::QualityLevel(), 1);

    // Sets a level other than the one chosen in the options, so that the 1 expected after the
    // restart has to come from the stored setting.
    Screen::SetQualityLevel(0);
    Services::RestartApplication();
    AwaitRestart();
    EXPECT_EQ(Own().displayName, "Ashgrove the Ta");
    EXPECT_EQ(Own().avatarId, "sniper");
    EXPECT_NEAR(Services::AudioManager().MusicVolume(), 0.25f, 0.01f);
    EXPECT_NEAR(Services::AudioManager().SfxVolume(), 0.75f, 0.01f);
    EXPECT_EQ(Screen::QualityLevel(), 1);
}

TEST_F(AccountShots, AHugeNameFromTheServerIsShownCutShort) {
    server.options.onNewPlayer = [](Profile& profile) {
        profile.mutable_name()->set_value(std::string(4'000'000, 'W'));
    };
    StartGame();
    EXPECT_EQ(Own().displayName.size(), 4'000'000u);
    EXPECT_LE(driver.TextOf("MainMenu/Profile/Name").size(), Markup::MaxCharacters + 3);
    Shoot("MainMenuHugeName");

    // Each round adds 38 bytes, so the loop ends at 1,000,008. The event is raised directly on the
    // client, and the panel may show no more than 500 bytes of the reason.
    std::string reason;
    while (reason.size() < 1'000'000) reason += "Banned for cheating, again and again. ";
    Services::ServerAPIClient().OnBanReceived.Raise(Own().id, reason);
    EXPECT_LE(driver.TextOf("ErrorPanel/Reason").size(), 500u);
    Shoot("BanHugeReason");
}

TEST_F(AccountShots, OnlyTheOwnProfileHasRewardsAndNoneKeepsTheLastOnesHero) {
    // Without the warden, the player has no hero that could cover up one left over from a rival's
    // profile. A new player must own the warden at this point, as erasing the end iterator is not
    // allowed.
    server.options.onNewPlayer = [](Profile& profile) {
        auto& units = *profile.mutable_units();
        units.erase(std::ranges::find(units, "Humanity/warden", [](const auto& unit) { return unit.config_id(); }));
    };
    StartGame();
    server->EditProfile([](Profile& profile) {
        for (auto& quest : *profile.mutable_quests()) {
            if (quest.config_id() == "victor_1") quest.set_tasks(0, 3);
        }
    });
    Services::MetaUI().ShowPlayerProfile(Own().id);
    driver.Find("PlayerProfile/Humanity/rifleman");
    driver.Tap("PlayerProfile/Tabs/Tab#1");
    Shoot("PlayerProfileArena");
    EXPECT_EQ(driver.Get<Slider>("Race/Ratio").Value(), 0);
    driver.Tap("PlayerProfile/Tabs/Tab#2");
    Shoot("PlayerProfileAchievements");
    driver.Tap("Achievement/Claim");
    driver.Tap("OpenLootBox/Collect");
    driver.Tap("PlayerProfile/Tabs/Tab#2");
    Settle();
    EXPECT_THAT(driver.TextsOf("Achievements"), testing::Contains("Victor II"));
    driver.Press(Key::Back);
    Settle();

    std::optional<PvpPlayer> rival;
    // The answer arrives later and fills rival, so the Settle after it has to run before rival is
    // dereferenced.
    Services::ProfileManager().Battle().GetEnemies(false).Done(this,
                                                               [&](const auto& list) { rival = list.players[0]; });
    Settle();
    Services::MetaUI().ShowPlayerProfile(rival->id);
    Settle();
    // The player's own name changes while the rival's profile is open, and the window must go on
    // showing the rival's.
    Services::ProfileManager().SetPlayerName("Someone else");
    Settle();
    EXPECT_EQ(driver.TextOf("Identity/Name"), rival->nickname);
    EXPECT_TRUE(Driver::TryFind("PlayerProfile/Humanity/stormcaller"));
    driver.Press(Key::Back);
    Settle();

    Services::MetaUI().ShowPlayerProfile(Own().id);
    Settle();
    EXPECT_FALSE(Driver::TryFind("PlayerProfile/Humanity/stormcaller"));
}

TEST_F(AccountShots, ADeviceWithoutASignInServiceSaysThatThereIsNothingToLink) {
    StartGame();
    OpenOptions();
    driver.Tap("OptionsWindow/Tabs/Tab#1");
    driver.Tap("Link/NotLinked");
    driver.Reach("Message/Ok");
    EXPECT_EQ(driver.TextOf("Message/Title"), "Nothing to link");
    Shoot("NothingToLink");
    driver.Tap("Message/Ok");
    driver.Reach("Link/NotLinked");
}

TEST_F(AccountShots, TheOptionsLinkAndUnlinkAnAccountAndShowThePersonalData) {
    // Answers at once, without a real sign-in. The user is set before the answer goes out, so
    // whoever receives it already finds LocalUserId filled. Signing out forgets the user but keeps
    // the proof.
    struct SignInService : Platform::ISignInService {
        std::optional<std::string> user;
        void Activate(bool) override {}
        std::optional<std::string> LocalUserId() const override { return user; }
        void SignIn(Answer answer) override {
            user = "someone";
            answer(true, "");
        }
        void SignOut() override { user.reset(); }
        std::string AccountProof() const override { return proof; }
        void KeepAccountProof(const std::string& issued) override { proof = issued; }

        std::string proof;
    };
    StartGame();
    Platform::Authenticator::SetService(std::make_shared<SignInService>());
    OpenOptions();
    driver.Tap("OptionsWindow/Tabs/Tab#1");
    driver.Tap("OptionsWindow/RestartCampaign");
    driver.Tap("ModalYesNo/Accept");
    EXPECT_EQ(log.Take("Campaign restart is not supported"), 1);

    driver.Tap("OptionsWindow/PersonalData");
    Shoot("PlayerPersonalData");
    EXPECT_THAT(driver.TextOf("PlayerPersonalData/Data"), HasSubstr("Name: Commander"));
    EXPECT_THAT(driver.TextOf("PlayerPersonalData/Data"), HasSubstr("Avatar: Warden")) << "a name, not an id";
    driver.Tap("PlayerPersonalData/Erase");
    EXPECT_THAT(openedUrls, ElementsAre(AllOf(HasSubstr("privacy"), testing::Not(HasSubstr("empty")))));
    driver.Tap("PlayerPersonalData/Done");

    driver.Tap("OptionsWindow/Tabs/Tab#1");
    Shoot("OptionsWindowAccount");
    driver.Tap("Link/NotLinked");
    driver.Tap("Message/Ok");
    // Unlinking brings the restart by itself: no call here asks for it, and it is awaited right
    // after the message is confirmed.
    driver.Tap("Link/Linked");
    driver.Tap("Message/Ok");
    AwaitRestart();
    OpenOptions();
    driver.Tap("OptionsWindow/Tabs/Tab#1");
    driver.Reach("Link/NotLinked");
}

}  // namespace

}  // namespace Vorlen::Testing
