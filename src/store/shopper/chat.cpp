/*
 * Turns a message into a column of clouds. ShowMessage empties the old column, then sends each
 * line to AddCloud, which instantiates a template under the holder and records its TextCloud in
 * cloudList. ClearChat destroys just what that list holds, so a cloud left out of it would stay in
 * the column.
 */
#include "store/shopper/chat.h"

#include "platform/log.h"
#include "platform/scene.h"

namespace aisle {

void Chat::Awake() {
    TakeHolderRest();
}

void Chat::TakeHolderRest() {
    // A set cloudHolderRect also means the resting place is taken, so a later call cannot
    // overwrite it with a scrolled position. While the rectangle is missing, each call tries
    // again.
    if (cloudHolderRect || !cloudHolder) return;
    cloudHolderRect = cloudHolder->gameObject().GetComponent<RectTransform>();
    if (cloudHolderRect) cloudHolderDefPos = cloudHolderRect->anchoredPosition;
}

std::string Chat::ProductListText(const std::vector<Ref<Item>>& items) {
    std::string text;
    int number = 0;
    for (const Ref<Item>& ref : items) {
        if (!ref) continue; // a product id the scene could not resolve
        // The number grows only for resolved products, so Milk, a null and Bread read 1) and 2)
        // without a gap.
        text += std::to_string(++number) + ") " + ref->itemName + "\n";
    }
    return text;
}

void Chat::ShowMessage(Message* m_message) {
    if (!m_message) return;
    ClearChat();
    message = m_message;
    const MessageData& data = m_message->GetData();
    if (senderIco) senderIco->sprite = data.senderIco;
    if (senderName) senderName->text = data.senderName;
    for (const std::string& line : data.lines) {
        // The mark is tested first: "?Yes" becomes the answer "Yes", and "?!list" shows "!list"
        // literally. An empty line still gets a cloud.
        if (!line.empty() && line.front() == kAnswerMark) {
            AddCloud(cloudAnswer, line.substr(1), true);
        } else if (line == kListLine) {
            AddCloud(cloud, ProductListText(data.items), false);
        } else {
            AddCloud(cloud, line, false);
        }
    }
}

void Chat::AddCloud(const Template& source, const std::string& text, bool isAnswer) {
    if (!cloudHolder) {
        Debug::LogWarning("Chat without a cloud holder!");
        return;
    }
    GameObject* go = Scene::Instantiate(source, cloudHolder.get());
    if (!go) return; // the scene already logged the missing template
    TextCloud* textCloud = go->GetComponent<TextCloud>();
    if (!textCloud) {
        Debug::LogError("Chat cloud template has no TextCloud: " + source.name);
        Scene::Destroy(go);
        return;
    }
    cloudList.emplace_back(textCloud);
    textCloud->SetText(text, isAnswer);
}

void Chat::ClearChat() {
    for (const Ref<TextCloud>& textCloud : cloudList) {
        if (!textCloud) continue;
        // Hidden at once so the column's layout this frame already leaves it out.
        textCloud->gameObject().SetActive(false);
        Scene::Destroy(&textCloud->gameObject());
    }
    cloudList.clear();
    TakeHolderRest();
    if (cloudHolderRect) cloudHolderRect->anchoredPosition = cloudHolderDefPos;
}

} // namespace aisle
