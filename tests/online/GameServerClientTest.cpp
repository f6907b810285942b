/*
 * Covers the game server's settings file and the DHS functions that work with that server. The
 * settings tests write a small JSON text, load it and then either compare the fields or expect a
 * PayCenterSettingsError; the base address loaded is also turned into endpoints. The remaining
 * tests need no file: they check the MD5 text form and step the request routines by hand, frame by
 * frame.
 */
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "online/DHS.hpp"
#include "online/GameServerSettings.hpp"
#include "online/PayCenterSettings.hpp"
#include "online/SettingsFileTest.hpp"
#include "support/TempDir.hpp"

namespace {

class GameServerSettingsTest : public SettingsFileTest {};

TEST_F(GameServerSettingsTest, WithoutTheKeysThereIsNoServerAndNoStorePage) {
    for (const auto& file : {dir_ / "pay-center.json", Write(R"({"base_url":"https://pay.example.org/"})")}) {
        // Absent keys become empty strings and raise no error, so a file that holds only base_url
        // still loads.
        const GameServerSettings settings = GameServerSettings::Load(file);
        EXPECT_EQ(settings.gameServer, "");
        EXPECT_EQ(settings.storePage, "");
        EXPECT_EQ(DHS::EndpointsFor(settings.gameServer), std::nullopt) << "no server, no endpoints";
    }
}

TEST_F(GameServerSettingsTest, TheServersEndpointsHangUnderItsBaseAddress) {
    const GameServerSettings settings = GameServerSettings::Load(Write(
        R"({"game_server":"https://score.example.org/game/","game_server_secret":"abcdefghijK","store_page":"market://details?id=org.example.game"})"));
    EXPECT_EQ(settings.secretKey, "abcdefghijK");
    EXPECT_EQ(settings.storePage, "market://details?id=org.example.game");
    const auto endpoints = DHS::EndpointsFor(settings.gameServer);
    ASSERT_TRUE(endpoints);
    // Each endpoint is the base address with a script name appended directly, so the slash at the
    // end of the base address is essential. The closing question mark leaves the address ready for
    // its parameters.
    EXPECT_EQ(endpoints->addMeURL, "https://score.example.org/game/add_user.php?");
    EXPECT_EQ(endpoints->addScoreURL, "https://score.example.org/game/post_score_mission.php?");
    EXPECT_EQ(endpoints->highscoreURL, "https://score.example.org/game/get_score_mission.php?");
    EXPECT_EQ(endpoints->getLevelURL, "https://score.example.org/game/get_current_mission.php?");
    EXPECT_EQ(endpoints->postLevelURL, "https://score.example.org/game/post_current_mission.php?");
    EXPECT_EQ(endpoints->getMeInfoURL, "https://score.example.org/game/get_user_info.php?");
}

TEST_F(GameServerSettingsTest, AWrongValueIsRefusedNamingTheFileButNeverTheSecret) {
    // Each text breaks one rule: a plain http address, a base address without its closing slash,
    // secrets of 12 and 5 characters where the test above loads one of 11, a store page that is
    // empty or a number, a mail address with line breaks or with a query, and text that is not
    // JSON.
    for (const char* text :
         {R"({"game_server":"http://score.example.org/"})", R"({"game_server":"https://score.example.org"})",
          R"({"game_server_secret":"tooShortKey1"})", R"({"game_server_secret":"short"})", R"({"store_page":""})", R"({"store_page":7})",
          R"({"help_mail":"a@b.org\r\nBcc: c@d.org"})", R"({"help_mail":"a@b.org?cc=c@d.org"})", "not json"}) {
        const auto file = Write(text);
        try {
            GameServerSettings::Load(file);
            ADD_FAILURE() << text << " was accepted";
        } catch (const PayCenterSettingsError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file.string()), std::string::npos) << message;
            // The refused secret must not be repeated in the message, since error texts tend to
            // end up in logs.
            EXPECT_EQ(message.find("tooShortKey1"), std::string::npos) << message;
        }
    }
}

TEST(GameServerClientTest, Md5SumIsThirtyTwoLowercaseHexDigitsOfTheUtf8Bytes) {
    EXPECT_EQ(DHS::Md5Sum(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(DHS::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // An MD5 sum has 16 bytes, each written as two digits, so the length stays 32 for text outside
    // ASCII as well.
    EXPECT_EQ(DHS::Md5Sum("Nông trại").size(), 32u);
}

TEST(GameServerClientTest, EveryRoutineEndsOnTheFrameAfterItStartsWithoutAnAnswer) {
    int answers = 0;
    // The same counter is passed in both callback positions of every routine, so a call through
    // either one would show in the total.
    const DHS::WebCallback answer = [&answers](const std::string&, const std::string&) { ++answers; };
    platform::Routine routines[] = {
        DHS::PostMeInfo("Me", "Lan", "vi", "Tran", answer, answer),
        DHS::PostMeInfoUpdate("Me", "10", "", "", answer, answer),
        DHS::PostMeInfoMissionUpdate("Me", "1-1200-3-1", answer, answer),
        DHS::GetRankingMission(3, "a,b", answer, answer),
        DHS::PostMeCurrentMission(4, answer, answer),
        DHS::GetAllCurrentMission("a,b", answer, answer),
        DHS::GetMeInfo("Me", answer, answer),
    };
    // Taken by reference because Tick changes the routine. It returns true while the routine is
    // still running: the first call gives true, the second gives false, and from then on Done()
    // holds.
    for (platform::Routine& routine : routines) {
        EXPECT_TRUE(routine.Tick(0.02f, 0.02f)) << "the first frame waits";
        EXPECT_FALSE(routine.Tick(0.02f, 0.02f)) << "the next frame ends it";
        EXPECT_TRUE(routine.Done());
    }
    EXPECT_EQ(answers, 0) << "no callback is ever called";
}

}  // namespace
