#pragma once

#include <string>

/// One market research form of "Town/XMLFile/MaketResearchInforType" in the player's language.
struct MaketResearchInforType {
    int iD = 0;
    std::string name;   // the form's button label
    std::string infor;  // the form's description
};
