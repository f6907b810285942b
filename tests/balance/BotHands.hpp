#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/headless/ScriptDriver.hpp"

namespace balance {

/// The bot's fingers: taps by node path through the script driver (the same press and release a
/// player's finger makes), waiting on the game's own clock, and moving between the places with
/// the level frame's buttons. Between frames it asks its watcher whether the play has ended (or
/// needs an answer); once it has, every further tap and wait does nothing.
class BotHands final {
public:
    /// The watcher runs every few frames; it returns true once the play is over.
    using Watcher = std::function<bool()>;
    static constexpr int kWatchFrames = 6;

    BotHands(platform::ScriptDriver& driver, Watcher watcher) : driver_(driver), watcher_(std::move(watcher)) {}

    /// Taps the node; false when the play is over or the tap found nothing to press.
    bool Tap(const std::string& path);
    void Wait(float seconds);
    bool Exists(const std::string& path) const { return driver_.Exists(path); }
    /// Where a tap on the node presses, when it shows; the press may land on what covers it.
    std::optional<platform::Vec2> TapPoint(const std::string& path) const;
    /// True when a tap on the node would land on another control drawn over it.
    bool Covered(const std::string& path) const { return driver_.TapCovered(path); }
    /// Drags the finger across the screen, as a player moves a view.
    void Drag(platform::Vec2 from, platform::Vec2 to);
    /// The automation value by name, as `get` answers it (the text after " = ").
    std::string Get(const std::string& name);
    /// Walks to a place ("Farm", "Factory", "Store", "Town") with its button; true once it shows.
    bool GoTo(const std::string& scene);
    /// Answers with Cancel the panels a tap may have opened by the way: the money-exchange offer
    /// (something asked for more than we hold), the factory's sell and unlock questions.
    void CancelStrayPanels();
    bool Stopped() const { return stopped_; }

private:
    void Watch();
    static std::string ButtonOf(const std::string& scene);

    platform::ScriptDriver& driver_;
    Watcher watcher_;
    bool stopped_ = false;
};

}  // namespace balance
