#pragma once

#include "platform/Component.hpp"

/// The result of a technology research: the object's picture at its new level.
class TechnogyResultController final : public platform::Component {
public:
    int IDObject = 0;
    int levelObject = 0;

    void SetObject(int id, int level) {
        IDObject = id;
        levelObject = level;
    }
    void OnEnable() override;
    void Start() override;
    void Close_Click();
    void Destroy();
};
