#pragma once

#include <string_view>

namespace platform {

enum class Ease {
    Linear,
    InBack,
    OutBack,
    InQuart,
    OutQuart,
    InOutQuart,
    OutExpo,
    OutCirc,
    InOutSine,
    OutSine,
    InSine,
    InCubic,
    OutCubic,
};

/// The eased fraction for t in [0, 1].
float Evaluate(Ease ease, float t);
/// "outBack", "inOutQuart", ... as written in data files; false when unknown.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace platform
