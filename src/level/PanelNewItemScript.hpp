#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/DialogAbs.hpp"
#include "mission/NewItem.hpp"
#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

namespace platform {
class Animator;
class Label;
class Sprite;
}  // namespace platform

class CommonObjectScript;

/// The popup at the start of a level that shows what this mission unlocks for the first time
/// ("NewItemsPopup" under the frame): up to six cells, one per unlocked thing. While it is open the
/// level clock stands still; OK (or the back key, routed by the level controller) closes it.
class PanelNewItemScript final : public DialogAbs {
public:
    static constexpr size_t kMaxSeats = 6;
    static constexpr std::array<const char*, 4> kStaffNames{"sakura", "peter", "sarah", "nam"};
    static constexpr std::array<const char*, 6> kHouseNames{"staff",          "superMarket", "multimedia",
                                                            "marketResearch", "lottery",     "technology"};

    /// What a cell shows for one unlocked thing: the picture, the size of the cell's picture
    /// widgets, and whether the sprite widget (rather than the image widget) shows it. An empty
    /// image means the thing is unknown to the game.
    struct Picture {
        std::string image;
        float width = 0;
        float height = 0;
        bool sprite = false;
    };

    /// The cells' local positions for count things (one centred row up to three, two rows above).
    static std::vector<platform::Vec2> SeatPositions(size_t count);
    Picture PictureFor(const NewItem& item) const;

    void Awake() override;
    void Start() override;

    void SetDataShow(const std::vector<NewItem>& datas, CommonObjectScript* commonObject);
    void OkButton();
    /// End of the closing animation "EndShowNewItem".
    void EndShowNewItem();

    int countSeat = 0;
    std::array<platform::NodeRef, kMaxSeats> listItems;
    std::array<platform::Sprite*, kMaxSeats> listTextures{};
    std::array<platform::Sprite*, kMaxSeats> listSprites{};
    /// The cells' badges, then the title, the subtitle and the close caption.
    std::array<platform::Label*, kMaxSeats + 3> listLabels{};
    /// Advertising methods 0..4 (flyer, magazine, internet, radio, television).
    std::array<std::string, 5> methodMultimedia{"Level/newitem/media_flyer", "Level/newitem/media_magazine", "Level/newitem/media_internet",
                                                "Level/newitem/media_radio", "Level/newitem/media_tivi"};
    /// Research forms 0..3 (specialist, research company, village survey, testing).
    std::array<std::string, 4> methodResearchs{"Level/newitem/research_specialist", "Level/newitem/research_company",
                                               "Level/newitem/research_trip", "Level/newitem/research_testing"};
    CommonObjectScript* common = nullptr;
    bool ischangeLanguage = false;

private:
    void ShowItem(size_t seat, const NewItem& item);
    void ChangeLanguage();

    platform::Animator* animator_ = nullptr;
    // A popup the level controller answers: it decides what the back key and a resume do to it.
    bool TakesBackKey() const override { return false; }
    bool CancelsOnResume() const override { return false; }
    bool IsModal() const override { return false; }
    void PlayOpening() override;
    void PlayClosing() override;
};
