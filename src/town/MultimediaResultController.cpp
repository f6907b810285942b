/*
 * Draws a campaign's percentage, hands it to the store and words the announcement from it. The
 * range has to be set before Start, which draws once and keeps the number in result; WriteTexts
 * reads it from there, so writing the texts again does not change it.
 */
#include "town/MultimediaResultController.hpp"

#include "common/GameCalls.hpp"
#include "platform/Node.hpp"
#include "platform/Random.hpp"
#include "town/TownScenesController.hpp"
#include "town/TownState.hpp"
#include "town/TownTextKeys.hpp"
#include "town/TownUi.hpp"

int MultimediaResultController::DrawPercent(int minRation, int maxRation) {
    int r = platform::Random::Range(0, 999);
    if (r % 99 <= 30) return maxRation;
    int low = minRation * 1000;
    // With 10 and 20 the draw runs from 10000 to 18999, and the division gives 10 to 18 with equal
    // weight.
    int high = maxRation * 1000 - 1000;  // exclusive
    // A range narrower than two points leaves nothing between the bounds: the lower one is taken.
    int drawn = high > low ? platform::Random::Range(low, high - 1) : low;
    return drawn / 1000;
}

void MultimediaResultController::Start() {
    result = DrawPercent(minRation, maxRation);
    WriteTexts();
    GameCalls::StoreBonusResearch(result);
}

void MultimediaResultController::WriteTexts() {
    resultString = TownScenesController::Text(TownTextKey::MultimediaResultOne) + std::to_string(result) +
                   TownScenesController::Text(TownTextKey::MultimediaResultTwo);
    TownUi::SetLabel(GetNode(), "Main/Title/Label", TownScenesController::Text(TownTextKey::CONGRATULATIONS));
    TownUi::SetLabel(GetNode(), "Main/Message", resultString);
}

void MultimediaResultController::Closed() {
    townState.scenes.townsBusy[TownScenesController::kMultimedia] = false;
    GetNode().Destroy();
}
