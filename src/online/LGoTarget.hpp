#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.hpp"

struct CreatedOrder;

/// The payment host, kept with the sound player over every screen (node "LGo"): the busy overlay
/// "Waiting" while the player waits for the pay center, and the waiting panel "WebView" while the
/// player pays in the browser, with Done (paid) and Cancel. It moves the pay center on every frame.
///
/// The desktop has no web view inside the game: the payment address goes to the player's browser
/// (headless, it is only kept as the value LGoTarget.url), so the address fragments that would end
/// a web view's payment page are kept but cannot be watched; the player's Done stands for them.
class LGoTarget final : public platform::Component {
public:
    /// What runs when the waiting panel closes: paid is true for Done.
    using CloseAction = std::function<void(bool paid)>;

    /// The kept host, or nullptr before the first scene.
    static LGoTarget* Share();
    /// The order is stored pending: its address goes to the browser and the waiting panel opens;
    /// closing it tells the purchase whether the player says it is paid.
    static void OpenPaymentPage(const CreatedOrder& order);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    /// Opens the address and shows the waiting panel (a second call while it shows only takes the
    /// new close action); `onClose` runs once for this opening, whichever way it closes.
    void OpenWebView(const std::string& url, std::vector<std::string> check, CloseAction onClose);
    /// Hides the waiting panel and runs the close action, the first time after an opening only.
    void CloseWebView(bool paid);
    void Done_Click() { CloseWebView(true); }
    void Cancel_Click() { CloseWebView(false); }

    bool WebViewShows() const { return webViewShows_; }
    bool WaitingShows() const { return waitingShows_; }
    const std::vector<std::string>& MonitoredFragments() const { return check_; }

private:
    void ShowWaiting(bool shows);
    void ShowTexts();

    CloseAction onViewClose_;
    std::vector<std::string> check_;
    bool webViewShows_ = false;
    bool waitingShows_ = false;
};
