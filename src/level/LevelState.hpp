#pragma once

#include <array>
#include <vector>

#include "level/WarningTextClass.hpp"

/// The running play's values every place reads: the level's money, days and stock, and what the
/// level frame's storage, warning ticker, cameras and weather icon keep between scenes. One
/// instance, `levelState`; a new process-wide start is `levelState = {}`. Scripts know each value
/// by the name of the class that shows it ("CommonObjectScript.dollar").
struct LevelState {
    static constexpr int kMaterialCount = 9;
    static constexpr int kProductCount = 16;

    int dollar = 0;
    /// The days left: the clock ends the play when they reach 0.
    float maxTimeOfMission = 0;
    /// The weekday shown (1 Monday .. 7 Sunday).
    int idDay = 1;
    int indexGuide = 1;
    bool isGuide = false;
    /// The money changed outside the level controller: its label follows on the next frame.
    bool isChangedDollar = false;
    int rewardCustomerRate = 0;
    /// What the player holds, by material number - 1 and by product number - 7.
    std::array<int, kMaterialCount> arrayMaterials{};
    std::array<int, kProductCount> arrayProducts{};
    bool isEndGame = false;
    bool isLeavedFarm = false;
    bool isViewComplete = false;
    /// The play has ended (its days ran out): the level takes no more input but the way out, the
    /// pause panel's way back to the map and the back key.
    bool isPlayOver = false;

    /// The storage panel's order of kinds: the slots in the order each kind first appeared, -1 after
    /// the last one.
    struct Storage {
        std::array<int, kMaterialCount> memoryMaterial{};
        std::array<int, kProductCount> memoryProduct{};
    } storage;

    /// The warning ticker's queue, which every place adds to and which outlives scene changes.
    struct Warnings {
        float timeView = 4;
        float timeViewCount = 0;
        bool isDenyAdd = false;
        std::vector<WarningTextClass> queueWarning;
        /// Position in queueWarning of the message on view; -1 while none is.
        int countAtView = -1;
    } warnings;

    /// The factory camera: the machine position to look at (1..6, 0 = the centre), whether the
    /// player drags the view (true) or the camera glides to IDPosition (false), and whether the
    /// press under way has left the drag threshold.
    struct Camera {
        int IDPosition = 0;
        bool isDrag = true;
        bool pressLeftThreshold = false;
    } camera;

    /// The weather icon shows the day's weather large.
    struct WeatherIcon {
        bool isScale = false;
    } weatherIcon;
};

inline LevelState levelState;
