#include "store/StoreComponents.hpp"

#include "platform/ComponentRegistry.hpp"
#include "store/CustomerScript.hpp"
#include "store/EmployeeScript.hpp"
#include "store/ShopCenterScript.hpp"
#include "store/ShowItemScript.hpp"
#include "store/StaffTimerScript.hpp"

using platform::ComponentRegistry;

void RegisterStoreComponents() {
    ComponentRegistry::Register<ShopCenterScript>("ShopCenterScript");
    ComponentRegistry::Register<CustomerScript>("CustomerScript");
    ComponentRegistry::Register<ShowItemScript>("ShowItemScript");
    ComponentRegistry::Register<EmployeeScript>("EmployeeScript");
    for (auto [name, method] : {std::pair{"FireStaff", &EmployeeScript::FireStaff}, std::pair{"GiftBox_Click", &EmployeeScript::GiftBox_Click}, std::pair{"ItemKem_Click", &EmployeeScript::ItemKem_Click},
                                std::pair{"ItemO_Click", &EmployeeScript::ItemO_Click},
                                std::pair{"ItemGangtay_Click", &EmployeeScript::ItemGangtay_Click},
                                std::pair{"BG_Click", &EmployeeScript::BG_Click}, std::pair{"NavigateCity", &EmployeeScript::NavigateCity}})
        ComponentRegistry::RegisterHandler<EmployeeScript>("EmployeeScript", name, method);
    ComponentRegistry::Register<StaffTimerScript>("StaffTimerScript");
    ComponentRegistry::RegisterHandler<StaffTimerScript>("StaffTimerScript", "BtnFaster_Click", &StaffTimerScript::BtnFaster_Click);
}

void ResetStoreStatics() { ShopCenterScript::ResetStatics(); }
