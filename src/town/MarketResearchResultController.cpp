/*
 * Turns a finished research's precision range into percentages per product and shows them as a
 * grid of slots. Start draws one precision, applies it to the demand weights of the store's
 * products and builds the slots once, so the range must be set before it runs. Closing does not
 * discard the result while a level is there: the node moves under the level's frame, replaces the
 * result kept before and waits behind the result button. The first close also frees the research
 * house for a new order.
 */
#include "town/MarketResearchResultController.hpp"

#include <algorithm>

#include "common/CreateAndControlPanelHelp.hpp"
#include "common/TutorialPointer.hpp"
#include "level/CommonObjectScript.hpp"
#include "mission/MissionState.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/Random.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "platform/widgets/Grid.hpp"
#include "platform/widgets/ScrollView.hpp"
#include "town/MarketResearchController.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/TownTextKeys.hpp"
#include "town/TownTutorial.hpp"
#include "town/TownUi.hpp"

// Draws in thousandths and cuts back to whole percent: 60 and 70 give 60000 to 69999, so 60 to 69
// and never 70. When the maximum is not above the minimum, the minimum is returned.
int MarketResearchResultController::DrawPrecision(int precisionMin, int precisionMax) {
    int low = precisionMin * 1000;
    int high = precisionMax * 1000;
    return (high > low ? platform::Random::Range(low, high - 1) : low) / 1000;
}

// Products with a weight of 0 are left out. The division truncates: at r = 65 a weight of 30 gives
// 1950 / 100 = 19, and a weight of 1 gives 0, which stays in the list but gets no slot.
std::vector<MarketResearchResultController::ProductShare> MarketResearchResultController::Shares(const std::vector<ProductData>& products,
                                                                                                 int r) {
    std::vector<ProductShare> shares;
    for (const auto& product : products)
        if (product.numberRequest != 0) shares.push_back({product.idProduct, r * product.numberRequest / 100});
    std::stable_sort(shares.begin(), shares.end(), [](const auto& a, const auto& b) { return a.percentProduct < b.percentProduct; });
    return shares;
}

void MarketResearchResultController::WriteTexts() {
    TownUi::SetLabel(GetNode(), "Main/Title/Label", TownScenesController::Text(TownTextKey::CONGRATULATIONS));
    TownUi::SetLabel(GetNode(), "Main/Message", TownScenesController::Text(TownTextKey::MarketResearchResult));
}

void MarketResearchResultController::Start() {
    WriteTexts();
    const auto& products = missionState.records.shopDataMission.listProducts;
    for (const auto& product : products) {
        totalNumberRequest += std::max(product.numberRequest, 0);
        IDAllowViewProduct.push_back(product.idProduct);
    }
    listProductShares = Shares(products, DrawPrecision(precisionMin, precisionMax));
    ShowShares();
}

void MarketResearchResultController::ShowShares() {
    platform::Node* grid = GetNode().FindRequired("Main/Slots/Grid");
    if (!grid) return;
    // Every product with a share gets a slot, largest share first.
    count = 0;
    // The list is ascending, so it is walked backwards. The sort is stable, which means products
    // with equal shares appear in the reverse of their store order.
    for (auto entry = listProductShares.rbegin(); entry != listProductShares.rend(); ++entry) {
        if (entry->percentProduct == 0) continue;
        platform::Node* slot = nullptr;
        try {
            slot = platform::SceneLoader::Instantiate(kSlotTemplate, grid);
        } catch (const platform::DataError& error) {
            platform::Log::Error("the market research result cannot show its products: {}", error.what());
            // A slot that cannot be built ends the filling; slots already made stay, but the grid
            // is not laid out and count keeps their number.
            return;
        }
        slot->name = "Slot" + std::to_string(count);
        TownUi::SetImage(*slot, "Texture", "Goods/product/" + std::to_string(entry->iDProduct));
        TownUi::SetLabel(*slot, "Label", std::to_string(entry->percentProduct));
        ++count;
    }
    if (auto* layout = grid->GetComponent<platform::Grid>()) layout->Reposition();
    if (platform::Node* slots = GetNode().Find("Main/Slots"))
        if (auto* scroll = slots->GetComponent<platform::ScrollView>()) scroll->enabled = count > kVisibleSlots;
}

bool MarketResearchResultController::TutorialWaitsForClose() const {
    return TownTutorial::At(MarketResearchController::kResearchTutorialMission, MarketResearchController::kResultStep);
}

// The pointers are taken off whenever the close button is not awaited, so none stays on it while
// the popup closes or after the step has passed.
void MarketResearchResultController::UpdateDialog() {
    TownResult::UpdateDialog();
    platform::Node* button = GetNode().Find("Main/Button");
    if (!button) return;
    if (TutorialWaitsForClose() && Show && !Closing()) {
        TutorialPointer::Show(*button, TutorialPointer::kCircle, MarketResearchController::kRingOnButton);
        TutorialPointer::Show(*button, TutorialPointer::kHand, 1);
    } else {
        TutorialPointer::RemoveAll(*button);
    }
}

void MarketResearchResultController::Closed() {
    if (TutorialWaitsForClose()) CreateAndControlPanelHelp::SetStep(MarketResearchController::kResultStep + 1);
    platform::Node* frame = platform::Node::FindByName("CommonObject");
    auto* level = CommonObjectScript::Instance();
    // A result shown again from the result button belongs to a research that has long ended: its
    // close leaves the house as it is, busy when a newer research runs.
    bool firstClose = !level || level->maketResearchResult.Get() != &GetNode();
    if (frame && level) {
        // Only one result is kept. The comparison with this node matters when the result is closed
        // again from the result button: it would otherwise destroy itself.
        if (platform::Node* previous = level->maketResearchResult.Get(); previous && previous != &GetNode()) previous->Destroy();
        level->maketResearchResult = &GetNode();
        GetNode().SetParent(frame);
        GetNode().SetActive(false);
        level->ResultButtonVisible();
        level->typeReasearch = 0;
    } else {
        GetNode().Destroy();
    }
    if (firstClose) townState.scenes.townsBusy[TownScenesController::kMarketResearch] = false;
}
