#pragma once
// One contact row of the messenger: a message from a sender asking for some
// products. Tapping the row marks it read and opens it in the chat.
#include "platform/reflect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "store/floor/item.h"

#include <string>
#include <string_view>
#include <vector>

namespace aisle {

// A message as the store's scene data gives it:
//   { "senderName": "Mom", "senderIco": "face_mom",
//     "lines": ["Hi honey!", "Could you get me these?", "!list", "?On my way!"],
//     "items": ["milk", "bread", "detergent"] }
// Each line is one speech cloud: "!list" is replaced by the numbered product
// list, a line starting with "?" is the player's answer.
struct MessageData {
    template <class F> static void Reflect(F& f) {
        f.data("senderName", &MessageData::senderName)
            .data("senderIco", &MessageData::senderIco)
            .data("lines", &MessageData::lines)
            .data("items", &MessageData::items);
    }
    std::string senderName;
    std::string senderIco; // sprite name
    std::vector<std::string> lines;
    std::vector<Ref<Item>> items; // catalogue products asked for
};

class Message : public Component {
  public:
    static constexpr std::string_view kTypeName = "Message";
    template <class F> static void Reflect(F& f) {
        f.data("senderNameText", &Message::senderNameText)
            .data("senderIcoImage", &Message::senderIcoImage)
            .data("notification", &Message::notification)
            .data("button", &Message::button)
            .state("messageData", &Message::messageData)
            .method("OnClick", &Message::OnClick);
    }

    // Attaches the tap to the row's own button (see AttachButton).
    void Awake() override;

    // Fills the row from a message: sender name and icon.
    void SetMessage(const MessageData& data);
    // The tap: hides the unread badge and opens the message.
    void OnClick();

    const MessageData& GetData() const { return messageData; }
    bool IsUnread() const;

    // ---- template data ----
    Ref<Text> senderNameText;
    Ref<Image> senderIcoImage;
    Ref<GameObject> notification; // the unread badge
    Ref<Button> button;

  private:
    // Once, when the row wakes or is first filled, whichever comes first (a
    // row made under a hidden column wakes only when it shows); logs
    // "Button missed!" for a row without a button.
    void AttachButton();

    MessageData messageData;
    bool buttonChecked = false; // not copied: a copy attaches its own listener
};

} // namespace aisle
