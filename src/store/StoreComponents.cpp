/*
 * Connects the store to the rest of the program by name and by call. One function registers the
 * component classes with the handlers that are looked up as text; the other gives each GameCalls
 * entry a function to run. The lambdas keep no store pointer: they ask for
 * ShopCenterScript::Instance() at every call, so they follow whichever play is running. Without a
 * store, queries answer zero, false or nothing, and actions do nothing.
 */
#include "store/StoreComponents.hpp"

#include <algorithm>

#include "common/GameCalls.hpp"
#include "platform/ComponentRegistry.hpp"
#include "platform/Log.hpp"
#include "store/CustomerScript.hpp"
#include "store/EmployeeScript.hpp"
#include "store/ShopCenterScript.hpp"
#include "store/ShowItemScript.hpp"
#include "store/StaffTimerScript.hpp"
#include "store/StorePopup.hpp"

using platform::ComponentRegistry;

void RegisterStoreComponents() {
    ComponentRegistry::Register<ShopCenterScript>("ShopCenterScript");
    ComponentRegistry::Register<CustomerScript>("CustomerScript");
    ComponentRegistry::Register<ShowItemScript>("ShowItemScript");
    ComponentRegistry::Register<EmployeeScript>("EmployeeScript")
        .Handler("FireStaff", &EmployeeScript::FireStaff)
        .Handler("GiftBox_Click", &EmployeeScript::GiftBox_Click)
        .Handler("ItemKem_Click", &EmployeeScript::ItemKem_Click)
        .Handler("ItemO_Click", &EmployeeScript::ItemO_Click)
        .Handler("ItemGangtay_Click", &EmployeeScript::ItemGangtay_Click)
        .Handler("BG_Click", &EmployeeScript::BG_Click)
        .Handler("NavigateCity", &EmployeeScript::NavigateCity);
    ComponentRegistry::Register<StorePopup>("StorePopup");
    // StaffTrainingFaster below invokes this handler by the text
    // "StaffTimerScript.BtnFaster_Click", so the component and handler names must change in both
    // places together.
    ComponentRegistry::Register<StaffTimerScript>("StaffTimerScript").Handler("BtnFaster_Click", &StaffTimerScript::BtnFaster_Click);
}

namespace {
/// The play's store, or nullptr with an error naming the call that needed it.
ShopCenterScript* StoreFor(const char* call) {
    ShopCenterScript* shop = ShopCenterScript::Instance();
    // Logged only for calls that make no sense without a store; StaffOfKind, StaffHiredCount and
    // StaffTrainingRuns ask Instance() directly and treat its absence as an ordinary answer.
    if (!shop) platform::Log::Error("{}: no store runs in this play", call);
    return shop;
}

// Returns the first hired match, or nullptr. The pointer leads into the shop's own staffDatas, so
// use it at once and do not keep it.
const Staff* HiredOfKind(const ShopCenterScript& shop, int kind) {
    auto found = std::find_if(shop.staffDatas.begin(), shop.staffDatas.end(),
                              [kind](const Staff& staff) { return staff.IsHired() && staff.typeStaff == kind; });
    return found == shop.staffDatas.end() ? nullptr : &*found;
}
}  // namespace

void AnswerStoreCalls() {
    GameCalls::StoreBonusResearch.SetAnswer(&ShopCenterScript::GetBonusResearch);
    GameCalls::StaffValue.SetAnswer([](int kind, const std::string& attribute, int level) {
        const ShopCenterScript* shop = StoreFor("staff values");
        return shop ? shop->GetValue(kind, attribute, level) : 0;
    });
    GameCalls::StaffName.SetAnswer(&Staff::NameOfKind);
    GameCalls::StaffOfKind.SetAnswer([](int kind) -> std::optional<GameCalls::StaffValues> {
        const ShopCenterScript* shop = ShopCenterScript::Instance();
        const Staff* staff = shop ? HiredOfKind(*shop, kind) : nullptr;
        if (!staff) return std::nullopt;
        // Copies the numbers out, so the caller holds nothing of the store. The braces fill by
        // position: level, speed, health, mental, chance of sickness.
        return GameCalls::StaffValues{staff->levelStaff, staff->speed, staff->health, staff->mental, staff->percentSick};
    });
    GameCalls::StaffHiredCount.SetAnswer([] {
        const ShopCenterScript* shop = ShopCenterScript::Instance();
        return shop ? shop->numberOfStaff : 0;
    });
    GameCalls::StaffHire.SetAnswer([](int kind, const GameCalls::StaffValues& values) {
        if (ShopCenterScript* shop = StoreFor("hiring"))
            shop->AddStaff(values.level, values.speed, values.health, values.mental, values.percent, kind);
    });
    GameCalls::StaffTrain.SetAnswer([](int kind, const GameCalls::StaffValues& values) {
        if (ShopCenterScript* shop = StoreFor("training")) shop->Training(kind, values.speed, values.health, values.mental, values.percent);
    });
    GameCalls::StaffTrainingFaster.SetAnswer(
        [](platform::Node& button) { ComponentRegistry::Invoke("StaffTimerScript.BtnFaster_Click", button); });
    GameCalls::StaffTrainingRuns.SetAnswer([] {
        const ShopCenterScript* shop = ShopCenterScript::Instance();
        // Training runs exactly while its countdown is above zero; there is no separate flag.
        return shop && shop->countTimeTraining > 0;
    });
}
