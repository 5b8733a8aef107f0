#pragma once
// The tablet's messenger: a column of contacts, one per message of this
// visit's pack, and the chat where an opened message is read and answered.
// Sending the answer makes the shopping list and starts the walk.
//
// Each replay of a shop shows the next pack, cycling:
//   { "type": "Messenger", "contacts": "messenger/contacts", "chat": "messenger/chat",
//     "message": "ContactRow",
//     "messagePack": [ { "messagesData": [ { "senderName": "Mom", ... }, { ... } ] },
//                      { "messagesData": [ ... ] } ] }
#include "platform/reflect.h"
#include "store/shopper/chat.h"
#include "store/shopper/message.h"

#include <string_view>
#include <vector>

namespace aisle {

// The messages of one visit.
struct MessagePack {
    template <class F> static void Reflect(F& f) { f.data("messagesData", &MessagePack::messagesData); }
    std::vector<MessageData> messagesData;
};

class Messenger : public Component {
  public:
    static constexpr std::string_view kTypeName = "Messenger";
    template <class F> static void Reflect(F& f) {
        f.data("contacts", &Messenger::contacts)
            .data("chat", &Messenger::chat)
            .data("message", &Messenger::message)
            .data("messagePack", &Messenger::messagePack)
            .state("current_message", &Messenger::current_message)
            .state("packID", &Messenger::packID)
            .method("BackToMessages", &Messenger::BackToMessages)
            .method("ApplyCurrentMessage", &Messenger::ApplyCurrentMessage);
    }

    // Registers the messenger; shows the contacts and hides the chat.
    void Awake() override;
    // Lists the messages of this visit's pack as contacts.
    void Start() override;

    // The pack of this visit: sub-level (plus cycle × sub-levels) modulo the packs.
    static int PackIndex(int packCount);

    // Opens a contact's message in the chat.
    void OpenMessage(Message* m_message);
    // The chat's back button: clears the chat and shows the contacts.
    void BackToMessages();
    // The chat's send button: the opened message becomes the shopping list,
    // the tablet shows it and the shopper sets off.
    void ApplyCurrentMessage();
    // During the tutorial, the tap hint points at the first contact.
    void ShowMessageTutorial();
    // Appends a contact row for a message.
    Message* AddMessage(const MessageData& data);

    Message* GetCurrentMessage() const { return current_message.get(); }
    // The contact rows in column order.
    void GetContacts(std::vector<Message*>& out) const;
    int GetPackID() const { return packID; }

    // ---- scene data ----
    Ref<Transform> contacts; // the contact column
    Ref<Chat> chat;
    Template message; // a contact row, with a Message
    std::vector<MessagePack> messagePack;

  private:
    void ShowContacts(bool visible);

    Ref<Message> current_message;
    int packID = -1;
};

} // namespace aisle
