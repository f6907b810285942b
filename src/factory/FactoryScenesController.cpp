/*
 * Builds a level's factory, gives the mission's free machines and answers questions about
 * products, machine types and positions. CreateForLevel instantiates the template, claims the one
 * kept place and runs SetUp, which fills the shared factoryState in a fixed order: positions,
 * tutorial flag, catalogue, allowed products, then machines. The static lookups read factoryState,
 * so they depend on that set-up. Afterwards LateUpdate moves the machines between the controller
 * and the floor of the factory scene, until the mission scene ends the controller and OnDestroy
 * clears the records of the floor.
 */
#include "factory/FactoryScenesController.hpp"

#include <algorithm>

#include "common/KeptOnce.hpp"
#include "common/LanguageTables.hpp"
#include "common/SceneNames.hpp"
#include "common/TemplateNames.hpp"
#include "factory/FactoryState.hpp"
#include "factory/MachineController.hpp"
#include "level/CommonObjectScript.hpp"
#include "level/LevelRules.hpp"
#include "level/LevelState.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionState.hpp"
#include "platform/DataError.hpp"
#include "platform/Log.hpp"
#include "platform/Node.hpp"
#include "platform/SceneLoader.hpp"
#include "platform/SceneManager.hpp"
#include "profile/ProfileState.hpp"

using platform::Node;

namespace {
// The controller that Instance() answers with. CreateForLevel claims the place; a failed set-up or
// OnDestroy releases it.
KeptOnce<FactoryScenesController> kept;

bool Contains(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }
}  // namespace

void FactoryScenesController::ResetHidden() { kept.Reset(); }

FactoryScenesController* FactoryScenesController::Instance() { return kept.Get(); }

FactoryScenesController* FactoryScenesController::CreateForLevel() {
    Node* node = platform::SceneLoader::Instantiate(kTemplate, platform::SceneManager::SceneContainer());
    auto* controller = node->GetComponent<FactoryScenesController>();
    if (!controller) {
        node->Destroy();
        throw platform::DataError(kTemplate, "Node", "", "the template carries no FactoryScenesController");
    }
    // The level has one factory: a second one asked for goes, and the first one answers.
    if (!kept.Claim(*controller)) return kept.Get();
    try {
        // SetUp can throw after it has marked the factory created and placed some machines, so the
        // catch takes back the node, the claim and the flag before it passes the error on.
        controller->SetUp();
    } catch (...) {
        // Half a factory is no factory: the next visit starts over.
        node->Destroy();
        kept.Release(*controller);
        factoryState.isCreated = false;
        throw;
    }
    // Called at once, so that the machines just given hang on the right parent without waiting for
    // the next LateUpdate.
    controller->FollowScene();
    return controller;
}

void FactoryScenesController::SetLanguage() { LanguageTables::EnsureFactory(); }

std::string FactoryScenesController::Text(const std::string& key) { return LanguageTables::FactoryText(key); }

bool FactoryScenesController::IsVietnamese() { return LanguageTables::IsVietnamese(profileState.player.language); }

// The order matters. SetIsHelp needs the tutorial missions that come with the positions,
// ReadCatalogue needs the help flag, ProductsOfMission and AllowProducts look into the catalogue,
// and GiveMachines needs both the levels in ListQueue and the prices. ForgetFloor has to run
// before GiveMachines, which appends to the lists it empties.
void FactoryScenesController::SetUp() {
    SetLanguage();
    factoryState.isHelp = false;
    factoryState.isCreated = true;
    auto positions = FactoryCatalogue::ReadMachinePosition("Factory/XMLFile/MachinePosition");
    factoryState.LPositionMachine = std::move(positions.machines);
    factoryState.ListLevelIntroduce = std::move(positions.tutorialMissions);
    SetIsHelp();
    ForgetFloor();
    factoryState.ListQueue.clear();
    factoryState.ListQueue.reserve(9);
    // One level per mission entry, at the same index: the indexInList of a given machine and
    // RaiseMachineLevel both count on this match.
    for (const auto& machine : missionState.records.factoryDataMission.machinedatas) factoryState.ListQueue.push_back(machine.currentLevel);
    ReadCatalogue();
    ListProductOfMission = ProductsOfMission(missionState.records.shopDataMission.listProducts);
    // AllowProducts moves products out of its first argument, so afterwards ListProductOfMission
    // holds just those that no machine type makes.
    AllowProducts(ListProductOfMission, factoryState.ListProductAllowedOfMachine);
    GiveMachines();
}

void FactoryScenesController::ForgetFloor() {
    factoryState.IDCreatedMachine.clear();
    factoryState.machineAt = {};
    factoryState.listUnlockByPlayer.clear();
}

// The tutorial runs only when the level is guided and the mission is listed in ListLevelIntroduce;
// otherwise the guide is ended here.
void FactoryScenesController::SetIsHelp() {
    factoryState.isHelp = levelState.isGuide && Contains(factoryState.ListLevelIntroduce, profileState.player.mission);
    if (!factoryState.isHelp) EndTheGuide(levelState);
}

// The two shop purchases are looked up while the catalogue is read, so buying one later does not
// by itself change the lists filled here.
void FactoryScenesController::ReadCatalogue() {
    factoryState.listMachineInformation =
        FactoryCatalogue::ReadMachineInformation(FactoryCatalogue::kMachines, DialogShop::IsBought(ShopItem::SaleOff));
    factoryState.ListTextIntroduce.clear();
    levelNodeListIntroduce.clear();
    if (factoryState.isHelp) {
        introduce_ = FactoryCatalogue::ReadIntroduce(
            IsVietnamese() ? "Factory/XMLFile/IntroduceFactoryViet" : "Factory/XMLFile/IntroduceFactoryEng", profileState.player.mission);
        // pugi nodes are handles that do not own their document, so these copies are good only
        // while that document lives.
        levelNodeListIntroduce = introduce_.nodes;
        factoryState.ListTextIntroduce = introduce_.lines;
    }
    factoryState.listProductInformation =
        FactoryCatalogue::ReadProductInformation(FactoryCatalogue::kProducts, DialogShop::IsBought(ShopItem::AmazingMachine));
}

std::vector<ProductForMachine> FactoryScenesController::ProductsOfMission(const std::vector<ProductData>& storeProducts) {
    std::vector<ProductForMachine> products;
    for (size_t i = 0; i < storeProducts.size(); ++i) {
        const ProductInformation* product = Product(storeProducts[i].idProduct);
        if (!product) continue;
        // The second value is the index in storeProducts, not in the result, so it stays right
        // when a product is skipped or sorted elsewhere. If entry 0 is unknown, entry 1 becomes
        // the first result and still carries 1.
        products.push_back({storeProducts[i].idProduct, static_cast<int>(i), product->levelMachineUnlock});
    }
    // The sort is stable, so products that compare equal keep the mission's order.
    std::stable_sort(products.begin(), products.end(),
                     [](const ProductForMachine& a, const ProductForMachine& b) { return a.CompareTo(b) < 0; });
    return products;
}

// Types are taken from the lowest up, and a product leaves the list once a type takes it, so no
// later type gets it too. Walking from the end lets the erase shift only elements already looked
// at. It also reverses the order: if the first type makes all of A, B, C, its list becomes C, B,
// A. A type without a catalogue entry gets an empty list.
void FactoryScenesController::AllowProducts(std::vector<ProductForMachine>& products,
                                            std::array<std::vector<ProductForMachine>, kMachineTypes>& allowed) {
    for (int type = 0; type < kMachineTypes; ++type) {
        auto& list = allowed[static_cast<size_t>(type)];
        list.clear();
        if (type >= static_cast<int>(factoryState.listMachineInformation.size())) continue;
        const auto& makes = factoryState.listMachineInformation[static_cast<size_t>(type)].listProductOfMachine;
        for (int i = static_cast<int>(products.size()) - 1; i >= 0; --i) {
            const ProductForMachine& product = products[static_cast<size_t>(i)];
            if (!Contains(makes, product.iDType)) continue;
            // The copy has to come before the erase, because product refers to the very element
            // that goes.
            list.push_back(product);
            products.erase(products.begin() + i);
        }
    }
}

// Spreads the mission's entries into one row per machine, then places the rows from the highest
// position down. Entries with startNumber 2 and 1 give rows with indices 0, 0 and 1, which go to
// positions 6, 5 and 4.
void FactoryScenesController::GiveMachines() {
    listGiveMachine.clear();
    const auto& machines = missionState.records.factoryDataMission.machinedatas;
    for (size_t i = 0; i < machines.size(); ++i)
        for (int n = 0; n < machines[i].startNumber; ++n) listGiveMachine.push_back({machines[i].iDMachine, static_cast<int>(i)});
    // In mission 13 the given machines start out broken.
    bool broken = profileState.player.mission == 13;
    int position = kPositions;
    for (const MachineGiven& given : listGiveMachine) {
        // Position 0 means the floor is full; the rows left over are logged and dropped.
        if (position < 1) {
            platform::Log::Error("\"{}\" gives more than {} machines at the start", missionState.records.readXML.Path(), kPositions);
            break;
        }
        // The position is used up even when the machine is refused, so a bad entry leaves a gap
        // and does not move the others.
        CreateGivenMachine(given.iDType, given.indexInList, position--, broken);
    }
}

// entryIndex picks the starting level from ListQueue, while machineType picks the template and the
// price. An index outside ListQueue is logged and yields nullptr.
MachineController* FactoryScenesController::CreateGivenMachine(int machineType, int entryIndex, int position, bool broken) {
    if (entryIndex < 0 || entryIndex >= static_cast<int>(factoryState.ListQueue.size())) {
        platform::Log::Error("no machine entry {} in \"{}\"", entryIndex, missionState.records.readXML.Path());
        return nullptr;
    }
    return PlaceMachine(machineType, entryIndex, position, factoryState.ListQueue[static_cast<size_t>(entryIndex)],
                        MachinePrice(machineType), broken);
}

// Types and positions count from 1; an unknown type or position is logged and gives nullptr, while
// a template without a MachineController throws. Nothing here checks whether the position is
// taken, so callers must pass a free one.
MachineController* FactoryScenesController::PlaceMachine(int machineType, int entryIndex, int position, int level, int cost, bool broken) {
    if (!Machine(machineType) || position < 1 || position > kPositions) {
        platform::Log::Error("no machine of type {} can stand on position {} (\"{}\", \"{}\")", machineType, position,
                             FactoryCatalogue::kMachines, missionState.records.readXML.Path());
        return nullptr;
    }
    Node* node = platform::SceneLoader::Instantiate(TemplateName::MachinePrefix + std::to_string(machineType), Holder(position));
    node->position = MachinePlace(machineType, position);
    auto* machine = node->GetComponent<MachineController>();
    if (!machine) {
        node->Destroy();
        throw platform::DataError(TemplateName::MachinePrefix + std::to_string(machineType), "Node", "",
                                  "the machine template carries no MachineController");
    }
    // The machine stores its type counted from 0, so type 1 is kept as 0.
    machine->idMachineType = machineType - 1;
    machine->IDProductQueue.clear();
    machine->listIndex.clear();
    // Positions 1 to 6 give the layers 4 to 9, so a higher position has a higher layer.
    machine->sortingLayerID = position + 3;
    machine->idMachinePosition = position;
    machine->costMachine = cost;
    machine->levelMachine = std::clamp(level, 1, FactoryCatalogue::kLevels);
    machine->isFail = broken;
    machine->indexMachine = entryIndex;
    machine->nameMachine = MachineName(machineType);
    // The floor is recorded last, so a throw above leaves neither list naming a machine that is
    // not there. HasMachine reads the first record and MachineAt the second; ForgetMachine must
    // clear both.
    factoryState.IDCreatedMachine.push_back(position);
    factoryState.machineAt[static_cast<size_t>(position - 1)] = node;
    return machine;
}

// Removes one entry of the type, not all: with types 2, 2, 3 owned, selling a type 2 leaves 2, 3.
// Values that are not found are passed over. The node itself is not destroyed here.
void FactoryScenesController::ForgetMachine(int position, int machineType) {
    if (auto it = std::find(factoryState.ListMachinesOwned.begin(), factoryState.ListMachinesOwned.end(), machineType);
        it != factoryState.ListMachinesOwned.end())
        factoryState.ListMachinesOwned.erase(it);
    if (auto it = std::find(factoryState.IDCreatedMachine.begin(), factoryState.IDCreatedMachine.end(), position);
        it != factoryState.IDCreatedMachine.end())
        factoryState.IDCreatedMachine.erase(it);
    if (position >= 1 && position <= kPositions) factoryState.machineAt[static_cast<size_t>(position - 1)] = {};
}

void FactoryScenesController::Awake() { machines_ = GetNode().FindRequired("Machines"); }

// The holder of a position is made on first use and found by name afterwards, so a machine placed
// there later shares it.
Node* FactoryScenesController::Holder(int position) {
    if (!machines_) machines_ = GetNode().CreateChild("Machines");
    std::string name = "Position" + std::to_string(position);
    if (Node* holder = machines_->Find(name)) return holder;
    Node* holder = machines_->CreateChild(name);
    holder->AwakeTree();
    return holder;
}

// Ids start at kFirstId, which maps to entry 0. The pointer leads into listProductInformation and
// must not be kept past a new reading of the catalogue.
const ProductInformation* FactoryScenesController::Product(int productId) {
    int entry = productId - ProductInformation::kFirstId;
    if (entry < 0 || entry >= static_cast<int>(factoryState.listProductInformation.size())) {
        platform::Log::Error("no product {} in \"{}\" (asked for by \"{}\")", productId, FactoryCatalogue::kProducts,
                             missionState.records.readXML.Path());
        return nullptr;
    }
    return &factoryState.listProductInformation[static_cast<size_t>(entry)];
}

const MachineInformation* FactoryScenesController::Machine(int machineType) {
    if (machineType < 1 || machineType > static_cast<int>(factoryState.listMachineInformation.size())) {
        platform::Log::Error("no machine type {} in \"{}\" (asked for by \"{}\")", machineType, FactoryCatalogue::kMachines,
                             missionState.records.readXML.Path());
        return nullptr;
    }
    return &factoryState.listMachineInformation[static_cast<size_t>(machineType - 1)];
}

std::string FactoryScenesController::MachineName(int machineType) {
    const MachineInformation* machine = Machine(machineType);
    return machine ? machine->Name(IsVietnamese()) : std::string();
}

int FactoryScenesController::MachinePrice(int machineType) {
    const MachineInformation* machine = Machine(machineType);
    if (!machine) return 0;
    // The price drop takes a quarter off and cuts the fraction: 250 becomes 187.5, then 187.
    return missionState.powerUps.PriceDrop ? static_cast<int>(machine->machineCost * 0.75) : machine->machineCost;
}

// Each type has its own row of places, so both numbers are checked against the data read, not
// against kPositions. Unknown ones give a default place without a log entry.
platform::Vec3 FactoryScenesController::MachinePlace(int machineType, int position) {
    if (machineType < 1 || machineType > static_cast<int>(factoryState.LPositionMachine.size()) || position < 1 ||
        position > static_cast<int>(factoryState.LPositionMachine[static_cast<size_t>(machineType - 1)].size()))
        return {};
    platform::Vec2 point =
        factoryState.LPositionMachine[static_cast<size_t>(machineType - 1)][static_cast<size_t>(position - 1)].Position();
    // A catalogue point of (1.5, -0.5) becomes (150, -50) in floor pixels; the depth is the same
    // for all machines.
    return {point.x * kPixelsPerUnit, point.y * kPixelsPerUnit, 7};
}

MachineController* FactoryScenesController::MachineAt(int position) {
    if (position < 1 || position > kPositions) return nullptr;
    // A node already destroyed counts as no machine, even while the reference still yields it.
    Node* node = factoryState.machineAt[static_cast<size_t>(position - 1)].Get();
    return node && !node->IsDestroyed() ? node->GetComponent<MachineController>() : nullptr;
}

bool FactoryScenesController::HasMachine(int position) { return Contains(factoryState.IDCreatedMachine, position); }

void FactoryScenesController::EndTutorial(bool completeGuide) {
    factoryState.isHelp = false;
    if (completeGuide) CommonObjectScript::EndGuide();
}

void FactoryScenesController::LateUpdate() {
    // The map ends the level, and its factory with it.
    if (platform::SceneManager::LoadedSceneName() == SceneName::Mission) {
        GetNode().Destroy();
        return;
    }
    FollowScene();
}

// The machines belong under the floor only while the factory scene is loaded and no load is
// running; otherwise, or when the floor is not found, they go under this controller's node. The
// floor is searched for only while floor_ is empty, and the parent is set only when it differs, so
// calling this every frame costs little.
void FactoryScenesController::FollowScene() {
    Node* machines = machines_.Get();
    if (!machines) return;
    Node* floor = nullptr;
    // A scene change is under way: the machines come home before the floor goes with its scene.
    if (platform::SceneManager::LoadedSceneName() == SceneName::Factory && !platform::SceneManager::IsLoading()) {
        if (!floor_) floor_ = platform::SceneManager::FindPath(kFloorPath);
        floor = floor_.Get();
    }
    Node* parent = floor ? floor : &GetNode();
    if (machines->Parent() != parent) machines->SetParent(parent);
}

void FactoryScenesController::OnDestroy() {
    // Only the kept controller may clear the shared state; another instance going away must not
    // wipe the running factory.
    if (kept.Get() != this) return;
    kept.Release(*this);
    // The level's factory is gone; a new level sets up its own, and nothing of this one's floor
    // is left for it to read before then.
    factoryState.isCreated = false;
    ForgetFloor();
    // Filled when a level starts, before its factory opens: only the end of the play empties it.
    factoryState.ListMachinesOwned.clear();
    // Machines standing on the floor are not children of this node and would outlive it, so they
    // are destroyed here.
    if (Node* machines = machines_.Get(); machines && machines->Parent() != &GetNode()) machines->Destroy();
}
