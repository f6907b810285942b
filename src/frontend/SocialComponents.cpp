/*
 * Makes the friends layer's component classes known to the registry under text names, and ties the
 * names of their button handlers to member functions. Each statement registers one class, and the
 * handlers chained to it belong to that class alone.
 */
#include "frontend/SocialComponents.hpp"

#include "frontend/Avatar.hpp"
#include "frontend/DialogEventFriend.hpp"
#include "frontend/DialogLogin.hpp"
#include "frontend/DialogMessage.hpp"
#include "frontend/DialogSelectFriend.hpp"
#include "frontend/ItemReceive.hpp"
#include "frontend/ItemSelectFriend.hpp"
#include "platform/ComponentRegistry.hpp"

using platform::ComponentRegistry;

// The names are plain strings that the compiler does not compare with the methods, so renaming a
// method leaves its registered name as it was.
void RegisterSocialComponents() {
    // Registered without handlers, as it offers no button action by name.
    ComponentRegistry::Register<Avatar>("Avatar");
    ComponentRegistry::Register<DialogLogin>("DialogLogin").Handler("LoginButton", &DialogLogin::LoginButton);
    ComponentRegistry::Register<DialogMessage>("DialogMessage")
        .Handler("ReceiveButton", &DialogMessage::ReceiveButton)
        .Handler("RequestButton", &DialogMessage::RequestButton)
        .Handler("Close", &DialogMessage::Close);
    ComponentRegistry::Register<ItemReceive>("ItemReceive").Handler("SendButton", &ItemReceive::SendButton);
    // The three send buttons have separate handlers, one each for inviting, helping and asking.
    ComponentRegistry::Register<DialogSelectFriend>("DialogSelectFriend")
        .Handler("SelectAllButton", &DialogSelectFriend::SelectAllButton)
        .Handler("SendInviteFriend", &DialogSelectFriend::SendInviteFriend)
        .Handler("SendHelpButton", &DialogSelectFriend::SendHelpButton)
        .Handler("SendAskFriendButton", &DialogSelectFriend::SendAskFriendButton)
        .Handler("CloseButton", &DialogSelectFriend::CloseButton);
    ComponentRegistry::Register<ItemSelectFriend>("ItemSelectFriend").Handler("CheckboxChanged", &ItemSelectFriend::CheckboxChanged);
    // The five buy buttons each need their own handler name.
    ComponentRegistry::Register<DialogEventFriend>("DialogEventFriend")
        .Handler("ButtonBuy1", &DialogEventFriend::ButtonBuy1)
        .Handler("ButtonBuy2", &DialogEventFriend::ButtonBuy2)
        .Handler("ButtonBuy3", &DialogEventFriend::ButtonBuy3)
        .Handler("ButtonBuy4", &DialogEventFriend::ButtonBuy4)
        .Handler("ButtonBuy5", &DialogEventFriend::ButtonBuy5)
        .Handler("Close", &DialogEventFriend::Close);
}
