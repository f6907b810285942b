#pragma once

#include <string_view>

/// The game's version, set once by the build from the project's version: `--version`, the
/// information page and the installed package all show this one value.
inline constexpr std::string_view kGameVersion = COBBLEFIELD_VERSION;
