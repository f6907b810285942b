#pragma once

#include <functional>
#include <string>

#include "common/TemplateNames.hpp"
#include "platform/Component.hpp"

/// The end of a play: the stars won (all targets met for one, the money against the mission's
/// two- and three-star sums for more), the diamonds paid, the mission record stored and the next
/// mission opened, then back to the map or the same mission again. Made from its template for each
/// play that ends, under the sound player, and gone with either button.
class DialogResult final : public platform::Component {
public:
    static inline const std::string kTemplate = TemplateName::DialogResult;
    static inline const std::string kRowTemplate = TemplateName::ItemTask;  // the same rows as the target list

    /// Ends the play and shows the result (the time-out and the early finish call it).
    static void ShowResult();
    static DialogResult* Find();
    /// The stars a play ends with: 0 unless every target is met, then by the money held.
    static int StarsFor(bool complete, long long money);

    void Awake() override;
    void OnDestroy() override;

    void Show();
    void OkButton();
    void TryAgainButton();

    int reward = 0;
    int star = 0;

private:
    void DecideStars();
    void WriteTexts();
    void CopyRows();
    void StoreResult();
    void RevealStars();
    void RevealStar(int which);
    void Close(std::function<void()> then);
    void BackToMap();

    bool shown_ = false;
    bool closing_ = false;
};
