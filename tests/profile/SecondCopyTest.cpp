/*
 * Holds a profile open in the test process and starts the real game program on the same file
 * through a shell. The program must exit with an error and name the reason. The profile held here
 * must then still read and write as before.
 */
#include <array>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "platform/Preferences.hpp"
#include "support/TempDir.hpp"

using platform::Preferences;

namespace {

// The game program started on a profile this process holds, as a first copy of the game would.
TEST(SecondCopy, TheProgramRefusesAProfileInUseSaysWhyAndLeavesItAlone) {
    testsupport::TempDir profile;
    Preferences::Open(profile / "profile.db");
    Preferences::SetInt("diamond", 50);
    // The dummy SDL drivers do without a display or sound card, and stdin is empty. Joining stderr
    // to stdout lets the pipe catch the message on either stream. The timeout ends a program that
    // starts up instead of refusing.
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 ") + COBBLEFIELD_BINARY +
                                " --headless --script - --assets " + COBBLEFIELD_ASSETS + " --profile " + profile.Path().string() +
                                " < /dev/null 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // WEXITSTATUS has a meaning only after a normal exit, so this is asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 0) << output;
    // A non-zero status alone is not enough, because timeout also exits with one when the 60
    // seconds run out.
    EXPECT_NE(output.find("is in use by another copy of the game"), std::string::npos) << output;
    EXPECT_EQ(Preferences::GetInt("diamond", 0), 50);
    Preferences::SetInt("diamond", 51);
    EXPECT_EQ(Preferences::GetInt("diamond", 0), 51) << "the first copy can no longer save";
    Preferences::Close();
}

}  // namespace
