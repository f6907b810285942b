/*
 * Decodes the sound files named in Sounds/Clips.xml and measures their samples for length,
 * loudness and difference from one another. ReadClips gives the list by clip name, Decode turns a
 * file into raw samples, and Seconds and RmsDb work on those. Both helpers count on the format
 * SetUp asks for, interleaved stereo at 44100 frames a second, so a change there must be carried
 * into their constants.
 */
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

const std::string kAssets = COBBLEFIELD_ASSETS;

struct ClipEntry {
    // Relative to the assets folder and without ".ogg", which Decode adds.
    std::string file;
    bool music = false;
};

// A failed load is recorded and gives an empty map; ASSERT cannot be used in a function that
// returns a value. Of two clips with one name, the later wins.
std::map<std::string, ClipEntry> ReadClips() {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((kAssets + "/Sounds/Clips.xml").c_str()));
    std::map<std::string, ClipEntry> clips;
    // A clip without a music attribute reads as false, a plain sound effect.
    for (pugi::xml_node clip : doc.child("Clips").children("Clip"))
        clips[clip.attribute("name").value()] = {clip.attribute("file").value(), clip.attribute("music").as_bool()};
    return clips;
}

// Decodes clips to 16-bit stereo at 44.1 kHz through the mixer the game plays them with.
class SoundClips : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already set in the environment. This must come before
        // SDL starts its audio.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        Mix_Init(MIX_INIT_OGG);
        // Mix_LoadWAV converts to the format opened here, so no clip can be decoded before this
        // call.
        ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
    }
    void TearDown() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    static std::vector<std::int16_t> Decode(const std::string& file) {
        Mix_Chunk* chunk = Mix_LoadWAV((kAssets + "/" + file + ".ogg").c_str());
        EXPECT_NE(chunk, nullptr) << file << ": " << Mix_GetError();
        if (!chunk) return {};
        // alen counts bytes: one second is 176400 bytes, or 88200 samples.
        std::vector<std::int16_t> samples(chunk->alen / sizeof(std::int16_t));
        // Copied out because Mix_FreeChunk releases the buffer.
        std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
        Mix_FreeChunk(chunk);
        return samples;
    }
    static double Seconds(const std::vector<std::int16_t>& samples) { return static_cast<double>(samples.size()) / 2.0 / 44100.0; }
    // RMS of the two channels mixed to one, in dB below full scale.
    static double RmsDb(const std::vector<std::int16_t>& samples) {
        double sum = 0;
        for (size_t i = 0; i + 1 < samples.size(); i += 2) {
            double mono = (samples[i] + samples[i + 1]) / 2.0 / 32768.0;
            sum += mono * mono;
        }
        // The sum holds squares, hence 10 and not 20: a steady 16384 on both channels is 0.5,
        // squared 0.25, about -6 dB.
        return 10 * std::log10(sum / (static_cast<double>(samples.size()) / 2.0));
    }
};

// Music that repeats every 40 seconds is heard as a loop; tracks of different loudness jump when
// the player goes from the menu into a level.
TEST_F(SoundClips, EveryMusicTrackLastsTwoMinutesAtOneLoudness) {
    std::map<std::string, double> loudness;
    for (const auto& [name, clip] : ReadClips()) {
        if (!clip.music) continue;
        std::vector<std::int16_t> samples = Decode(clip.file);
        EXPECT_GE(Seconds(samples), 119.99) << name;
        loudness[name] = RmsDb(samples);
    }
    ASSERT_GE(loudness.size(), 3u);
    // Compares the loudness; the default order of map entries would go by name first.
    auto [quietest, loudest] =
        std::minmax_element(loudness.begin(), loudness.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_LE(loudest->second - quietest->second, 1.0)
        << loudest->first << " is " << loudest->second << " dB RMS, " << quietest->first << " " << quietest->second;
}

// Opening, closing, buying and a refused action each sound like themselves, not like the click.
TEST_F(SoundClips, EachKindOfButtonHasItsOwnSound) {
    const std::vector<std::string> actions = {"Click 1", "Mo ra", "Dong lai", "Mua hang", "Loi"};
    std::map<std::string, ClipEntry> clips = ReadClips();
    std::set<std::string> files;
    // Compares the samples themselves, so one sound saved under two file names counts once and
    // fails the size check.
    std::set<std::vector<std::int16_t>> sounds;
    for (const std::string& action : actions) {
        // Must stop before clips[action], which would insert an empty entry for a missing name.
        ASSERT_TRUE(clips.count(action)) << action << " is not in Clips.xml";
        const ClipEntry& clip = clips[action];
        EXPECT_FALSE(clip.music) << action;
        files.insert(clip.file);
        std::vector<std::int16_t> samples = Decode(clip.file);
        EXPECT_GT(Seconds(samples), 0.05) << action;
        EXPECT_LT(Seconds(samples), 1.0) << action << " is too long for a button";
        sounds.insert(samples);
    }
    EXPECT_EQ(files.size(), actions.size());
    EXPECT_EQ(sounds.size(), actions.size());
}

}  // namespace
