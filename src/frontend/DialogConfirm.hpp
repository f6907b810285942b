#pragma once

#include <functional>
#include <string>

#include "common/DialogAbs.hpp"
#include "common/TemplateNames.hpp"
#include "platform/NodeRef.hpp"

/// The throw-away confirmation box: a title, a text, OK and an optional Cancel. Each message gets
/// a fresh copy of the template "Common/DialogConfirm", which lives under the sound player so that
/// it survives scene changes, and destroys itself when answered.
class DialogConfirm final : public DialogAbs {
public:
    using Action = std::function<void()>;
    static inline const std::string kTemplate = TemplateName::DialogConfirm;

    /// A new dialog from the template, placed under "AudioControl" (or the scene when it is absent).
    static DialogConfirm* Create();

    void Awake() override;

    using DialogAbs::ShowDialog;
    void ShowDialog(const std::string& title, const std::string& content, Action ok, Action cancel);
    void ShowDialogHideCancel(const std::string& title, const std::string& content, Action ok, Action cancel);
    /// A question about the running play (fire a staff member, replace a research result, replay):
    /// the end of the play or the early-finish question answer it with Cancel, so that no other
    /// question opens beneath its buttons.
    void ShowDialogInPlay(const std::string& title, const std::string& content, Action ok, Action cancel);
    void ButtonOk();
    void ButtonCancel();

private:
    void Cancel() override { ButtonCancel(); }
    void Confirm() override { ButtonOk(); }
    bool ClosesNow() const override;
    void Close(Action action);

    Action okAction_;
    Action cancelAction_;
    bool closesWithPlay_ = false;
    platform::NodeRef bgBlack_;
    platform::NodeRef bgMain_;
};
