/*
 * Plays one scripted session of the real program and judges it from the text it prints, plus one
 * screenshot. The script is read whole, run once against an empty temporary profile, and every
 * later check searches that single output, so a check proves that a line was printed but not when.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "support/GameProgram.hpp"
#include "support/TempDir.hpp"

namespace {

// The added newline pins the end of the line: "VariableSystem.heart = 4" does not match
// "VariableSystem.heart = 45". The start is not pinned, so a longer line with the same ending also
// matches.
bool Has(const std::string& output, const std::string& line) { return output.find(line + "\n") != std::string::npos; }

// The friends layer by taps only, on the real program without a social network, in both
// languages (tests/e2e/scripts/friends_tour.txt): every dialog opens, says what it must and
// closes, and the map is free again.
TEST(FriendsScriptTest, TheFriendsTourWithoutANetworkOpensAndClosesEveryDialogInBothLanguages) {
    std::ifstream file(std::filesystem::path(COBBLEFIELD_ASSETS).parent_path() / "tests/e2e/scripts/friends_tour.txt");
    const std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A stream that failed to open reads as empty without an error, so a wrong path stops here.
    ASSERT_FALSE(script.empty());
    testsupport::TempDir dir;
    // The cd makes relative file names land in the temporary folder, where the screenshot is
    // looked for at the end. Fixed seed and clock keep runs comparable.
    const auto result = testsupport::RunGame("cd " + dir.Path().string() + " && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy",
                                             "--headless --script - --seed 1 --clock 1800000000 --assets " +
                                                 std::string(COBBLEFIELD_ASSETS) + " --profile " + dir.Path().string(),
                                             script);
    const std::string& output = result.output;
    EXPECT_EQ(output.find("error:"), std::string::npos) << output;
    ASSERT_TRUE(Has(output, "quit = ok")) << output;
    EXPECT_TRUE(Has(output, "exists UI Root/Mission/Button/ButtonShowMessage = false")) << "nobody is logged in";
    EXPECT_TRUE(Has(output, "UI Root/Mission/Dialog/DialogLogin/Main/Logo/name = CONNECT"));
    EXPECT_TRUE(Has(output, "AudioControl/DialogConfirm/Main/TextShow = We couldn't connect. Please check your network and try again."));
    EXPECT_TRUE(Has(output, "exists UI Root/Mission/Button/ButtonEvent/Count = false"));
    EXPECT_TRUE(Has(output, "VariableSystem.heart = 4"));
    EXPECT_TRUE(Has(output, "UI Root/Mission/Dialog/DialogSelectFriend/Main/Title = Ask your friends for hearts"));
    EXPECT_TRUE(Has(output, "UI Root/Mission/Button/ButtonLogin/Label = ĐĂNG NHẬP")) << "the map's own button follows the language";
    EXPECT_TRUE(Has(output, "UI Root/Mission/Dialog/DialogLogin/Main/Logo/name = KẾT NỐI"));
    EXPECT_TRUE(Has(output, "UI Root/Mission/Dialog/DialogEventFriend/Main/Empty/Label = Chơi cùng thêm bạn bè để nhận kim cương!"));
    EXPECT_TRUE(Has(output, "UI Root/Mission/Dialog/DialogSelectFriend/Main/Title = Xin tim từ bạn bè"));
    // This searches the whole output, so a single "true" answer at any point of the tour fails it.
    EXPECT_FALSE(Has(output, "CommonObjectScript.isViewPoppup = true")) << "no dialog is left holding the map";
    EXPECT_TRUE(std::filesystem::exists(dir / "friends-10-ask-vi.png"));
}

}  // namespace
