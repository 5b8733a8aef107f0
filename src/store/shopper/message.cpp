/*
 * Binds one contact row to its message: SetMessage copies the data in and lights the badge, and a
 * tap clears the badge before handing the row to the registered messenger.
 */
#include "store/shopper/message.h"

#include "core/game_play.h"
#include "core/registry.h"
#include "platform/log.h"
#include "store/shopper/messenger.h"

namespace aisle {

void Message::Awake() {
    AttachButton();
}

void Message::AttachButton() {
    if (buttonChecked) return;
    // Set before the button test, so a row without a button logs once and a later call can't add a
    // second listener.
    buttonChecked = true;
    if (!button) {
        Debug::Log("Button missed!");
        return;
    }
    button->onClick.AddListener(this, [this] { OnClick(); });
}

void Message::SetMessage(const MessageData& data) {
    AttachButton();
    messageData = data;
    if (senderNameText) senderNameText->text = data.senderName;
    if (senderIcoImage) senderIcoImage->sprite = data.senderIco;
    if (notification) notification->SetActive(true);
}

bool Message::IsUnread() const {
    return notification && notification->activeSelf();
}

void Message::OnClick() {
    if (notification) notification->SetActive(false);
    if (IsPresent(GamePlay::messenger)) GamePlay::messenger->OpenMessage(this);
}

} // namespace aisle
