/*
 * Reads a script line by line, turns each command into pointer, key, preference or clock calls,
 * and runs the engine in fixed frames so that their effects can be seen before the answer is
 * given. Run hands lines to Execute, which splits them, checks the arguments and calls the
 * driver's methods; the same methods can be called directly. Input calls here are followed by at
 * least one frame before the method returns. An answer that starts with "error:" marks a failure
 * and is counted by Run. The quit command, or a close the game accepts, sets finished_, and Run
 * then reads no further line.
 */
#include "platform/headless/ScriptDriver.hpp"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>
#include <thread>

#include "platform/Application.hpp"
#include "platform/Canvas.hpp"
#include "platform/Engine.hpp"
#include "platform/Input.hpp"
#include "platform/Node.hpp"
#include "platform/Preferences.hpp"
#include "platform/SceneManager.hpp"
#include "platform/ValueRegistry.hpp"
#include "platform/WallClock.hpp"
#include "platform/widgets/Label.hpp"
#include "platform/widgets/Widget.hpp"

namespace platform {

namespace {
// Runs of spaces, tabs and a trailing carriage return all separate words, so no word is ever empty
// and words[0][0] can be read once the list is known to have an entry.
std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// Everything after the command word and the first argument, spaces kept (paths and texts may hold spaces).
std::string RestAfter(const std::string& line, size_t words) {
    // Each turn skips blanks and then one word. For "set a  b c" and 2 words, `at` goes to 3, then
    // to 5; the search below moves it to 7 and the result is "b c".
    size_t at = 0;
    for (size_t i = 0; i < words; ++i) {
        at = line.find_first_not_of(" \t", at);
        at = line.find_first_of(" \t", at);
        // The line ended within or before a skipped word, so nothing can follow it.
        if (at == std::string::npos) return "";
    }
    at = line.find_first_not_of(" \t", at);
    if (at == std::string::npos) return "";
    auto end = line.find_last_not_of(" \t\r");
    return line.substr(at, end - at + 1);
}

// A finite number; "inf" and "nan" are refused, since nothing a script asks for can take them.
std::optional<double> Number(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" is refused while "1e3" is taken. std::from_chars
    // accepts a minus sign but no leading plus.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// A whole number in [low, high], so that the cast to int that follows is always defined.
std::optional<int> WholeNumber(const std::string& text, int low, int high) {
    auto value = Number(text);
    // The value is judged, not its spelling: "2.0" passes as 2, "2.5" does not.
    if (!value || *value != std::floor(*value) || *value < low || *value > high) return std::nullopt;
    return static_cast<int>(*value);
}

constexpr int kMostFrames = std::numeric_limits<int>::max();
// A wheel turn larger than this is no hand's: 100 notches cross the whole map.
constexpr float kMostNotches = 100;

// Seconds of frames to run: at least 0 and no more frames than a step can count.
std::optional<double> Duration(const std::string& text) {
    auto seconds = Number(text);
    // The limit is tested in frames: 2 seconds are about 120 of them.
    if (!seconds || *seconds < 0 || *seconds / ScriptDriver::kStep > kMostFrames) return std::nullopt;
    return seconds;
}

// The cast drops the fraction, so the upper bound shown in messages is itself a duration that
// Duration accepts.
const std::string kDurationRange = "from 0 to " + std::to_string(static_cast<long long>(kMostFrames * double{ScriptDriver::kStep}));
}  // namespace

bool ScriptDriver::IsWallClockTime(double secondsSince1970) {
    return std::isfinite(secondsSince1970) && secondsSince1970 >= 0 && secondsSince1970 <= kLatestWallClock;
}

// The map is built on first use, so commands can be added during static initialisation in whatever
// order the files come. All drivers share it.
std::map<std::string, ScriptDriver::Command>& ScriptDriver::Extra() {
    static std::map<std::string, Command> commands;
    return commands;
}

// Adding a name again replaces the earlier command. Execute tries its built-in commands first, so
// an added one with the same name is reached at most when the built-in lacks its arguments.
void ScriptDriver::AddCommand(const std::string& name, Command command) { Extra()[name] = std::move(command); }

ScriptDriver::ScriptDriver(Canvas& canvas) : canvas_(canvas) {}

void ScriptDriver::Step(int frames) {
    for (int i = 0; i < frames; ++i) Engine::Frame(kStep);
}

// Rounds to the nearest frame: 0.1 s runs 6 frames, and 0.005 s runs none.
void ScriptDriver::StepSeconds(float seconds) { Step(static_cast<int>(std::clamp<long>(std::lround(seconds / kStep), 0, kMostFrames))); }

// The value is compared before the time is checked, so one that already matches returns true
// without running a frame, even with 0 seconds.
bool ScriptDriver::AwaitValue(const std::string& name, const std::string& wanted, double seconds) {
    using Clock = std::chrono::steady_clock;
    // A steady clock keeps the limit unaffected by changes to the system time.
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    while (ValueRegistry::Get(name) != wanted) {
        if (Clock::now() >= end) return false;
        // Taken before the frame runs, so the sleep covers only what the frame left of its 1/60 s;
        // after a slow frame it returns at once.
        const auto frameEnd = Clock::now() + std::chrono::duration<double>(kStep);
        Step(1);
        std::this_thread::sleep_until(frameEnd);
    }
    return true;
}

std::optional<Vec2> ScriptDriver::TapPoint(const std::string& path, std::string& error) const {
    Node* node = SceneManager::FindPath(path);
    if (!node) {
        error = "no node " + path;
        return std::nullopt;
    }
    if (!node->ActiveInHierarchy()) {
        error = "node " + path + " is not active";
        return std::nullopt;
    }
    // The first widget with a positive width decides; a node without one falls back to its own
    // position.
    for (const auto& component : node->Components()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->width > 0) {
            Rect box = widget->ScreenBounds();
            return Vec2{(box.left + box.right) / 2, (box.bottom + box.top) / 2};
        }
    }
    return node->WorldPosition();
}

// The point is found once and used for both press and release, even if the node moves meanwhile.
// An error about what was hit comes after the press has been made, so the game may have changed
// all the same.
std::optional<std::string> ScriptDriver::Hold(const std::string& path, float seconds) {
    std::string error;
    auto point = TapPoint(path, error);
    if (!point) return error;
    // The press may destroy what it lands on (a dialog's OK): only its path is kept.
    Widget* hit = Engine::HitTest(*point);
    std::string hitPath = hit ? hit->GetNode().Path() : std::string();
    Input::PointerDown(*point);
    // At least one frame runs between press and release, even for 0 seconds.
    StepSeconds(std::max(seconds, kStep));
    Input::PointerUp(*point);
    Step(1);
    if (hitPath.empty()) return "nothing at " + path + " takes a press";
    // A hit on a child counts as a hit on the node, as with a button whose inner part takes the
    // press.
    if (IsOrUnder(hitPath, path)) return std::nullopt;
    return "the press on " + path + " landed on " + hitPath;
}

// Sends no input. A missing or hidden node, or a point where nothing is hit, gives false.
bool ScriptDriver::TapCovered(const std::string& path) const {
    std::string error;
    auto point = TapPoint(path, error);
    Widget* hit = point ? Engine::HitTest(*point) : nullptr;
    return hit && !IsOrUnder(hit->GetNode().Path(), path);
}

// The added slash keeps siblings apart: "a/bc" is not under "a/b", but "a/b/c" is. Searching
// backwards from position 0 tests only the start of the text.
bool ScriptDriver::IsOrUnder(const std::string& hitPath, const std::string& path) {
    return hitPath == path || hitPath.rfind(path + "/", 0) == 0;
}

std::optional<std::string> ScriptDriver::Tap(const std::string& path) { return Hold(path, kStep); }

void ScriptDriver::Drag(Vec2 from, Vec2 to, int frames) {
    Input::PointerDown(from);
    Step(1);
    // Counting from 1 makes the last move land exactly on `to`: from x 0 to 100 in 10 frames the
    // moves go to 10, 20 and so on up to 100. With 0 frames no move is sent and nothing is
    // divided.
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        Input::PointerMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Step(1);
    }
    Input::PointerUp(to);
    Step(1);
}

void ScriptDriver::Back() {
    Input::KeyDown("Escape");
    Step(1);
}

void ScriptDriver::Pause() {
    Engine::ApplicationPause(true);
    Step(1);
}

std::optional<std::string> ScriptDriver::Wheel(const std::string& path, float notches) {
    std::string error;
    auto point = TapPoint(path, error);
    if (!point) return error;
    // The wheel call carries no position, so the pointer must be over the node first.
    Input::PointerMove(*point);
    Input::Wheel({0, notches});
    Step(1);
    return std::nullopt;
}

void ScriptDriver::Key(const std::string& name) {
    Input::KeyDown(name);
    Step(1);
}

std::string ScriptDriver::Close() {
    Application::RequestClose();
    // The game gets one frame to act on the request before the answer is read.
    Step(1);
    if (!Application::QuitRequested()) return "close = asked";
    finished_ = true;
    return "close = quit";
}

void ScriptDriver::Resume() {
    Engine::ApplicationPause(false);
    Step(1);
}

// Unlike Exists, this also reads labels on inactive nodes.
std::optional<std::string> ScriptDriver::LabelText(const std::string& path) const {
    Node* node = SceneManager::FindPath(path);
    if (!node) return std::nullopt;
    auto* label = node->GetComponent<Label>();
    if (!label) return std::nullopt;
    return label->Text();
}

bool ScriptDriver::Exists(const std::string& path) const {
    Node* node = SceneManager::FindPath(path);
    return node && node->ActiveInHierarchy();
}

bool ScriptDriver::Screenshot(const std::string& file) {
    // Draws the present state without running a frame.
    Engine::Render(canvas_);
    return canvas_.SavePng(file);
}

std::string ScriptDriver::Pref(const std::vector<std::string>& args) const {
    // Callers must have checked that a key follows the command word.
    const std::string& key = args[1];
    return "pref " + key + " = " + Preferences::Describe(key).value_or("(none)");
}

// A built-in command with too few arguments matches no branch here and falls through to the added
// commands, then to the final error.
std::string ScriptDriver::Execute(const std::string& line) {
    auto words = Split(line);
    if (words.empty() || words[0][0] == '#') return "";
    const std::string& command = words[0];
    std::string rest = RestAfter(line, 1);
    auto needs = [&](size_t count) { return words.size() >= count + 1; };
    if (command == "step" && needs(1)) {
        auto frames = WholeNumber(words[1], 0, kMostFrames);
        if (!frames) return "error: step needs a whole number of frames from 0 to " + std::to_string(kMostFrames) + ", not " + words[1];
        Step(*frames);
        return "step = " + words[1];
    }
    if (command == "wait" && needs(1)) {
        auto seconds = Duration(words[1]);
        if (!seconds) return "error: wait needs seconds " + kDurationRange + ", not " + words[1];
        StepSeconds(static_cast<float>(*seconds));
        return "wait = " + words[1];
    }
    if (command == "await" && needs(3)) {
        auto seconds = Duration(words[1]);
        if (!seconds) return "error: await needs seconds " + kDurationRange + ", not " + words[1];
        // An unknown name fails at once instead of using up the whole waiting time.
        if (!ValueRegistry::Get(words[2])) return "error: await " + words[2] + " is not an exposed value";
        const std::string wanted = RestAfter(line, 3);
        if (AwaitValue(words[2], wanted, *seconds)) return "await " + words[2] + " = " + wanted;
        return "error: await " + words[2] + " is still " + ValueRegistry::Get(words[2]).value_or("") + " after " + words[1] + " s";
    }
    if (command == "scene") return "scene = " + SceneManager::LoadedSceneName();
    if (command == "tap" && needs(1)) {
        if (auto error = Tap(rest)) return "error: tap " + *error;
        return "tap " + rest + " = ok";
    }
    if (command == "hold" && needs(2)) {
        auto seconds = Duration(words.back());
        // The last word is the time and what precedes it the path, so "hold Menu/Big Button 2"
        // presses "Menu/Big Button".
        std::string path = rest.substr(0, rest.find_last_of(' '));
        if (!seconds) return "error: hold needs seconds " + kDurationRange + ", not " + words.back();
        if (auto error = Hold(path, static_cast<float>(*seconds))) return "error: hold " + *error;
        return "hold " + path + " = ok";
    }
    if (command == "back") return Back(), "back = ok";
    if (command == "pause") return Pause(), "pause = ok";
    if (command == "resume") return Resume(), "resume = ok";
    if (command == "close") return Close();
    if (command == "key" && needs(1)) return Key(words[1]), "key " + words[1] + " = ok";
    if (command == "wheel" && needs(2)) {
        std::string path = rest.substr(0, rest.find_last_of(' '));
        float notches = 0;
        auto [end, fault] = std::from_chars(words.back().data(), words.back().data() + words.back().size(), notches);
        if (fault != std::errc() || end != words.back().data() + words.back().size() || !std::isfinite(notches) ||
            std::abs(notches) > kMostNotches)
            return "error: wheel needs notches from -" + std::to_string(static_cast<int>(kMostNotches)) + " to " +
                   std::to_string(static_cast<int>(kMostNotches)) + ", not " + words.back();
        if (auto error = Wheel(path, notches)) return "error: wheel " + *error;
        return "wheel " + path + " = ok";
    }
    if (command == "print" && needs(1)) {
        auto text = LabelText(rest);
        if (!text) return "error: print " + rest + " is not a label";
        return rest + " = " + *text;
    }
    if (command == "exists" && needs(1)) return "exists " + rest + " = " + (Exists(rest) ? "true" : "false");
    if (command == "get" && needs(1)) {
        auto value = ValueRegistry::Get(words[1]);
        if (!value) return "error: get " + words[1] + " is not an exposed value";
        return words[1] + " = " + *value;
    }
    if (command == "set" && needs(2)) {
        std::string value = RestAfter(line, 2);
        if (!ValueRegistry::Set(words[1], value)) {
            std::string accepts = ValueRegistry::Accepts(words[1]);
            return "error: set " + words[1] + " cannot take " + value + (accepts.empty() ? "" : " (it takes " + accepts + ")");
        }
        // Answers with the value read back, not with the text the script gave.
        return words[1] + " = " + ValueRegistry::Get(words[1]).value_or(value);
    }
    if (command == "pref" && needs(1)) return Pref(words);
    if (command == "pref-int" && needs(2)) {
        constexpr int kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
        auto value = WholeNumber(words[2], kLow, kHigh);
        if (!value) {
            return "error: pref-int needs a whole number from " + std::to_string(kLow) + " to " + std::to_string(kHigh) + ", not " +
                   words[2];
        }
        Preferences::SetInt(words[1], *value);
        return Pref(words);
    }
    // The text may be left out, which stores an empty string.
    if (command == "pref-text" && needs(1)) {
        Preferences::SetString(words[1], RestAfter(line, 2));
        return Pref(words);
    }
    if (command == "clock" && needs(1)) {
        // The plus is cut off because Number refuses it; a negative number moves the clock back.
        auto seconds = Number(words[1][0] == '+' ? words[1].substr(1) : words[1]);
        if (!seconds) return "error: clock needs +SECONDS, not " + words[1];
        // Checked before the clock is touched, so a refused command leaves it running or fixed as
        // it was.
        if (!IsWallClockTime(WallClock::NowSeconds() + *seconds))
            return "error: clock " + words[1] + " would leave 1970 to the end of year 9999";
        // The first use stops the clock at its present time, and later ones add to it: +60 and
        // then +30 leave it 90 s on.
        if (!WallClock::IsFixed()) WallClock::SetFixed(WallClock::NowSeconds());
        WallClock::Advance(*seconds);
        return "clock = " + std::to_string(static_cast<long long>(WallClock::NowSeconds()));
    }
    if (command == "screenshot" && needs(1)) {
        if (!Screenshot(rest)) return "error: screenshot " + rest + " could not be written";
        return "screenshot = " + rest;
    }
    if (command == "quit") {
        finished_ = true;
        return "quit = ok";
    }
    // The added command receives the command word too, so its first argument is args[1].
    if (auto it = Extra().find(command); it != Extra().end()) return it->second(words);
    return "error: unknown command or missing argument: " + line;
}

int ScriptDriver::Run(std::istream& in, std::ostream& out) {
    int errors = 0;
    // The flag is tested before reading, so lines after the one that finished the script stay in
    // the stream.
    for (std::string line; !finished_ && std::getline(in, line);) {
        std::string answer;
        try {
            // A standard exception becomes an error answer, and the script goes on with its next
            // line.
            answer = Execute(line);
        } catch (const std::exception& error) {
            answer = std::string("error: ") + error.what();
        }
        if (answer.empty()) continue;
        // Going by the prefix counts errors from added commands as well.
        if (answer.rfind("error:", 0) == 0) ++errors;
        out << answer << std::endl;
    }
    return errors;
}

}  // namespace platform
