#pragma once
// The run's shopping list and its budget. The racks offer their products as
// they fill; accepting a message on the tablet turns the message's products
// into task rows and a budget; every product that lands in the cart is then
// booked on its row, or on the red "Other" row when the list does not need it.
// A list longer than the tablet shows (maxTaskInTablet rows) is shown in two
// parts: the rest appears once the first rows are all done.
//
// Scene data, e.g.
//   { "type": "BuyList", "holderObject": "listScreen/rows", "moneyText": "listScreen/money",
//     "itemPrefab": "ListRow", "checkedImage": "tick", "greenColor": "#1a9e3a", "redColor": "#d62828",
//     "tutorialBuyList": [ { "tasks": [ { "rack": "rackMilk" }, { "rack": "rackBread" } ] } ] }
#include "platform/color.h"
#include "platform/reflect.h"
#include "platform/ui/text.h"
#include "store/floor/level_item.h"
#include "store/shopper/list_item.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace aisle {

// One fixed task of a manual store.
struct ManualBuyTask {
    template <class F> static void Reflect(F& f) {
        f.data("item", &ManualBuyTask::item).data("count", &ManualBuyTask::count);
    }
    Ref<Item> item;
    int32_t count = 1;
};

// The first run's tasks for one level; only each task's rack is given, its
// product is the rack's.
struct TutorialBuyList {
    template <class F> static void Reflect(F& f) { f.data("tasks", &TutorialBuyList::tasks); }
    std::vector<LevelItem> tasks;
};

class BuyList : public Component {
  public:
    static constexpr std::string_view kTypeName = "BuyList";
    template <class F> static void Reflect(F& f) {
        f.data("holderObject", &BuyList::holderObject)
            .data("priceMultiply", &BuyList::priceMultiply)
            .data("isManualBuyList", &BuyList::isManualBuyList)
            .data("manualTaskList", &BuyList::manualTaskList)
            .data("tutorialBuyList", &BuyList::tutorialBuyList)
            .data("moneyText", &BuyList::moneyText)
            .data("itemPrefab", &BuyList::itemPrefab)
            .data("checkedImage", &BuyList::checkedImage)
            .data("greenColor", &BuyList::greenColor)
            .data("redColor", &BuyList::redColor)
            .state("listTask", &BuyList::listTask)
            .state("levelItem", &BuyList::levelItem)
            .state("isAllDone", &BuyList::isAllDone)
            .state("taskMoney", &BuyList::taskMoney)
            .state("startMoney", &BuyList::startMoney)
            .state("maxTaskCount", &BuyList::maxTaskCount)
            .state("maxTaskInTablet", &BuyList::maxTaskInTablet)
            .state("otherCount", &BuyList::otherCount)
            .state("otherNames", &BuyList::otherNames)
            .state("isSecondListPart", &BuyList::isSecondListPart)
            .method("InitGenerateBuyList", &BuyList::InitGenerateBuyList);
    }

    // Caps the tasks of a random list; the monetisation bridge tunes both per cohort.
    static inline int32_t maxPossibleTaskCount = 8;
    // Opening the second part of the list shows an interstitial.
    static inline bool isAdsOnSecondListPart = false;

    // Registers the list and hands the store's price factor to the shelves.
    void Awake() override;

    // ---- making the list ----
    // The racks' offer: one entry per filled rack.
    void AddItem(const LevelItem& levItem);
    // The list of a message: 3 to 5 pieces of each offered product (2 of a
    // big one, 1 in single-piece mode), the budget exactly their price. A
    // message naming nothing the store offers falls back to a random list.
    void GenerateListFromArray(const std::vector<Ref<Item>>& itemArray);
    // The first run's list for the player's level: one piece of each
    // tutorial rack's product, 10 % over their prices.
    void GenerateListTutorial();
    // The entry for scenes without the messenger: manual, tutorial or random list.
    void InitGenerateBuyList();
    // level + 1 tasks (at most maxPossibleTaskCount) drawn from the offer up to
    // the player's level, each product once, 20 % over their prices.
    void GenerateList();
    // The fixed tasks of a manual store, without margin.
    void GenerateListManual();
    // Sends the thief to the rack of the first listed product that is not big.
    void GenerateFoodFight();

    // ---- booking ----
    // Books a product the cart accepted: on the first shown open row of its
    // name, else on the "Other" row (which offers the undo).
    void CompleteTask(const Item* item);
    // Takes back the booking of a product put back on its shelf.
    void IncompleteTask(const Item* item);
    // The money reward of a video: raises the budget and its start.
    void IncreaseMoney(float value);

    // ---- queries ----
    // A row of that name exists (the first found, shown or not) and is not done.
    bool IsItemNeed(std::string_view itemName) const;
    // Points the tutorial's guide at the first shown open row, or ends the
    // tutorial when every row is done.
    void FindTaskForGuide();
    int32_t GetTaskID(std::string_view itemName) const;
    bool IsTaskDone(int32_t ID) const;
    bool IsAllDone() const { return isAllDone; }
    const std::vector<Ref<ListItem>>& GetTaskList() const { return listTask; }
    // The receipt takes the rows by reference and drops the "Other" row from them.
    std::vector<Ref<ListItem>>& GetTaskList() { return listTask; }
    float GetStartMoney() const { return startMoney; }
    float GetTastMoney() const { return taskMoney; }
    void SetTaskMoney(float value) { taskMoney = value; }
    // The first offer entry of a product with the same name, or null.
    const LevelItem* GetLevelItemByItem(const Item* m_item) const;
    const std::vector<LevelItem>& GetOffer() const { return levelItem; }
    int32_t GetMaxTaskCount() const { return maxTaskCount; }
    int32_t GetOtherCount() const { return otherCount; }
    bool IsSecondListPart() const { return isSecondListPart; }
    // Task rows made (the "Other" row not counted).
    int32_t TaskRowCount() const;
    // The "Other" row, or null before anything was taken off the list.
    ListItem* OtherRow() const;

    // Shows the budget: two decimals and "$", green, or red below 0, which
    // also asks the reward flow to offer money for a video.
    void UpdateMoneyText();
    // The budget label's text for an amount, rounded to the cent ("-1.50$").
    static std::string FormatMoney(float amount);
    // Whether an amount is below 0 once rounded to the cent.
    static bool IsNegativeMoney(float amount);

    // ---- scene data ----
    Ref<Transform> holderObject; // the rows are created under it
    int32_t priceMultiply = 1;
    bool isManualBuyList = false;
    std::vector<ManualBuyTask> manualTaskList;
    std::vector<TutorialBuyList> tutorialBuyList; // indexed by level - 1
    Ref<Text> moneyText;
    Template itemPrefab;      // a row, with a ListItem
    std::string checkedImage; // tick sprite of a done row
    Color greenColor{0.0f, 0.6f, 0.0f, 1.0f};
    Color redColor = Color::Red();

  private:
    // Appends a task row; rows beyond maxTaskInTablet wait hidden for the second part.
    ListItem* AddTaskToList(const LevelItem& lvItem, int32_t count);
    ListItem* CreateRow();
    // Logs and answers true when rows exist already: a list is made once.
    bool IsListMade() const;
    void AddOtherTaskToList(const Item* item);
    void CheckAllDone();
    void CheckFirstPart();
    void ActiveSecondPart();
    // Finds the row whose booking an undo of `name` takes back; see IncompleteTask.
    ListItem* FindRowToUndo(const std::string& name) const;

    std::vector<Ref<ListItem>> listTask;
    std::vector<LevelItem> levelItem;
    bool isAllDone = false;
    float taskMoney = 0.0f;
    float startMoney = 0.0f;
    int32_t maxTaskCount = 5;
    int32_t maxTaskInTablet = 5;
    int32_t otherCount = 0;
    // The names of the pieces booked on the "Other" row, so an undo takes
    // back that booking rather than a task row's.
    std::vector<std::string> otherNames;
    bool isSecondListPart = false;
};

} // namespace aisle
