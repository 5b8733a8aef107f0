/*
 * Builds the contact column from one pack of messages and switches between that column and the
 * chat. A tapped row arrives through OpenMessage, which keeps it in current_message;
 * ApplyCurrentMessage later turns that row's items into the shopping list and sends the player
 * walking. The tutorial, list, player and tablet are looked up when needed, and their step is
 * skipped when they are absent.
 */
#include "store/shopper/messenger.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "store/shopper/buy_list.h"
#include "store/shopper/player.h"
#include "store/shopper/tablet.h"
#include "store/shopper/tutorial.h"

namespace aisle {

namespace {
Tutorial* RegisteredTutorial() {
    return IsPresent(GamePlay::tutorial) ? GamePlay::tutorial.get() : nullptr;
}
} // namespace

void Messenger::Awake() {
    GamePlay::messenger = this;
    ShowContacts(true);
}

void Messenger::Start() {
    if (messagePack.empty()) {
        Debug::Log("No messagePack!");
        return;
    }
    packID = PackIndex(static_cast<int>(messagePack.size()));
    for (const MessageData& data : messagePack[static_cast<size_t>(packID)].messagesData)
        AddMessage(data);
}

// With 3 sub-levels per cycle, sub-level 2 of cycle 1 is visit 5, which picks pack 1 of 4. Adding
// packCount before the second modulo keeps a negative visit in range: -1 gives 3. No packs gives
// -1, which must not be used as an index.
int Messenger::PackIndex(int packCount) {
    if (packCount <= 0) return -1;
    const int visit = GamePlay::GetSubLevelID() + GamePlay::GetLevelCycleID() * GamePlay::maxSubLevels;
    return ((visit % packCount) + packCount) % packCount;
}

void Messenger::ShowContacts(bool visible) {
    if (contacts) contacts->gameObject().SetActive(visible);
    if (chat) chat->gameObject().SetActive(!visible);
}

Message* Messenger::AddMessage(const MessageData& data) {
    if (!contacts) {
        Debug::LogWarning("Messenger without a contact column!");
        return nullptr;
    }
    GameObject* go = Scene::Instantiate(message, contacts.get());
    if (!go) return nullptr; // the scene already logged the missing template
    Message* row = go->GetComponent<Message>();
    if (!row) {
        Debug::LogError("Contact row template has no Message: " + message.name);
        // The copy already hangs in the column, so it is removed rather than left as a row that
        // can't be filled.
        Scene::Destroy(go);
        return nullptr;
    }
    row->SetMessage(data);
    return row;
}

void Messenger::GetContacts(std::vector<Message*>& out) const {
    if (!contacts) return;
    for (Transform* child : contacts->children()) {
        GameObject& go = child->gameObject();
        if (go.isDestroyed()) continue;
        if (Message* row = go.GetComponent<Message>()) out.push_back(row);
    }
}

void Messenger::OpenMessage(Message* m_message) {
    if (!m_message) return;
    current_message = m_message;
    ShowContacts(false);
    if (chat) chat->ShowMessage(m_message);
    if (GamePlay::isTutorial) {
        if (Tutorial* tutorial = RegisteredTutorial()) tutorial->ShowTabletButtonTutorial();
    }
}

// current_message stays set, so GetCurrentMessage still returns the row opened last.
void Messenger::BackToMessages() {
    if (chat) chat->ClearChat();
    ShowContacts(true);
    if (GamePlay::isTutorial) ShowMessageTutorial();
}

void Messenger::ApplyCurrentMessage() {
    if (Message* opened = current_message.get()) {
        if (IsPresent(GamePlay::buyList)) {
            BuyList& list = *GamePlay::buyList;
            // On level 1 with a tutorial registered, the list comes from GenerateListTutorial and
            // the message's own items are not used.
            if (GamePlay::level == 1 && RegisteredTutorial()) {
                list.GenerateListTutorial();
            } else {
                list.GenerateListFromArray(opened->GetData().items);
            }
        } else {
            // Only the list is skipped here: the walk, the tablet screen and the button panel
            // still follow.
            Debug::LogWarning("No shopping list to accept the message!");
        }
        if (IsPresent(GamePlay::player)) GamePlay::player->SetState(WAYSTATE::TOCATEGORY);
        if (IsPresent(GamePlay::tablet)) GamePlay::tablet->SetActiveScreen(TABLETSTATE::BUYLIST);
        if (IsPresent(Game::masterUI)) CallHook(StoreMenuHooks::Get().showButtonPanel);
    }
    // Outside the block above, so it runs even when no message was opened.
    if (GamePlay::isTutorial) {
        if (Tutorial* tutorial = RegisteredTutorial()) tutorial->SetAutoShow();
    }
}

void Messenger::ShowMessageTutorial() {
    Tutorial* tutorial = RegisteredTutorial();
    if (!tutorial) return;
    std::vector<Message*> rows;
    GetContacts(rows);
    if (!rows.empty()) tutorial->ManualShow(&rows.front()->gameObject());
}

} // namespace aisle
