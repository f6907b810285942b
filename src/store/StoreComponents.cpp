#include "store/StoreComponents.hpp"

#include "platform/ComponentRegistry.hpp"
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
    ComponentRegistry::Register<StaffTimerScript>("StaffTimerScript").Handler("BtnFaster_Click", &StaffTimerScript::BtnFaster_Click);
}
