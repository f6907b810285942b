#pragma once

#include <functional>
#include <set>

#include "platform/Component.hpp"

/// The panels (and other holders) open now.
struct DialogAbsState {
    std::set<const void*> open;
    /// True while at least one panel is open.
    bool isViewPoppup = false;
};

/// The base of every panel and dialog: open while Show is set. It owns the life cycle the panels
/// share: the count of open panels behind isViewPoppup, the back key, cancelling when the
/// application resumes, and the close guard (one way out at a time).
///
/// ShowDialog activates the panel, counts it open and plays its opening; HideDialog (once per
/// opening) plays its closing, then the panel is no longer counted. The default opening scales
/// the child "Main" from 0 to 1 (ease-out-back) and the closing back to 0 (ease-in-back), in real
/// time so that they work while the game clock is stopped; a panel animated otherwise overrides
/// PlayOpening and PlayClosing and calls FinishShow and FinishHide when they end. Cancel is what
/// the back key and a resume do (HideDialog unless overridden); the hooks below say when they
/// apply. The panel's own per-frame work goes in UpdateDialog. See docs/ARCHITECTURE.md.
class DialogAbs : public platform::Component {
public:
    using Callback = std::function<void()>;

    virtual void ShowDialog(Callback callBackShowDialog = {});
    virtual void HideDialog(Callback callBackHideDialog = {});

    /// The close button of a dialog.
    void Close() { HideDialog(); }

    bool Show = false;

    /// Read anywhere; changed only by the operations below (and tests and scripts that set
    /// isViewPoppup to stand for an open panel).
    static inline DialogAbsState state;
    static int OpenPanels();
    /// Counts something that is not a panel (the loading overlay, the title's login box) as open
    /// while it shows; holding twice counts once.
    static void Hold(const void* owner);
    static void Release(const void* owner);
    /// No panel counted open (registered once in the table of process-wide values).
    static void ResetHidden();

    void Update() final;
    void OnApplicationPause(bool paused) final;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    /// What the back key and a resume do.
    virtual void Cancel() { HideDialog(); }
    /// What Enter does: nothing, unless the panel asks a question with one clear yes.
    virtual void Confirm() {}
    /// Whether the back key cancels (and Enter confirms) now (a tutorial may hold the panel open).
    virtual bool TakesBackKey() const { return true; }
    /// Whether the panel must go at once (the play ended under it).
    virtual bool ClosesNow() const { return false; }
    /// Whether coming back to the application cancels the panel.
    virtual bool CancelsOnResume() const { return true; }
    /// Whether the panel holds the screen (counts toward isViewPoppup); side panels do not.
    virtual bool IsModal() const { return true; }
    /// Whether it counts from the start of its opening, or only once the opening has ended.
    virtual bool CountsWhileOpening() const { return true; }
    virtual void UpdateDialog() {}
    virtual void PlayOpening();
    virtual void PlayClosing();

    /// The close guard: true for the first way out after opening, false for any later one. A
    /// panel that leaves without its closing (it destroys itself) calls it, then FinishHide.
    bool BeginClosing();
    bool Closing() const { return closing_; }
    /// The opening has ended: the callback given to ShowDialog runs.
    void FinishShow();
    /// The closing has ended: the panel is no longer counted, then the callback given to HideDialog runs.
    void FinishHide();

private:
    void MarkOpen();
    void MarkClosed();

    bool closing_ = false;
    Callback shown_;
    Callback hidden_;
};
