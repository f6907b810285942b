#pragma once

#include <array>
#include <string>

#include "common/DialogAbs.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Animator;
class Label;
class Sprite;
}  // namespace platform

/// The level's pause panel "PanelPause" under the frame: the level controller shows it, its
/// opening stops game time, and its buttons resume, leave (through the exit confirmation), open
/// the help, replay the mission, and switch sound and music.
class PanelPauseController final : public DialogAbs {
public:
    /// Which button closed the panel.
    enum ButtonInPause { None = 0, Menu = 1, Play = 2, Help = 3, Replay = 4 };

    void Awake() override;
    void OnEnable() override;

    // Button handlers.
    void Play_Click();
    void Menu_Click();
    void Help_Click();
    void Replay_Click();
    void Sound_Click();
    void Music_Click();
    void Setting_Click();
    // Ends of the panel's opening and closing animations.
    void EndShow();
    void EndHide();

    int IDButtonInPause = None;
    platform::NodeRef PanelConfirmExitMenu;
    platform::Label* label = nullptr;
    platform::Sprite* btn_Mussic = nullptr;
    platform::Sprite* btn_Sound = nullptr;
    /// Sound on, sound off, music on, music off.
    std::array<std::string, 4> texture{"Level/pause_sound_on", "Level/pause_sound_off", "Level/pause_music_on", "Level/pause_music_off"};
    std::array<std::string, 2> textureFuture{"Level/pause_tip_1", "Level/pause_tip_2"};

private:
    void Close(int button);
    void ShowSwitches();
    void WriteTexts();
    void AskReplay();
    void UpdateDialog() override;
    bool TakesBackKey() const override;
    void Cancel() override { Play_Click(); }
    bool ClosesNow() const override;
    // Coming back to the game leaves the pause where it is.
    bool CancelsOnResume() const override { return false; }
    // The game runs on under the panel until its opening has ended.
    bool CountsWhileOpening() const override { return false; }
    void PlayOpening() override;
    void PlayClosing() override;

    platform::Animator* animator_ = nullptr;
    platform::Sprite* future_ = nullptr;
    platform::Label* title_ = nullptr;
    int languageSeen_ = -1;
    bool soundSeen_ = true;
    bool musicSeen_ = true;
};
