#pragma once

#include <string>
#include <vector>

#include "level/WarningTextClass.hpp"
#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Label;
class Sprite;
}  // namespace platform

/// The warning ticker of the level frame: one problem message at a time, the most urgent (the
/// smallest type) first, each for timeView seconds. The queue (levelState.warnings) is
/// process-wide so that every place can add and remove messages, and it survives scene changes;
/// this view only shows it.
/// Types in use: 3 store staff problems, 4 a machine broke down, 5 and 8 farm problems,
/// 7 a machine lacks materials.
class WarningTextView final : public platform::Component {
public:
    /// Queues a message unless one of the same type is queued already (then isDenyAdd is set).
    static void AddWarning(const WarningTextClass& warning);
    /// The problem of that type is over: a message of that type on view ends now, a queued one goes.
    static void RemoveWarning(int type);

    void Awake() override;
    void Update() override;

    std::string textWarning;
    int typeWarning = 0;
    bool isUpdate = true;
    platform::Label* LBWarningText = nullptr;
    platform::NodeRef anchorControl;

private:
    void ChooseMessage();
    /// The message on view in the language chosen now; the bar follows its width.
    void WriteMessage();
    void FitBar();
    void PopIn();
    void RemoveShown();

    platform::Sprite* bar_ = nullptr;
    int languageSeen_ = 0;
};
