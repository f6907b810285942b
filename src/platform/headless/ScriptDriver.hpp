#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.hpp"

namespace platform {

class Canvas;
class Node;

/// Drives the game without a window at a fixed 1/60 s step: the automation commands of
/// `cobblefield --headless --script FILE` and the test fixture use the same calls.
/// Each command answers one line "WHAT = VALUE", or "error: ..." naming what was wrong.
class ScriptDriver final {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    /// The last moment a script or the command line may set the wall clock to: 9999-12-31 23:59:59 UTC.
    static constexpr double kLatestWallClock = 253402300799.0;
    using Command = std::function<std::string(const std::vector<std::string>& args)>;

    explicit ScriptDriver(Canvas& canvas);

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Runs frames paced to real time (what a request to another program needs) until the value
    /// named reads `wanted`, at most `seconds` of real time; false when it never did.
    bool AwaitValue(const std::string& name, const std::string& wanted, double seconds);
    /// Presses and releases the pointer on the node's centre; an error text when it cannot.
    std::optional<std::string> Tap(const std::string& path);
    std::optional<std::string> Hold(const std::string& path, float seconds);
    /// Where a tap on the node presses: the centre of its box (else its position); none, with
    /// `error` saying why, when the node is missing or hidden.
    std::optional<Vec2> TapPoint(const std::string& path, std::string& error) const;
    /// True when a tap on the node would press another control, drawn over it.
    bool TapCovered(const std::string& path) const;
    void Drag(Vec2 from, Vec2 to, int frames = 10);
    void Back();
    void Pause();
    void Resume();
    /// The window's close button: "close = asked" when the game asks first, else "close = quit",
    /// which ends the script as the program would end.
    std::string Close();
    /// Turns the mouse wheel by `notches` (positive away from the player) over the node's centre.
    std::optional<std::string> Wheel(const std::string& path, float notches);
    /// A key by name, as the window names it ("Enter", "Left", "Escape", "x").
    void Key(const std::string& name);
    std::optional<std::string> LabelText(const std::string& path) const;
    bool Exists(const std::string& path) const;
    bool Screenshot(const std::string& file);

    /// Runs one command line and returns its answer ("" for blank lines and comments).
    std::string Execute(const std::string& line);
    /// Runs every line of a script, printing each answer; returns the number of errors.
    int Run(std::istream& in, std::ostream& out);
    bool Finished() const { return finished_; }

    /// True for a wall-clock time from 1970 to kLatestWallClock.
    static bool IsWallClockTime(double secondsSince1970);

    /// Adds a command (the game's own, such as "mission").
    static void AddCommand(const std::string& name, Command command);

private:
    static bool IsOrUnder(const std::string& hitPath, const std::string& path);
    std::string Pref(const std::vector<std::string>& args) const;

    Canvas& canvas_;
    bool finished_ = false;
    static std::map<std::string, Command>& Extra();
};

}  // namespace platform
