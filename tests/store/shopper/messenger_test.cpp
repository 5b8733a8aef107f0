/*
 * Follows a visit's messages from the pack chosen at store start, through the contact rows and the
 * chat, to the shopping list made when the current message is sent. Most tests load the fixture
 * store and reach the messenger, tablet and list through the GamePlay statics; two build a bare
 * messenger to cover incomplete set-ups. Opening a message makes it current, going back keeps it
 * current, and sending turns it into list rows and switches the tablet to the list screen.
 */
#include "headless/store_paths.h"
#include "list_fixture.h"
#include "map/shop_save.h"
#include "platform/ui.h"
#include "store/shopper/chat.h"

#include <memory>

namespace aisle::test {
namespace {

class MessengerTest : public ListTest {
  protected:
    // These accessors dereference the GamePlay statics without a null check, so a test has to load
    // the store before it uses them.
    static Messenger& TheMessenger() { return *GamePlay::messenger; }
    static Tablet& TheTablet() { return *GamePlay::tablet; }
    static Chat& TheChat() { return *TheMessenger().chat; }
    static std::vector<Message*> Contacts() {
        std::vector<Message*> rows;
        TheMessenger().GetContacts(rows);
        return rows;
    }
    // Reads the names off the row labels, so it checks what the player sees, whereas ContactOf
    // searches the data behind the rows.
    static std::vector<std::string> Senders() {
        std::vector<std::string> names;
        for (Message* row : Contacts())
            names.push_back(row->senderNameText->text);
        return names;
    }
    // Returns the first row whose data carries the sender's name, or null when the current pack
    // has no such contact.
    static Message* ContactOf(const std::string& sender) {
        for (Message* row : Contacts())
            if (row->GetData().senderName == sender) return row;
        return nullptr;
    }
    static std::vector<std::string> ListNames() {
        std::vector<std::string> names;
        for (const Ref<ListItem>& row : List().GetTaskList())
            names.push_back(row->GetName());
        return names;
    }
    // Asks for activity in the whole hierarchy, so a screen under a hidden parent counts as
    // hidden. A path that finds nothing also gives false.
    static bool Shown(std::string_view path) {
        GameObject* go = Scene::Find(path);
        return go && go->activeInHierarchy();
    }
    // A press and release over an element, one frame each, as a finger taps it.
    static void TapOn(const Component& target) {
        // Aims at the centre of the element's laid-out rectangle, so the element needs its layout
        // pass before it can be tapped.
        const glm::vec2 at = target.gameObject().GetComponent<RectTransform>()->ScreenRect().center();
        PointerState& p = InputData().pointer;
        p.down = p.held = true;
        p.position = at;
        Runtime::Get().Frame(1.0f / 60.0f);
        // The position stays the same between the two frames, so the gesture has no travel that
        // could turn it into a swipe.
        p.held = false;
        p.up = true;
        Runtime::Get().Frame(1.0f / 60.0f);
    }
    static const Button& ButtonAt(std::string_view path) {
        return *Scene::Find(path)->GetComponent<Button>();
    }
};

TEST_F(MessengerTest, TabletStartsOnTheMessengerWithContactsShown) {
    LoadStore();
    EXPECT_EQ(TheTablet().GetState(), TABLETSTATE::MESSANGER);
    EXPECT_TRUE(Shown(store_paths::kContacts));
    EXPECT_FALSE(Shown(store_paths::kChat));
    EXPECT_FALSE(Shown(store_paths::kLockScreen));
    EXPECT_FALSE(Shown(store_paths::kListScreen));
}

TEST_F(MessengerTest, TabletShowsOneScreenAtATime) {
    LoadStore();
    struct Case {
        TABLETSTATE state;
        bool lock, messenger, list;
    };
    const std::vector<Case> cases = {
        {TABLETSTATE::BUYLIST, false, false, true},
        {TABLETSTATE::LOCKSCREEN, true, false, false},
        {TABLETSTATE::MESSANGER, false, true, false},
        {TABLETSTATE::IDLE, false, false, false},
    };
    // Each case asks for another state than the one before it, starting from MESSANGER, because a
    // repeated state is ignored.
    for (const Case& c : cases) {
        TheTablet().SetActiveScreen(c.state);
        EXPECT_EQ(TheTablet().GetState(), c.state);
        EXPECT_EQ(Shown(store_paths::kLockScreen), c.lock) << static_cast<int>(c.state);
        EXPECT_EQ(Shown(store_paths::kMessengerScreen), c.messenger) << static_cast<int>(c.state);
        EXPECT_EQ(Shown(store_paths::kListScreen), c.list) << static_cast<int>(c.state);
    }
    // The same state again changes nothing, even if the screen was hidden by hand.
    TheTablet().SetActiveScreen(TABLETSTATE::BUYLIST);
    // Hiding the screen behind the tablet's back makes the early exit visible: a real switch would
    // show it again.
    Scene::Find(store_paths::kListScreen)->SetActive(false);
    TheTablet().SetActiveScreen(TABLETSTATE::BUYLIST);
    EXPECT_FALSE(Shown(store_paths::kListScreen));
    // 7 matches no tablet state, so the call by number ends in a log line.
    TheTablet().SetActiveScreenID(7);
    EXPECT_TRUE(Debug::Contains("No tablet screen 7!"));
}

// The pack of a visit: the sub-level (the shop's play count when the map has
// a record of it, else level - 1 modulo 4), modulo the three packs.
TEST_F(MessengerTest, PackFollowsTheSubLevel) {
    struct Case {
        int32_t level;
        int32_t playCount; // -1: no shop record
        int pack;
        std::vector<std::string> senders;
    };
    // Level 4 without a record gives (4 - 1) % 4 = 3 and 3 % 3 = pack 0; level 5 wraps to
    // sub-level 0 and gets pack 0 as well. With a record the level no longer counts: play count 5
    // gives 5 % 3 = 2 even on level 1.
    const std::vector<Case> cases = {
        {1, -1, 0, {"Mom", "Tom"}}, {2, -1, 1, {"Anna"}},       {3, -1, 2, {"Boss", "Grandma"}},
        {4, -1, 0, {"Mom", "Tom"}}, {5, -1, 0, {"Mom", "Tom"}}, {1, 5, 2, {"Boss", "Grandma"}},
        {9, 4, 1, {"Anna"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", play count " + std::to_string(c.playCount));
        // Drops the store and the static state of the previous case, so that neither its contacts
        // nor its shop record reach the next one.
        Runtime::Get().Reset();
        ResetState();
        // Level and shop record have to be in place before LoadStore, because the messenger picks
        // its pack during the store's start.
        GamePlay::level = c.level;
        if (c.playCount >= 0) {
            MapProgress::playShopSave = std::make_shared<ShopSave>();
            MapProgress::playShopSave->playCount = c.playCount;
        }
        LoadStore();
        EXPECT_EQ(TheMessenger().GetPackID(), c.pack);
        EXPECT_EQ(Senders(), c.senders);
        for (Message* row : Contacts())
            EXPECT_TRUE(row->IsUnread());
    }
}

TEST_F(MessengerTest, OpeningAMessageHidesOnlyItsBadge) {
    LoadStore();
    Message* tom = ContactOf("Tom");
    ASSERT_NE(tom, nullptr);
    tom->OnClick();
    EXPECT_FALSE(tom->IsUnread());
    EXPECT_TRUE(ContactOf("Mom")->IsUnread());
    EXPECT_EQ(TheMessenger().GetCurrentMessage(), tom);
    EXPECT_FALSE(Shown(store_paths::kContacts));
    EXPECT_TRUE(Shown(store_paths::kChat));
    EXPECT_EQ(TheChat().senderName->text, "Tom");
    EXPECT_EQ(TheChat().senderIco->sprite, "face_tom");
}

TEST_F(MessengerTest, ChatDrawsGreetingProductListAndAnswer) {
    LoadStore();
    TheMessenger().OpenMessage(ContactOf("Mom"));
    const auto& clouds = TheChat().GetClouds();
    // Two greeting lines, one cloud for the whole product list and the player's answer, in drawing
    // order.
    ASSERT_EQ(clouds.size(), 4u);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ChatCloud", "Hi honey!"},
        {"ChatCloud", "Could you pick up a few things?"},
        {"ChatCloud", "1) Milk\n2) Bread\n3) Water 6-pack\n"},
        {"ChatCloudAnswer", "Sure, on my way!"},
    };
    for (size_t i = 0; i < clouds.size(); ++i) {
        EXPECT_EQ(clouds[i]->gameObject().name, expected[i].first) << i;
        EXPECT_EQ(clouds[i]->cloudText->text, expected[i].second) << i;
        // The clouds hang under the holder that scrolls, so moving the holder moves the whole
        // chat.
        EXPECT_EQ(clouds[i]->transform().parent(), &Scene::Find(store_paths::kChatClouds)->transform());
        EXPECT_GT(clouds[i]->GetRectSize().y, 0.0f);
    }
    // The product list spans three lines, the greeting one.
    EXPECT_GT(clouds[2]->GetRectSize().y, 2.5f * clouds[0]->GetRectSize().y);
}

TEST_F(MessengerTest, BackClearsTheChatAndShowsTheContacts) {
    LoadStore();
    RectTransform* holder = Scene::Find(store_paths::kChatClouds)->GetComponent<RectTransform>();
    // Remembered before the chat opens, as the scroll offset has to be gone after the way back.
    const glm::vec2 rest = holder->anchoredPosition;
    TheMessenger().OpenMessage(ContactOf("Mom"));
    // A copy, because the chat empties its own vector. The copied refs then show that the cloud
    // objects themselves are gone, not just dropped from the list.
    std::vector<Ref<TextCloud>> clouds = TheChat().GetClouds();
    holder->anchoredPosition += glm::vec2(0.0f, 300.0f); // scrolled
    TheMessenger().BackToMessages();
    Step();
    EXPECT_TRUE(TheChat().GetClouds().empty());
    for (const Ref<TextCloud>& cloud : clouds)
        EXPECT_FALSE(cloud);
    EXPECT_EQ(holder->anchoredPosition, rest);
    EXPECT_TRUE(Shown(store_paths::kContacts));
    EXPECT_FALSE(Shown(store_paths::kChat));
    // Going back does not forget the message, which is why a later send uses the one opened last.
    EXPECT_EQ(TheMessenger().GetCurrentMessage(), ContactOf("Mom"));
}

TEST_F(MessengerTest, TappingThroughTheTabletSendsTheMessageOpenedLast) {
    LoadStore();
    Step(); // the first layout pass places the rows
    TapOn(*ContactOf("Tom"));
    ASSERT_EQ(TheMessenger().GetCurrentMessage(), ContactOf("Tom"));
    TapOn(ButtonAt(store_paths::kBackButton));
    ASSERT_TRUE(Shown(store_paths::kContacts));
    // The contacts were hidden while the chat was open; a frame runs before the next tap aims at a
    // row.
    Step();
    TapOn(*ContactOf("Mom"));
    ASSERT_EQ(TheMessenger().GetCurrentMessage(), ContactOf("Mom"));
    TapOn(ButtonAt(store_paths::kSendButton));

    // Only Mom's products appear, in the order of her message; having opened Tom's chat first
    // leaves no trace.
    EXPECT_EQ(ListNames(), (std::vector<std::string>{"Milk", "Bread", "Water 6-pack"}));
    EXPECT_EQ(TheTablet().GetState(), TABLETSTATE::BUYLIST);
    EXPECT_TRUE(Shown(store_paths::kListScreen));
    EXPECT_FALSE(Shown(store_paths::kMessengerScreen));
    EXPECT_EQ(MoneyLabel(), BuyList::FormatMoney(List().GetTastMoney()));
}

TEST_F(MessengerTest, SendBeforeOpeningAMessageMakesNoList) {
    LoadStore();
    // With no current message the send has no effect: the list stays empty and the tablet stays on
    // the messenger.
    TheMessenger().ApplyCurrentMessage();
    EXPECT_EQ(List().GetTaskList().size(), 0u);
    EXPECT_EQ(TheTablet().GetState(), TABLETSTATE::MESSANGER);
}

TEST_F(MessengerTest, MessageNamingProductsTheStoreDoesNotOfferFallsBackToARandomList) {
    LoadStore();
    TheMessenger().OpenMessage(ContactOf("Tom"));
    // The chat still shows what was asked for.
    EXPECT_EQ(TheChat().GetClouds().at(2)->cloudText->text, "1) Caviar\n2) Truffles\n");
    TheMessenger().ApplyCurrentMessage();
    EXPECT_TRUE(Debug::Contains("Not on offer in this store: Caviar"));
    EXPECT_TRUE(Debug::Contains("Not on offer in this store: Truffles"));
    EXPECT_TRUE(Debug::Contains("The message asks for nothing this store offers: a random list instead."));
    const std::vector<std::string> names = ListNames();
    ASSERT_EQ(names.size(), 2u); // level 1: two tasks
    // The replacement is random, so only its length and the absence of the unavailable products
    // can be checked.
    for (const std::string& name : names) {
        EXPECT_NE(name, "Caviar");
        EXPECT_NE(name, "Truffles");
    }
    EXPECT_EQ(TheTablet().GetState(), TABLETSTATE::BUYLIST);
}

TEST_F(MessengerTest, MessengerWithoutPacksLogsAndShowsNoContacts) {
    GameObject* go = Scene::Create("Messenger");
    GameObject* column = Scene::Create("Contacts", &go->transform());
    auto* messenger = go->AddComponent<Messenger>();
    // Assigned before the first frame, since the messenger's start is what looks for packs and
    // fills this column.
    messenger->contacts = &column->transform();
    Step();
    EXPECT_TRUE(Debug::Contains("No messagePack!"));
    EXPECT_EQ(column->transform().childCount(), 0);
    messenger->ApplyCurrentMessage(); // nothing to send
    // The messenger registers itself in GamePlay, even when it has no packs to show.
    EXPECT_EQ(GamePlay::messenger.get(), messenger);
}

TEST_F(MessengerTest, ContactRowWithoutAButtonIsLoggedAndCannotBeTapped) {
    GameObject* go = Scene::Create("Messenger");
    GameObject* column = Scene::Create("Contacts", &go->transform());
    auto* messenger = go->AddComponent<Messenger>();
    messenger->contacts = &column->transform();
    messenger->message = Template{"TabletContactNoButton"};
    MessageData data;
    data.senderName = "Ghost";
    Message* row = messenger->AddMessage(data);
    // The missing button costs only the tap: the row is still made and its name filled in.
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Debug::Contains("Button missed!"));
    EXPECT_EQ(row->senderNameText->text, "Ghost");
}

TEST_F(MessengerTest, ProductListTextSkipsMissingProducts) {
    LoadStore();
    // The unknown name becomes a null ref. The numbering counts printed products, not positions,
    // so Rice gets 2 and not 3.
    std::vector<Ref<Item>> items = Products({"Milk", "NoSuchProduct", "Rice"});
    EXPECT_EQ(Chat::ProductListText(items), "1) Milk\n2) Rice\n");
    EXPECT_EQ(Chat::ProductListText({}), "");
}

} // namespace
} // namespace aisle::test
