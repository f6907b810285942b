#pragma once

#include <array>

#include "platform/Component.hpp"
#include "platform/NodeRef.hpp"

class ClickBackGround;

/// The six position cells ("ButtonBG"). On the factory's first frame it makes the level's
/// factory controller when the level has none, and shows which cells are open: the mission's
/// first ones and those unlocked with diamonds in this level.
class ButtonBackGroundController final : public platform::Component {
public:
    static constexpr int kCells = 6;

    /// Cell i shows position 6 for i = 0 and position 6 - i otherwise.
    std::array<ClickBackGround*, kCells> buttonBackGroundClick{};
    int cellUnLock = 0;
    bool isUpdate = false;

    /// The cell index of a position: (6 - position) mod 6.
    static int CellOf(int position) { return (kCells - position) % kCells; }
    static int PositionOf(int cell) { return cell == 0 ? kCells : kCells - cell; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Tutorial();
    void SetCellsEnabled(int onlyCell);
};
