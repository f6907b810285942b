#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

namespace {

const std::string kAssets = COBBLEFIELD_ASSETS;

struct MeanColour {
    double r = 0, g = 0, b = 0;
    double DistanceTo(const MeanColour& o) const { return std::hypot(r - o.r, g - o.g, b - o.b); }
};

// The mean colour of a picture's opaque pixels: enough to tell a white milk tank from a press of
// red and purple fruit, whatever the size the picture was drawn at.
MeanColour MeanOf(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    EXPECT_NE(loaded, nullptr) << file;
    MeanColour mean;
    if (!loaded) return mean;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    double count = 0;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            Uint32 v = row[x];
            if ((v >> 24) < 200) continue;
            mean.r += (v >> 16) & 0xff;
            mean.g += (v >> 8) & 0xff;
            mean.b += v & 0xff;
            ++count;
        }
    }
    SDL_FreeSurface(argb);
    if (count > 0) mean = {mean.r / count, mean.g / count, mean.b / count};
    return mean;
}

// The art prefix the factory's template of a machine type draws it with.
std::string FactoryArtOf(int type) {
    std::ifstream in(kAssets + "/Factory/Machine/Machine" + std::to_string(type) + ".xml");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::smatch found;
    EXPECT_TRUE(std::regex_search(text, found, std::regex("<MachineController art=\"([^\"]+)\"")))
        << "Machine" << type << ".xml names no art";
    return found.size() > 1 ? found[1].str() : std::string();
}

// The new-items popup announces machine type T with the picture Level/newitem/machine_T_L; it must
// be the machine the factory then shows for that type, at every level.
TEST(MachinePictures, TheNewItemsPictureOfATypeIsTheMachineTheFactoryShows) {
    for (int level = 1; level <= 4; ++level) {
        std::array<MeanColour, 4> factory;
        for (int type = 1; type <= 4; ++type)
            factory[static_cast<size_t>(type - 1)] = MeanOf(kAssets + "/" + FactoryArtOf(type) + "_" + std::to_string(level) + "_idle.png");
        for (int type = 1; type <= 4; ++type) {
            MeanColour popup = MeanOf(kAssets + "/Level/newitem/machine_" + std::to_string(type) + "_" + std::to_string(level) + ".png");
            size_t nearest = 0;
            for (size_t other = 1; other < factory.size(); ++other)
                if (popup.DistanceTo(factory[other]) < popup.DistanceTo(factory[nearest])) nearest = other;
            EXPECT_EQ(static_cast<int>(nearest) + 1, type) << "the new-items picture of machine type " << type << " level " << level
                                                           << " shows the factory's machine of type " << nearest + 1;
        }
    }
}

}  // namespace
