#pragma once

#include <array>
#include <string>

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Button;
class Label;
class Sprite;
}  // namespace platform

/// The title screen: the walking pig, the title button that opens the mission map once the
/// background has settled (or after 5 s at the latest), the language-dependent picture buttons,
/// the back key's exit confirmation and the progress reset key X.
class MenuController final : public platform::Component {
public:
    void Configure(const pugi::xml_node& element, const platform::LoadContext& context) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    void PlayButton();
    void Btn_Moregame_Click();
    void Btn_Feedback_Click();
    void LoginButton();
    void ShowCofirm();
    void ShowLoginDialog();
    void HideLoginDialog();
    void NothankButton();
    void BackgroundMoveFinish();
    void CallbackLogoScaleFinish();

    bool isShowLogin = false;
    bool exitScene = false;
    float time = 0;

private:
    void StartPigWalk();
    void PigLegEnded();
    void EnableTitle();
    void AskReset();
    static void ResetProgress();

    std::string dialogConfirm_ = "Common/DialogConfirm";
    std::array<std::string, 4> textureButtons_;
    std::array<std::string, 2> textureBtPaths_;
    std::array<platform::Sprite*, 2> textureBt_{};
    platform::NodeRef dialogLogin_;
    platform::NodeRef pig_;
    platform::NodeRef title_;
    platform::Label* lbTouchStart_ = nullptr;
    float pigTurnX_ = -450;
};
