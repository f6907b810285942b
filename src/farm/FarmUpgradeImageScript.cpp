/*
 * Picks the look of the farm's scenery from the player's progress and applies it to the scene's
 * nodes. Awake collects the nodes; Start then goes from the highest open mission to a stage, from
 * the stage to a Look, and hands that to Show. StageFor and LookOf depend on nothing but their
 * argument, while HighestMissionReached reads the cached mission table and may have it loaded
 * first.
 */
#include "farm/FarmUpgradeImageScript.hpp"

#include <algorithm>

#include "common/TemplateNames.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/widgets/Sprite.hpp"
#include "profile/DataCache.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;
using platform::Vec3;

namespace {
// Picture numbers of the scenery's elements.
enum Element { FishPond = 0, DogHouse = 1, DogHouseExtension = 2, Well = 3, Storehouse = 4, House = 5, Windmill = 6, Sails = 7 };
}  // namespace

int FarmUpgradeImageScript::HighestMissionReached() {
    // A table never read this run has no mission numbers yet.
    if (profileState.tables.dataMissionCache.front().Mission == 0) DataCache::GetMissionDataCache();
    // Starting at 1 covers a table without an open record; with missions 1, 2 and 9 open the
    // result is 9.
    int highest = 1;
    for (const MissionDataSave& record : profileState.tables.dataMissionCache)
        if (record.Open == 1) highest = std::max(highest, record.Mission);
    return highest;
}

// Tested from the top down, so the first match wins: mission 15 gives 3, 16 gives 5, 28 gives 6.
// No mission yields stage 4.
int FarmUpgradeImageScript::StageFor(int m) {
    if (m >= 29) return 7;
    if (m >= 22) return 6;
    if (m >= 16) return 5;
    if (m >= 9) return 3;
    if (m >= 6) return 2;
    return 1;
}

FarmUpgradeImageScript::Look FarmUpgradeImageScript::LookOf(int stage) {
    bool late = stage >= 5;
    Look look;
    auto& p = look.pictures;
    p[Well] = stage == 1 ? "gieng/1" : "gieng/2+3";
    p[DogHouse] = stage == 1 ? "chuong cho/1" : "chuong cho/2+3";
    // An empty picture is how a Look hides an element; Show switches the node off for it.
    p[DogHouseExtension] = stage >= 7 ? "chuong cho/2+3" : "";
    p[House] = stage >= 3 ? "nha/2" : "nha/1";
    p[FishPond] = stage >= 3 ? "ao ca/2" : "ao ca/1";
    p[Storehouse] = late ? "kho/2" : "kho/1";
    p[Windmill] = late ? "xay gio/2" : "xay gio/1";
    p[Sails] = "xay gio/x";
    look.storeScale = late ? 1.0f : 0.8f;
    look.sails = late ? Vec3{15, 42, 0} : Vec3{20, -28, 0};
    look.dog = stage >= 7 ? Vec3{-94, -455, 0} : late ? Vec3{-200, -420, 0} : Vec3{-240, -450, 0};
    // The chain counts on the stages StageFor returns: a stage 4 would fall through to "21".
    look.foreground = stage == 1 ? "10" : stage <= 3 ? "11" : stage == 5 ? "12" : stage == 6 ? "20" : "21";
    return look;
}

void FarmUpgradeImageScript::Awake() {
    for (int i = 0; i < kPictureCount; ++i) {
        // The sails turn on the windmill and stand on it.
        std::string path = i == Sails ? "Picture6/Picture7" : "Picture" + std::to_string(i);
        mainTextures[static_cast<size_t>(i)] = GetNode().FindRequired(path);
    }
    dogObject = GetNode().FindRequired("Dog");
    groundFarm = GetNode().FindRequired(kGroundHolder + "/ForeGround");
}

void FarmUpgradeImageScript::Start() {
    levelPassed = HighestMissionReached();
    levelUpgrade = StageFor(levelPassed);
    Show(LookOf(levelUpgrade));
}

void FarmUpgradeImageScript::Show(const Look& look) {
    for (int i = 0; i < kPictureCount; ++i) {
        Node* node = mainTextures[static_cast<size_t>(i)].Get();
        if (!node) continue;
        const std::string& picture = look.pictures[static_cast<size_t>(i)];
        node->SetActive(!picture.empty());
        if (auto* sprite = node->GetComponent<platform::Sprite>(); sprite && !picture.empty()) sprite->SetImage(kPictures + picture);
    }
    if (Node* store = mainTextures[Storehouse].Get()) store->scale = {look.storeScale, look.storeScale};
    if (Node* sails = mainTextures[Sails].Get()) sails->position = look.sails;
    if (Node* dog = dogObject.Get()) dog->position = look.dog;
    Node* old = groundFarm.Get();
    try {
        // Under its holder, which stands before the dog: the dog runs in front of the bushes.
        Node* holder = GetNode().Find(kGroundHolder);
        Node* ground = platform::SceneLoader::Instantiate(std::string(TemplateName::FarmForegroundPrefix) + look.foreground,
                                                          holder ? holder : &GetNode());
        ground->name = "ForeGround";
        ground->position = {};
        ground->scale = {1, 1};
        // The old foreground goes once its replacement stands, so a template that fails to load
        // leaves the present one in place, with groundFarm still pointing to it.
        if (old) old->Destroy();
        groundFarm = ground;
    } catch (const platform::DataError& error) {
        platform::Log::Error("the farm's foreground cannot be shown: {}", error.what());
    }
}
