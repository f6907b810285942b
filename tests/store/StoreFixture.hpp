#pragma once

#include <string>

#include "level/CommonObjectScript.hpp"
#include "level/LevelState.hpp"
#include "mission/DialogShop.hpp"
#include "mission/MissionData.hpp"
#include "platform/Node.hpp"
#include "platform/SceneManager.hpp"
#include "profile/ProfileState.hpp"
#include "store/CustomerScript.hpp"
#include "store/ShopCenterScript.hpp"
#include "store/StoreState.hpp"
#include "support/GameFixture.hpp"
#include "support/StartScene.hpp"

namespace storetest {

/// A fresh game per test; plays open a mission and wait in its first place with the store running.
/// Quiet() stops arrivals so that a test places its own customers.
class StoreFixture : public testsupport::GameFixture {
protected:
    /// Opens a mission (its tutorials done) and waits until its first scene is shown.
    void Play(int mission) {
        ASSERT_EQ(Run("mission " + std::to_string(mission)), "mission = " + std::to_string(mission));
        profileState.player.guidedLevels.assign(100, true);
        ASSERT_TRUE(WaitForScene(testsupport::MissionStartScene()));
        CloseNewItems();
        Step(2);
        ASSERT_NE(Shop(), nullptr);
    }
    void CloseNewItems() {
        if (Exists("CommonObject/NewItemsPopup/Main/Ok")) {
            Tap("CommonObject/NewItemsPopup/Main/Ok");
            StepSeconds(0.5f);
        }
    }
    /// No more arrivals: only the customers a test places come.
    void Quiet() {
        storeState.arrivals.maxCustomer = 0;
        storeState.arrivals.bonusCustomer = 0;
    }
    /// A tap that opens or closes one of the store's pop-ups, and the time its animation takes.
    void TapAndSettle(const std::string& path) {
        Tap(path);
        StepSeconds(0.5f);
    }
    ShopCenterScript* Shop() { return ShopCenterScript::Instance(); }
    Staff& StaffAt(int counter) { return Shop()->staffDatas[static_cast<size_t>(counter)]; }
    Customer& At(int counter, int place) { return Shop()->cusDatas[static_cast<size_t>(counter)][static_cast<size_t>(place)]; }
    /// Puts a customer asking for a product (7..22) at the end of a counter's queue.
    Customer& Queue(int counter, int product, int kind = 0) {
        int place = Shop()->QueueLength(counter);
        Customer customer(kind);
        customer.indexProduct = product - 7;
        customer.indexRow = counter;
        At(counter, place) = customer;
        // The store scene shows it as it shows every arrival.
        if (platform::Node* panel = platform::SceneManager::FindPath("UI Root/PanelCustomer"))
            if (auto* view = panel->GetComponent<CustomerScript>())
                view->CreateCustomer(counter, place, kind, customer.indexProduct, false);
        return At(counter, place);
    }
    int& Stock(int product) { return levelState.arrayProducts[static_cast<size_t>(product - 7)]; }
    std::string Get(const std::string& name) {
        std::string answer = Run("get " + name);
        auto at = answer.find(" = ");
        return at == std::string::npos ? answer : answer.substr(at + 3);
    }
};

}  // namespace storetest
