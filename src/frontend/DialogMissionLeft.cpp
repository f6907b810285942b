/*
 * Fills the left panel's fixed texts and keeps its three ranking rows hidden; the mission number
 * is not used, so the panel looks the same for each mission.
 */
#include "frontend/DialogMissionLeft.hpp"

#include <string>

#include "common/LanguageTables.hpp"
#include "common/TextKeys.hpp"
#include "frontend/DialogMotion.hpp"
#include "platform/Node.hpp"

void DialogMissionLeft::SetData(int) {
    DialogMotion::SetText(GetNode(), "Logo/Rank", LanguageTables::Text(TextKey::Rank));
    DialogMotion::SetText(GetNode(), "Note", LanguageTables::Text(TextKey::Login_content));
    DialogMotion::SetText(GetNode(), "Login/Label", LanguageTables::Text(TextKey::LOGIN));
    Hide();
}

void DialogMissionLeft::Hide() {
    // Rows are looked up with Find, so a missing one is simply skipped.
    for (int row = 1; row <= 3; ++row)
        if (platform::Node* node = GetNode().Find("ItemRank" + std::to_string(row))) node->SetActive(false);
}
