#pragma once

#include <string>

#include "platform/Component.hpp"
#include "platform/Math.hpp"

class ItemAbstract;

namespace platform {
class Label;
class Node;
}  // namespace platform

/// One row of the target list or of the result's list: the target's text, its progress
/// "(current/target)" and a tick that comes on once the target is reached.
class ItemTask final : public platform::Component {
public:
    static constexpr platform::Color kListGreen{0, 1, 0, 1};
    static constexpr platform::Color kResultGreen{0.078431375f, 0.5882353f, 0.078431375f, 1};

    void Awake() override;
    void Update() override;

    /// A row of the target list following item under the view it has now.
    void SetData(const std::string& content, ItemAbstract* item);
    /// A row of the result copied from a row of the target list.
    void SetDataForResult(const std::string& content, ItemAbstract* item, bool followsCount, bool reached);
    /// The target's text, written again (a switch of language).
    void SetContent(const std::string& text);
    /// Reads the record again: progress text, tick and colour. A record of an earlier mission read
    /// is not followed any more; the row keeps what it showed last.
    void Refresh();

    bool finish = false;
    bool typeShow1 = false;
    ItemAbstract* item = nullptr;
    std::string content;
    platform::Color oldColor{1, 1, 1, 1};
    platform::Color newColor = kListGreen;

private:
    void Keep(const std::string& text, ItemAbstract* record);
    void ShowTick(bool on);
    void KeepContentBesideResult();

    platform::Label* lbContent_ = nullptr;
    platform::Label* lbResult_ = nullptr;
    platform::Node* togComplete_ = nullptr;
    int readCount_ = -1;
    int shownCurrent_ = 0;
    int shownTarget_ = 0;
    float contentWidest_ = 0;  ///< the target text's own limit, before the progress takes its room
};
