#pragma once

#include <string>

/// What a player does on a control that a tutorial step may wait for. The places report these to
/// the running guide, which says whether the control may act (GameCalls::GuideTakes).
enum class GuideAction {
    PanelTap,       // a tap on the help panel or its next button
    Cell,           // a farm cell (index: the cell)
    FrameItem,      // a slot of the farm's item frame (index: the slot)
    SpeedUp,        // the farm's speed-up button
    UnlockOk,       // the farm's unlock pop-up, confirmed
    UnlockCancel,   // the farm's unlock pop-up, turned down
    PlaceButton,    // a place button of the level frame (index: CommonObjectScript::Button)
    TaskButton,     // the level's target-list button
    TaskClosed,     // the target list closed
    StorageButton,  // the level's storage button
    StorageClosed,  // the storage panel closed
    Counter,        // a store counter (index: the counter)
    FireButton,     // the fire button of a counter's frame (index: the counter)
    FireOk,         // the fire question, confirmed
    FireCancel,     // the fire question, turned down
    GiftBox,        // the store's weather-gift box
    WeatherItem,    // an item of the weather-gift chooser (item: its name)
};

struct GuideEvent {
    GuideAction action = GuideAction::PanelTap;
    int index = -1;
    std::string item;

    bool operator==(const GuideEvent&) const = default;
};
