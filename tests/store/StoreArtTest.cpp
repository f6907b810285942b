/*
 * Asks the store's own picture functions for the paths they build and checks that each one exists
 * as a .png in the game's assets. Since the paths come from the same functions the game uses, a
 * changed naming rule without matching files fails here.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/Resources.hpp"
#include "store/Customer.hpp"
#include "store/CustomerScript.hpp"
#include "store/EmployeeScript.hpp"
#include "store/ShowItemScript.hpp"
#include "store/Staff.hpp"

namespace {

// Every picture the store's code can ask for is in the assets: a missing one would show as a box.
class StoreArtTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Resources::SetRoot(COBBLEFIELD_ASSETS); }
    static void ExpectPicture(const std::string& path) { EXPECT_TRUE(platform::Resources::Find(path, {".png"})) << path; }
};

TEST_F(StoreArtTest, EveryStaffKindHasEachLevelInEachState) {
    const char* states[] = {"stand", "sell", "training_stand", "training", "sick", "lazy", "sleep", "fix_sick", "fix_lazy", "fix_sleep"};
    for (int kind = 1; kind <= 4; ++kind) {
        Staff staff;
        staff.typeStaff = kind;
        // Levels count from 0 in picture names, so four kinds, four levels and ten states make 160
        // files.
        for (int level = 0; level < 4; ++level)
            for (const char* state : states) ExpectPicture(EmployeeScript::FigurePicture(staff.GetName() + std::to_string(level), state));
    }
    for (const char* problem : {"sick", "lazy", "sleep"}) ExpectPicture(EmployeeScript::CarePicture(problem));
}

TEST_F(StoreArtTest, EveryCustomerKindIsCalmAndAngryAndEveryShelfHasItsPictures) {
    for (int kind = 0; kind < Customer::kKinds; ++kind)
        for (bool angry : {false, true}) ExpectPicture(CustomerScript::FigurePicture(kind, angry));
    // Goes one past the slot's picture count, which must fall back to its last picture and not to
    // a missing file.
    for (int slot = 0; slot < ShowItemScript::kSlots; ++slot)
        for (int stock = 1; stock <= ShowItemScript::kPictureCounts[static_cast<size_t>(slot)] + 1; ++stock)
            ExpectPicture(ShowItemScript::Picture(slot, stock));
    for (const char* gift : {"", "Kem", "O", "Gangtay"}) ExpectPicture(std::string("Shop/ItemWeather/Hop_") + gift);
}

}  // namespace
