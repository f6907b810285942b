/*
 * Drives the Widgets scene through ScriptDriver's text commands and checks both the answer line
 * and what really happened: presses counted by probes, frames run, preferences and clock. A
 * command goes in through Run as one line and comes back as an answer, which starts with "error: "
 * when it could not be done. Many tests are tables run in order against one scene, so an earlier
 * line can affect a later one. The clock, the preferences and the frame count are static state
 * outside the driver, which is why tests set, close or restore them.
 */
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/ExposedValues.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/Time.hpp"
#include "platform/ValueRegistry.hpp"
#include "platform/WallClock.hpp"
#include "platform/headless/ScriptDriver.hpp"
#include "platform/widgets/Sprite.hpp"
#include "support/EngineFixture.hpp"
#include "support/TempDir.hpp"

using platform::Node;
using platform::ScriptDriver;
using platform::Time;
using testsupport::Probe;

namespace {

// Scenes/Widgets (see WidgetTest) driven through the automation commands.
class ScriptDriverTest : public testsupport::EngineFixture {
protected:
    // The base fixture comes first, then the scene, and the driver last, because it is built on
    // the canvas. TearDown goes the other way and also gives back the system clock, which some
    // tests fix.
    void SetUp() override {
        EngineFixture::SetUp();
        Load("Widgets");
        driver_ = std::make_unique<ScriptDriver>(Canvas());
    }
    void TearDown() override {
        driver_.reset();
        platform::WallClock::UseSystem();
        EngineFixture::TearDown();
    }
    std::string Run(const std::string& line) { return driver_->Execute(line); }
    // The node must exist and carry a Probe: neither the lookup nor the cast is checked.
    int Pings(const std::string& path) { return static_cast<Probe*>(At(path)->GetComponentByType("Probe"))->pings; }
    static bool IsError(const std::string& answer) { return answer.rfind("error: ", 0) == 0; }

    std::unique_ptr<ScriptDriver> driver_;
    testsupport::TempDir dir_;
};

TEST_F(ScriptDriverTest, EachCommandAnswersWhatAndValue) {
    // The registry works on this very variable, as the set command shows by changing it. Being
    // static, it stays alive after the test body ends.
    static int coins = 5;
    platform::ValueRegistry::ExposeVariable("ScriptTest.coins", coins, true);
    struct Case {
        const char* line;
        const char* answer;
    };
    const Case cases[] = {
        {"scene", "scene = Widgets"},
        {"step 3", "step = 3"},
        {"wait 0.5", "wait = 0.5"},
        {"tap UI/Sized", "tap UI/Sized = ok"},
        {"tap UI/Plain", "tap UI/Plain = ok"},
        {"hold UI/Sized 0.25", "hold UI/Sized = ok"},
        {"print UI/Caption", "UI/Caption = Left"},
        {"exists UI/Sized", "exists UI/Sized = true"},
        {"exists UI/Nope", "exists UI/Nope = false"},
        {"exists UI/Switch/Checkmark", "exists UI/Switch/Checkmark = false"},
        {"get ScriptTest.coins", "ScriptTest.coins = 5"},
        {"set ScriptTest.coins 12", "ScriptTest.coins = 12"},
        {"back", "back = ok"},
        {"pause", "pause = ok"},
        {"resume", "resume = ok"},
        {"key Enter", "key Enter = ok"},
        {"wheel UI/Sized -1.5", "wheel UI/Sized = ok"},
        {"# a comment", ""},
        {"   ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Run(c.line), c.answer) << c.line;
    // One press from the tap and one from the hold; turning the wheel over the same control adds
    // none.
    EXPECT_EQ(Pings("UI/Sized"), 2);
    EXPECT_EQ(Pings("UI/Plain"), 1);
    EXPECT_EQ(coins, 12);
    EXPECT_EQ(Count("Sized.Pause"), 1);
    EXPECT_EQ(Count("Sized.Resume"), 1);
}

TEST_F(ScriptDriverTest, StepsAndWaitsRunWholeFramesOfASixtiethOfASecond) {
    auto before = Time::state.frameCount;
    Run("step 4");
    EXPECT_EQ(Time::state.frameCount - before, 4);
    Run("wait 1.5");
    // 1.5 seconds at 60 frames a second are 90 frames, and 4 + 90 = 94.
    EXPECT_EQ(Time::state.frameCount - before, 94);
    Run("hold UI/Sized 0.5");
    // Half a second held is 30 frames, and the whole command takes one more. It ends as a single
    // press.
    EXPECT_EQ(Time::state.frameCount - before, 94 + 31);
    EXPECT_EQ(Pings("UI/Sized"), 1);
}

TEST_F(ScriptDriverTest, TheBackKeyIsSeenForOneFrame) {
    auto* probe = static_cast<Probe*>(At("UI/Sized")->GetComponentByType("Probe"));
    int backs = 0;
    // Counts the updates that see the key. The extra steps give a key that stayed down the chance
    // to be counted again. The function refers to a local variable, so it is removed before the
    // test returns.
    probe->onUpdate = [&backs] { backs += platform::Input::BackPressed() ? 1 : 0; };
    Run("back");
    Run("step 3");
    EXPECT_EQ(backs, 1);
    probe->onUpdate = nullptr;
}

// A command that did not do what it says answers with an error, never with a success.
TEST_F(ScriptDriverTest, ACommandThatCannotBeDoneAnswersAnError) {
    Node* cover = AddRoot("Cover");
    auto* sheet = cover->AddComponent<platform::Sprite>();
    sheet->width = 200;
    sheet->height = 200;
    // Makes the sheet take presses itself, so it stands between the pointer and UI/Off beneath it.
    sheet->catchInput = true;
    cover->position = {300, 200, 0};
    cover->AwakeTree();
    struct Case {
        const char* line;
        const char* piece;
    };
    const Case cases[] = {
        {"step many", "step"},
        {"step -2", "step"},
        {"wait soon", "wait"},
        {"tap UI/Nope", "no node UI/Nope"},
        {"tap UI/Off", "UI/Off"},          // under the cover
        {"tap UI/Caption", "UI/Caption"},  // a label takes no press
        {"tap UI/Switch/Checkmark", "not active"},
        {"hold UI/Sized long", "hold"},
        {"print UI/Sized", "not a label"},
        {"print UI/Nope", "UI/Nope"},
        {"get ScriptTest.unknown", "ScriptTest.unknown"},
        {"set ScriptTest.unknown 3", "ScriptTest.unknown"},
        {"clock soon", "clock"},
        {"frobnicate", "frobnicate"},
        {"tap", "tap"},
        {"screenshot /nonexistent-folder/shot.png", "nonexistent-folder"},
        {"wheel UI/Sized lots", "wheel"},
        {"wheel UI/Sized 1e9", "wheel"},
        {"wheel UI/Sized nan", "wheel"},
        {"wheel UI/Nope 1", "no node UI/Nope"},
        {"key", "key"},
    };
    for (const auto& c : cases) {
        std::string answer = Run(c.line);
        EXPECT_TRUE(IsError(answer)) << c.line << " -> " << answer;
        EXPECT_NE(answer.find(c.piece), std::string::npos) << c.line << " -> " << answer;
    }
    EXPECT_EQ(Pings("UI/Off"), 0);
    // The error has to name what lies in the way, so that a script's author can tell a covered
    // control from a missing one.
    std::string covered = Run("tap UI/Off");
    EXPECT_NE(covered.find("Cover"), std::string::npos) << covered;
}

TEST_F(ScriptDriverTest, ACoveredControlIsToldApartWithoutPressingIt) {
    Node* cover = AddRoot("Cover");
    auto* sheet = cover->AddComponent<platform::Sprite>();
    sheet->width = 200;
    sheet->height = 200;
    sheet->catchInput = true;
    cover->position = {300, 200, 0};
    cover->AwakeTree();
    struct Case {
        const char* path;
        bool covered;
    };
    const Case cases[] = {
        {"UI/Off", true},                // under the cover
        {"UI/Sized", false},             // in the open
        {"UI/Nope", false},              // nothing to cover
        {"UI/Switch/Checkmark", false},  // hidden
    };
    // False does not mean that a tap would work: missing and hidden nodes give it too. It says
    // only that nothing was found covering the control.
    for (const auto& c : cases) EXPECT_EQ(driver_->TapCovered(c.path), c.covered) << c.path;
    EXPECT_EQ(Pings("UI/Off"), 0);
    EXPECT_EQ(Pings("UI/Sized"), 0);
}

TEST_F(ScriptDriverTest, PreferencesAndTheClockCanBeReadAndSet) {
    platform::Preferences::Open(dir_ / "profile.db");
    EXPECT_EQ(Run("pref coins"), "pref coins = (none)");
    EXPECT_EQ(Run("pref-int coins 25"), "pref coins = 25");
    EXPECT_EQ(Run("pref coins"), "pref coins = 25");
    // Both spaces between the words survive, so the text cannot be built by joining split words
    // with single spaces.
    EXPECT_EQ(Run("pref-text name Ann  Lee"), "pref name = Ann  Lee");
    // The refused fraction must leave the 25 stored before it, which the next line reads.
    EXPECT_TRUE(IsError(Run("pref-int coins 1.5")));
    EXPECT_EQ(platform::Preferences::GetInt("coins", 0), 25);
    platform::Preferences::Close();

    platform::WallClock::SetFixed(1000);
    EXPECT_EQ(Run("clock +60"), "clock = 1060");
    EXPECT_DOUBLE_EQ(platform::WallClock::NowSeconds(), 1060);
}

// Numbers a command cannot use (infinite, not a number, past what it can count) are refused whole:
// nothing runs, nothing is stored, and the answer is an error, never a success.
TEST_F(ScriptDriverTest, NumbersOutOfReachAreErrorsThatChangeNothing) {
    ExposedValues::RegisterAll();  // the game's own rule for Time.timeScale
    platform::Preferences::Open(dir_ / "profile.db");
    // A fixed clock makes the limit exact: -1001 would lead to -1 and is refused, while -1000
    // leads to 0 and is taken at the end.
    platform::WallClock::SetFixed(1000);
    struct Case {
        const char* line;
        const char* piece;
    };
    const Case cases[] = {
        {"step inf", "step"},
        {"step nan", "step"},
        {"step 1e300", "step"},
        {"step 2147483648", "step"},
        {"wait inf", "wait"},
        {"wait nan", "wait"},
        {"wait -1", "wait"},
        {"wait 1e300", "wait"},
        {"hold UI/Sized inf", "hold"},
        {"hold UI/Sized nan", "hold"},
        {"pref-int k 1e300", "pref-int"},
        {"pref-int k 2147483648", "pref-int"},
        {"pref-int k -2147483649", "pref-int"},
        {"pref-int k nan", "pref-int"},
        {"clock +nan", "clock"},
        {"clock +inf", "clock"},
        {"clock +1e300", "clock"},
        {"clock -1001", "clock"},
        {"set Time.timeScale 1e38", "Time.timeScale"},
        {"set Time.timeScale 101", "Time.timeScale"},
        {"set Time.timeScale nan", "Time.timeScale"},
        {"set Time.timeScale -1", "Time.timeScale"},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so a command that ran even one frame before refusing is caught
        // at its own line.
        auto frames = Time::state.frameCount;
        std::string answer = Run(c.line);
        EXPECT_TRUE(IsError(answer)) << c.line << " -> " << answer;
        EXPECT_NE(answer.find(c.piece), std::string::npos) << c.line << " -> " << answer;
        EXPECT_EQ(Time::state.frameCount, frames) << c.line;
        EXPECT_FALSE(platform::Preferences::HasKey("k")) << c.line;
        EXPECT_DOUBLE_EQ(platform::WallClock::NowSeconds(), 1000) << c.line;
        EXPECT_EQ(Time::state.timeScale, 1.0f) << c.line;
    }
    EXPECT_EQ(Pings("UI/Sized"), 0);
    // The edges themselves are taken.
    EXPECT_EQ(Run("pref-int k -2147483648"), "pref k = -2147483648");
    // Works from the 1000 set at the start, which the refused clock commands above have left as it
    // was.
    EXPECT_EQ(Run("clock -1000"), "clock = 0");
    EXPECT_EQ(Run("set Time.timeScale 100"), "Time.timeScale = 100");
    platform::Preferences::Close();
}

TEST_F(ScriptDriverTest, ScreenshotsWriteAPicture) {
    auto file = (dir_ / "shot.png").string();
    EXPECT_EQ(Run("screenshot " + file), "screenshot = " + file);
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

TEST_F(ScriptDriverTest, AScriptRunsLineByLineUntilQuitAndCountsErrors) {
    // The blank line gives no output, the missing node gives the one error that Run returns, and
    // quit ends the script before the second tap. UI/Sized is therefore pressed once.
    std::istringstream script("scene\n\ntap UI/Sized\ntap UI/Nope\nquit\ntap UI/Sized\n");
    std::ostringstream out;
    EXPECT_EQ(driver_->Run(script, out), 1);
    EXPECT_TRUE(driver_->Finished());
    EXPECT_EQ(out.str(), "scene = Widgets\ntap UI/Sized = ok\nerror: tap no node UI/Nope\nquit = ok\n");
    EXPECT_EQ(Pings("UI/Sized"), 1);
}

TEST_F(ScriptDriverTest, GameCommandsJoinTheBuiltInOnes) {
    // The command is added by a static call after the fixture has made its driver, which still
    // finds it. The first argument is the command's own name, so "a b c" arrives as four entries
    // and the answer is 3.
    ScriptDriver::AddCommand("engine-test-echo",
                             [](const std::vector<std::string>& args) { return "echo = " + std::to_string(args.size() - 1); });
    EXPECT_EQ(Run("engine-test-echo a b c"), "echo = 3");
}

}  // namespace
