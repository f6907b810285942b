#pragma once

#include "town/TownResult.hpp"

/// The result of a technology research: the object's picture at its new level.
class TechnologyResultController final : public TownResult {
public:
    int IDObject = 0;
    int levelObject = 0;

    void SetObject(int id, int level) {
        IDObject = id;
        levelObject = level;
    }
    void Start() override;

private:
    void Closed() override;
    void WriteTexts() override;
};
