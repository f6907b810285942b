#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/Statics.hpp"
#include "mission/MissionData.hpp"
#include "platform/Resources.hpp"

// Reads mission files from tests/fixtures/mission with fresh mission records, and puts the resource
// root back afterwards so that other tests see the assets they expect.
class MissionFixture : public ::testing::Test {
protected:
    static std::filesystem::path FixtureRoot() { return std::filesystem::path(COBBLEFIELD_FIXTURES) / "mission"; }

    void SetUp() override {
        previousRoot_ = platform::Resources::Root();
        platform::Resources::SetRoot(FixtureRoot());
        Statics::Reset("MissionData.");
    }
    void TearDown() override {
        Statics::Reset("MissionData.");
        platform::Resources::SetRoot(previousRoot_);
    }

private:
    std::filesystem::path previousRoot_;
};
