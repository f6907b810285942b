#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempDir.hpp"

/// A test with a settings file of its own ("pay-center.json" in a fresh folder).
class SettingsFileTest : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& text) {
        const auto file = dir_ / "pay-center.json";
        std::ofstream(file) << text;
        return file;
    }
    testsupport::TempDir dir_;
};
