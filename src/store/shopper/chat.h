#pragma once
// The chat screen of the messenger: one opened message drawn as a column of
// speech clouds, the sender's lines on one side and the player's answers on
// the other.
#include "platform/reflect.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "store/shopper/message.h"
#include "store/shopper/text_cloud.h"

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

class Chat : public Component {
  public:
    static constexpr std::string_view kTypeName = "Chat";
    template <class F> static void Reflect(F& f) {
        f.data("cloudHolder", &Chat::cloudHolder)
            .data("cloud", &Chat::cloud)
            .data("cloudAnswer", &Chat::cloudAnswer)
            .data("senderIco", &Chat::senderIco)
            .data("senderName", &Chat::senderName)
            .state("message", &Chat::message)
            .state("cloudList", &Chat::cloudList)
            .state("cloudHolderRect", &Chat::cloudHolderRect)
            .state("cloudHolderDefPos", &Chat::cloudHolderDefPos);
    }

    // The line that stands for the numbered list of the message's products.
    static constexpr std::string_view kListLine = "!list";
    // A line starting with this is the player's answer.
    static constexpr char kAnswerMark = '?';

    // Remembers where the cloud holder rests, to put it back after scrolling.
    void Awake() override;

    // Shows the sender and one cloud per line of the message.
    void ShowMessage(Message* m_message);
    // Destroys every cloud and puts the holder back.
    void ClearChat();

    // "1) Milk\n2) Bread\n": each product's number, ") ", its name and a line break.
    static std::string ProductListText(const std::vector<Ref<Item>>& items);

    const std::vector<Ref<TextCloud>>& GetClouds() const { return cloudList; }

    // ---- scene data ----
    Ref<Transform> cloudHolder;
    Template cloud;       // a sender's cloud, with a TextCloud
    Template cloudAnswer; // the player's cloud, with a TextCloud
    Ref<Image> senderIco;
    Ref<Text> senderName;

  private:
    // Takes the holder's rectangle and resting place once; the chat may be
    // shown (and its clouds made) before its own object has ever been active.
    void TakeHolderRest();
    void AddCloud(const Template& source, const std::string& text, bool isAnswer);

    Ref<Message> message;
    std::vector<Ref<TextCloud>> cloudList;
    Ref<RectTransform> cloudHolderRect;
    glm::vec2 cloudHolderDefPos{0.0f};
};

} // namespace aisle
