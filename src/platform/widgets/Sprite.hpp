#pragma once

#include <string>

#include "platform/Canvas.hpp"
#include "platform/widgets/Widget.hpp"

namespace platform {

/// A picture by resource path (or a plain colour block when it has none), optionally nine-sliced.
/// Without a size it takes the picture's own size.
class Sprite final : public Widget {
public:
    void Configure(const pugi::xml_node& element, const LoadContext& context) override;
    void Draw(Canvas& canvas, const DrawState& state) override;
    std::size_t Signature() const override;

    void SetImage(const std::string& resourcePath);
    const std::string& Image() const { return image; }

    std::string image;
    Slices slices;
    bool visible = true;  ///< a hidden picture still takes part in hit testing when it catches input

private:
    /// Takes the picture's size for whatever size was not given.
    void FitPicture(Canvas& canvas);

    bool sized_ = false;
};

}  // namespace platform
