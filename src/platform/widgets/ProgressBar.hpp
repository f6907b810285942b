#pragma once

#include <string>

#include "platform/Canvas.hpp"
#include "platform/widgets/Widget.hpp"

namespace platform {

/// A bar: its track picture at full size and its fill picture from the left edge, value 0..1.
class ProgressBar final : public Widget {
public:
    void Configure(const pugi::xml_node& element, const LoadContext& context) override;
    void Draw(Canvas& canvas, const DrawState& state) override;
    std::size_t Signature() const override;

    std::string track;
    std::string fill;
    float value = 0;
    float inset = 4;  ///< the fill sits this far inside the track
};

}  // namespace platform
