#pragma once

#include "common/DialogAbs.hpp"
#include "frontend/SocialService.hpp"

namespace platform {
class Node;
}

/// The inbox of the map: the hearts friends sent (the receive tab) and the hearts they asked for
/// (the request tab), filled from the social network each time it opens.
class DialogMessage final : public DialogAbs {
public:
    /// No inbox lists more rows than this; the rest waits for the next opening.
    static constexpr std::size_t kMostRows = 100;

    void Awake() override;
    void ShowDialog(Callback callBackShowDialog = {}) override;
    void HideDialog(Callback callBackHideDialog = {}) override;
    void ReceiveButton();
    void RequestButton();
    void AddItemReceive(const SocialRequest& record);
    void AddItemRequest(const SocialRequest& record);
    void RemoveAllItem();

    /// True while the receive tab is shown.
    bool isInbox = true;

private:
    void AddItem(const char* gridPath, const SocialRequest& record);
    void ShowTab(bool receive);
    /// Lays the shown tab's rows out again and says so when it has none.
    void ShowRows();
    int RowsIn(const char* gridPath);
};
