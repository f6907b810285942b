#pragma once

#include <string>

#include "town/TownResult.hpp"

/// The result of an advertising campaign. It is made at the end of the campaign wherever the
/// player is: its first run draws the percentage and sends the extra customers to the store; the
/// town shows it later through the result queue.
class MultimediaResultController final : public TownResult {
public:
    int minRation = 0;
    int maxRation = 0;
    int result = 0;
    std::string resultString;

    /// 32 % of draws give maxRation; the others one of minRation .. maxRation - 2, evenly.
    static int DrawPercent(int minRation, int maxRation);

    void SetRange(int min, int max) {
        minRation = min;
        maxRation = max;
    }
    void Start() override;

private:
    void Closed() override;
    void WriteTexts() override;
};
