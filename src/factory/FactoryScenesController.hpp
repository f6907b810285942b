#pragma once

#include <array>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "common/LanguageTables.hpp"
#include "common/TemplateNames.hpp"
#include "factory/FactoryCatalogue.hpp"
#include "factory/MachineGiven.hpp"
#include "factory/MachineInfomation.hpp"
#include "factory/PositionMachine.hpp"
#include "factory/ProductForMachine.hpp"
#include "factory/ProductInfomation.hpp"
#include "mission/ProductData.hpp"
#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/NodeRef.hpp"

class MachineController;

/// The factory of one level. The position cells create it from its template on the first factory
/// visit of a level; it then stays across scene loads, reads the catalogue once, gives the mission's
/// free machines and keeps the machines, which go on producing while the player is elsewhere.
/// Its data are class-wide so that the factory's controls, the research of the town and the
/// tutorial can reach them. In the factory scene the machines stand on the floor node (so that the
/// camera moves them with the floor); elsewhere they wait, hidden, under this controller.
class FactoryScenesController final : public platform::Component {
public:
    static inline const std::string kTemplate = TemplateName::FactoryScenesController;
    static inline const std::string kFloorPath = "UI Root/Factory/World";
    /// Floor pixels per world unit of the catalogue's coordinates.
    static constexpr float kPixelsPerUnit = 100;
    static constexpr int kMachineTypes = FactoryCatalogue::kMachineTypes;
    static constexpr int kPositions = FactoryCatalogue::kPositions;

    // Class-wide, valid for the whole level.
    static inline std::vector<std::vector<PositionMachine>> LPositionMachine;
    static inline std::vector<int> ListLevelIntroduce;
    static inline std::vector<int> IDCreatMachine;
    static inline std::vector<int> ListQueue;
    static inline std::vector<MachineInfomation> listMachineInfomation;
    static inline std::vector<std::string> ListTextIntroduce;
    static inline std::vector<ProductInfomation> listProductInformation;
    static inline std::array<std::vector<ProductForMachine>, kMachineTypes> ListProductAllowedOfMachine;
    static inline std::vector<int> ListMachineHaved;
    static inline std::vector<int> listUnlockByPlayer;
    static inline int IDBackGroundButton = 0;
    static inline std::string nameClick;
    static inline bool isChangeLevel = false;
    static inline bool isCreat = false;
    static inline bool isHelp = false;
    static inline LanguageTablePtr& languagePelmar = LanguageTables::state.factory;
    static inline LanguageTablePtr& languagePelmarEN = LanguageTables::state.factoryEN;
    static inline LanguageTablePtr& languagePelmarVI = LanguageTables::state.factoryVI;

    // This level's set-up.
    std::vector<ProductForMachine> ListProductOfMission;
    std::vector<pugi::xml_node> levelNodeListIntroduce;
    std::vector<MachineGiven> listGiveMachine;

    /// What of this class no other code can reach, back to its start (registered once in the
    /// table of process-wide values).
    static void ResetHidden();
    /// The controller of the running level, or nullptr.
    static FactoryScenesController* Instance();
    /// Makes the level's controller from its template and sets it up. A catalogue that cannot be
    /// read is a DataError; then nothing is kept and the next factory visit tries again.
    static FactoryScenesController* CreatForLevel();

    /// Loads the two factory text tables unless they are loaded, and selects the player's language.
    static void SetLaguage();
    /// The text of a key of the factory table in use.
    static std::string Text(const std::string& key);
    static bool IsVietnamese();

    // Lookups by index into the catalogue (checked: a bad number is logged and yields nullptr).
    static const ProductInfomation* Product(int productId);
    static const MachineInfomation* Machine(int machineType);
    /// A machine type's name in the current language ("" for an unknown type).
    static std::string MachineName(int machineType);
    /// The price of a machine type in this mission, with the price-drop power-up.
    static int MachinePrice(int machineType);
    /// Where a machine type stands on a position, in floor pixels.
    static platform::Vec3 MachinePlace(int machineType, int position);
    /// The machine standing on a position (1..6), or nullptr.
    static MachineController* MachineAt(int position);
    static bool HasMachine(int position);

    /// Puts a machine of a type on a position: the common part of a given and a bought machine.
    MachineController* PlaceMachine(int machineType, int entryIndex, int position, int level, int cost, bool broken);
    /// One free machine of the mission.
    MachineController* CreatGivenMachine(int machineType, int entryIndex, int position, bool broken);
    /// Takes a sold machine off the position lists.
    static void ForgetMachine(int position, int machineType);

    /// The mission's store products as the factory offers them, lowest unlock level first.
    static std::vector<ProductForMachine> ProductsOfMission(const std::vector<ProductData>& storeProducts);
    /// Takes out of products, for each machine type in turn, the ones the type makes, walking
    /// from the end: each product goes to the lowest-numbered type that lists it.
    static void AllowProducts(std::vector<ProductForMachine>& products, std::array<std::vector<ProductForMachine>, kMachineTypes>& allowed);

    /// The factory tutorial is over: the flag goes, and unless the farm guide goes on with the
    /// mission, the guide is reported done and every level button works again.
    static void EndTutorial(bool completeGuide);

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    /// Forgets the floor of a play: which positions hold machines and which were bought open.
    static void ForgetFloor();
    void SetUp();
    void SetIsHelp();
    void ReadCatalogue();
    void GiveMachines();
    void FollowScene();
    platform::Node* Holder(int position);

    platform::NodeRef machines_;
    platform::NodeRef floor_;
    FactoryCatalogue::Introduce introduce_;
    static inline std::array<platform::NodeRef, kPositions> machineAt_;
};
