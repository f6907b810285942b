#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/GameHost.hpp"
#include "app/Options.hpp"
#include "platform/Application.hpp"
#include "platform/Log.hpp"
#include "platform/headless/HeadlessRunner.hpp"
#include "platform/headless/ScriptDriver.hpp"
#include "platform/sdl/SdlWindowRunner.hpp"

namespace {

int RunHeadless(const Options& options) {
    // Lives as long as the function because script may point at it until RunScript has returned.
    std::ifstream file;
    std::istream* script = &std::cin;
    if (options.script != "-") {
        // A folder opens like a file and reads as empty: the run would do nothing and report success.
        if (std::filesystem::is_directory(options.script)) {
            std::cerr << "the script \"" << options.script << "\" is a folder; give a file of commands, or - for standard input\n";
            return 2;
        }
        file.open(options.script);
        if (!file) {
            std::cerr << "cannot read the script \"" << options.script << "\"\n";
            return 2;
        }
        script = &file;
    }
    // Answers go to standard output; the log must not mix into them.
    platform::Log::SetPrintLevel(platform::LogLevel::Warning);
    platform::HeadlessRunner runner;
    GameHost::Boot(options);
    runner.Driver().Step(1);
    int code = runner.RunScript(*script, std::cout);
    GameHost::Shutdown();
    return code;
}

int RunWindowed(const Options& options) {
    std::string why;
    if (!platform::SdlWindowRunner::OpenDisplay(why)) {
        std::cerr << "cobblefield: no display was found (" << why << ").\n"
                  << "Start it from a desktop session, or run it without a window:\n"
                  << "  cobblefield --headless --script FILE   (or --script - to type commands)\n";
        return 3;
    }
    platform::Application::SetSystemLanguages(platform::SdlWindowRunner::PreferredLanguages());
    try {
        GameHost::Boot(options);
    } catch (const std::exception& error) {
        // Started from a menu, the player sees no terminal: the reason shows in a box as well.
        std::cerr << "cobblefield: " << error.what() << "\n";
        platform::SdlWindowRunner::ShowError(error.what());
        return 1;
    }
    int code = platform::SdlWindowRunner::Run("Cobblefield");
    GameHost::Shutdown();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    // The test is whether a code is present, not its value: a returned 0 also ends the program
    // here.
    if (auto code = Options::Parse(argc, argv, options)) return *code;
    try {
        return options.headless ? RunHeadless(options) : RunWindowed(options);
    } catch (const std::exception& error) {
        std::cerr << "cobblefield: " << error.what() << "\n";
        return 1;
    }
}
