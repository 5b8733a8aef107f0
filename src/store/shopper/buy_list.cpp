#include "store/shopper/buy_list.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/menu_hooks.h"
#include "core/registry.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "store/floor/shelf_stock.h"
#include "store/floor/stealing_npc.h"
#include "store/floor/undo_buy.h"
#include "store/shopper/money_text.h"
#include "store/shopper/player.h"
#include "store/shopper/tablet_root.h"
#include "store/shopper/tutorial.h"
#include "ui/bridge/master_control.h"

#include <algorithm>
#include <optional>

namespace aisle {

namespace {
constexpr float kRandomListMargin = 1.2f;
constexpr float kTutorialListMargin = 1.1f;
constexpr int32_t kThiefSteals = 2;

// Piece counts: a message asks for 3 to 5, a random list for 2 to 5; a big
// product always 2 and the single-piece mode 1.
constexpr int kMessageMinPieces = 3;
constexpr int kRandomMinPieces = 2;
constexpr int kMaxPieces = 5;
constexpr int kBigPieces = 2;

// The count a product fixes by itself: one piece in single-piece mode, two
// of a big product; none when the count is drawn. Whether the draw happens
// anyway is the caller's: a message draws first, a random list only when
// the count is open, and the random sequence follows that order.
std::optional<int32_t> FixedPieceCount(const Item& product) {
    if (GamePlay::IsSingleItemGeneration()) return 1;
    if (product.isBig) return kBigPieces;
    return std::nullopt;
}

// What one piece of a product costs on the shelf, before any discount.
float ShelfPrice(const Item& product) {
    return product.price * GamePlay::priceMultiply;
}

// A list never asks for more pieces than the shelves hold, or it could not be
// completed (a closing rack holds one piece per shelf); 0 when none is left.
int32_t CapToStock(const LevelItem& offer, int32_t count) {
    const Item& product = *offer.item;
    const int32_t stock = ShelfStock(product.itemName);
    if (stock >= count) return count;
    Debug::Log("Only " + std::to_string(stock) + " " + product.itemName +
               " on the shelves: the list asks for " + std::to_string(stock));
    return stock;
}

Tutorial* RegisteredTutorial() {
    return IsPresent(GamePlay::tutorial) ? GamePlay::tutorial.get() : nullptr;
}
} // namespace

void BuyList::Awake() {
    GamePlay::buyList = this;
    GamePlay::priceMultiply = static_cast<float>(priceMultiply);
}

void BuyList::AddItem(const LevelItem& levItem) {
    levelItem.push_back(levItem);
}

const LevelItem* BuyList::GetLevelItemByItem(const Item* m_item) const {
    if (!m_item) return nullptr;
    for (const LevelItem& entry : levelItem) {
        const Item* product = entry.item.get();
        if (product && product->itemName == m_item->itemName) return &entry;
    }
    return nullptr;
}

// ---- making the list ----------------------------------------------------------

ListItem* BuyList::CreateRow() {
    GameObject* go = Scene::Instantiate(itemPrefab, holderObject.get());
    if (!go) return nullptr; // the scene already logged the missing template
    ListItem* row = go->GetComponent<ListItem>();
    if (!row) {
        Debug::LogError("List row template has no ListItem: " + itemPrefab.name);
        Scene::Destroy(go);
    }
    return row;
}

ListItem* BuyList::AddTaskToList(const LevelItem& lvItem, int32_t count) {
    ListItem* row = CreateRow();
    if (!row) return nullptr;
    row->SetTask(lvItem, count);
    listTask.emplace_back(row);
    if (static_cast<int32_t>(listTask.size()) > maxTaskInTablet) row->SetTaskEnable(false);
    return row;
}

bool BuyList::IsListMade() const {
    if (listTask.empty()) return false;
    Debug::LogWarning("The shopping list is already made!");
    return true;
}

void BuyList::GenerateListFromArray(const std::vector<Ref<Item>>& itemArray) {
    if (IsListMade()) return;
    maxTaskCount = 0;
    for (const Ref<Item>& wanted : itemArray) {
        const LevelItem* offer = GetLevelItemByItem(wanted.get());
        if (!offer) {
            Debug::Log("Not on offer in this store: " +
                       (wanted ? wanted->itemName : std::string("(missing product)")));
            continue;
        }
        const LevelItem entry = *offer; // the offer may grow while rows are made
        const Item& product = *entry.item;
        const int32_t drawn = Random::Range(kMessageMinPieces, kMaxPieces + 1);
        const int32_t count = CapToStock(entry, FixedPieceCount(product).value_or(drawn));
        if (count <= 0 || !AddTaskToList(entry, count)) continue;
        taskMoney += ShelfPrice(product) * static_cast<float>(count);
        ++maxTaskCount;
    }
    startMoney = taskMoney;
    UpdateMoneyText();
    if (maxTaskCount == 0) {
        Debug::Log("The message asks for nothing this store offers: a random list instead.");
        GenerateList();
    }
    // An accepted message is how a list is made in play, so it is also what
    // tells the thief which rack to rob.
    GenerateFoodFight();
}

void BuyList::GenerateList() {
    if (IsListMade()) return;
    Random::InitState(Clock::Seed());
    maxTaskCount = std::min(GamePlay::level + 1, maxPossibleTaskCount);
    std::erase_if(levelItem, [](const LevelItem& entry) {
        const Item* product = entry.item.get();
        return !product || product->priority > GamePlay::level;
    });
    int32_t made = 0;
    for (int32_t i = 0; i < maxTaskCount; ++i) {
        if (levelItem.empty()) continue;
        const size_t pick = static_cast<size_t>(Random::Range(0, static_cast<int>(levelItem.size())));
        const LevelItem entry = levelItem[pick];
        const Item& product = *entry.item;
        const std::optional<int32_t> fixed = FixedPieceCount(product);
        const int32_t count =
            CapToStock(entry, fixed ? *fixed : Random::Range(kRandomMinPieces, kMaxPieces + 1));
        if (count > 0 && AddTaskToList(entry, count)) {
            taskMoney += ShelfPrice(product) * static_cast<float>(count);
            ++made;
        }
        levelItem.erase(levelItem.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    // An offer that ran out leaves fewer rows; the count follows the rows made.
    maxTaskCount = made;
    taskMoney *= kRandomListMargin;
    startMoney = taskMoney;
    UpdateMoneyText();
}

void BuyList::GenerateListTutorial() {
    const int32_t index = GamePlay::level - 1;
    if (index < 0 || index >= static_cast<int32_t>(tutorialBuyList.size())) {
        Debug::LogWarning("No tutorial list for level " + std::to_string(GamePlay::level) + "!");
        return;
    }
    if (IsListMade()) return;
    const TutorialBuyList& entry = tutorialBuyList[static_cast<size_t>(index)];
    maxTaskCount = 0;
    for (const LevelItem& task : entry.tasks) {
        Rack* rack = task.rack.get();
        if (!rack || !rack->item) {
            Debug::LogWarning("A tutorial task names no rack with a product!");
            continue;
        }
        LevelItem lvItem{rack->item, task.rack};
        if (!AddTaskToList(lvItem, 1)) continue;
        taskMoney += ShelfPrice(*rack->item);
        ++maxTaskCount;
    }
    taskMoney *= kTutorialListMargin;
    startMoney = taskMoney;
    UpdateMoneyText();
    FindTaskForGuide();
}

void BuyList::GenerateListManual() {
    if (IsListMade()) return;
    maxTaskCount = 0;
    for (const ManualBuyTask& task : manualTaskList) {
        if (!task.item) {
            Debug::LogWarning("A manual task names no product!");
            continue;
        }
        if (!AddTaskToList(LevelItem{task.item, nullptr}, task.count)) continue;
        taskMoney += ShelfPrice(*task.item) * static_cast<float>(task.count);
        ++maxTaskCount;
    }
    // A manual list keeps no start budget: the receipt of such a store reads 0.
    UpdateMoneyText();
}

void BuyList::InitGenerateBuyList() {
    if (isManualBuyList) {
        GenerateListManual();
        GenerateFoodFight();
        return;
    }
    if (GamePlay::isTutorial && static_cast<int32_t>(tutorialBuyList.size()) >= GamePlay::level) {
        GenerateListTutorial();
        return;
    }
    GenerateList();
    GenerateFoodFight();
    if (GamePlay::isTutorial) FindTaskForGuide();
}

void BuyList::GenerateFoodFight() {
    if (GamePlay::IsSingleItemGeneration()) return;
    if (!IsPresent(GamePlay::stealingNPC)) return;
    StealingNPC* thief = GamePlay::stealingNPC.get();
    if (!thief->gameObject().activeInHierarchy()) return;
    for (const Ref<ListItem>& ref : listTask) {
        const ListItem* row = ref.get();
        if (!row || row->IsOther()) continue;
        const LevelItem& task = row->GetLevelItem();
        if (!task.item || task.item->isBig) continue;
        thief->SetStealingRack(task.rack.get(), kThiefSteals);
        return;
    }
}

// ---- booking ------------------------------------------------------------------

int32_t BuyList::TaskRowCount() const {
    const auto rows = static_cast<int32_t>(listTask.size());
    return OtherRow() ? rows - 1 : rows;
}

ListItem* BuyList::OtherRow() const {
    if (listTask.empty()) return nullptr;
    ListItem* last = listTask.back().get();
    return last && last->IsOther() ? last : nullptr;
}

void BuyList::CompleteTask(const Item* item) {
    if (!item) {
        Debug::LogWarning("CompleteTask without a product!");
        return;
    }
    ListItem* found = nullptr;
    for (int32_t i = 0; i < TaskRowCount() && !found; ++i) {
        ListItem* row = listTask[static_cast<size_t>(i)].get();
        if (row && row->GetName() == item->itemName && !row->IsDone() && row->IsEnable()) found = row;
    }
    if (!found) {
        AddOtherTaskToList(item);
        return;
    }
    found->SetDone(checkedImage, item->price);
    taskMoney -= item->price;
    UpdateMoneyText();
    CheckAllDone();
    if (GamePlay::isTutorial) {
        FindTaskForGuide();
    } else if (Tutorial* tutorial = RegisteredTutorial(); tutorial && tutorial->isGuide) {
        tutorial->HideArrow();
    }
}

void BuyList::AddOtherTaskToList(const Item* item) {
    ListItem* other = OtherRow();
    if (!other) {
        other = CreateRow();
        if (other) listTask.emplace_back(other);
    }
    if (other) other->SetOther(checkedImage, item);
    ++otherCount;
    otherNames.push_back(item->itemName);
    taskMoney -= item->price;
    UpdateMoneyText();
    UndoBuy::ShowUndo();
}

ListItem* BuyList::FindRowToUndo(const std::string& name) const {
    // Pieces are booked on the first open row of their name, so the last row
    // of that name holding a piece is where the latest one went.
    for (int32_t i = TaskRowCount() - 1; i >= 0; --i) {
        ListItem* row = listTask[static_cast<size_t>(i)].get();
        if (row && row->GetName() == name && row->GetTakenCount() > 0) return row;
    }
    return nullptr;
}

void BuyList::IncompleteTask(const Item* item) {
    if (!item) {
        Debug::LogWarning("IncompleteTask without a product!");
        return;
    }
    // A piece booked on "Other" (an extra piece, a product off the list or of
    // the hidden part) is taken back from there, whatever rows share its name.
    ListItem* other = OtherRow();
    const auto booked = std::find(otherNames.begin(), otherNames.end(), item->itemName);
    if (other && booked != otherNames.end()) {
        otherNames.erase(booked);
        other->UndoBuyOther(item->price);
        --otherCount;
        if (otherCount <= 0) {
            other->gameObject().SetActive(false); // out of the layout this frame already
            Scene::Destroy(&other->gameObject());
            listTask.pop_back();
        }
    } else if (ListItem* row = FindRowToUndo(item->itemName)) {
        row->UndoBuy(item->price);
        // A row of the part already put away must come back, or it could never be ticked again.
        if (!row->IsEnable()) row->SetTaskEnable(true);
    } else {
        Debug::LogWarning("Nothing booked to take back for " + item->itemName);
        return;
    }
    taskMoney += item->price;
    UpdateMoneyText();
}

void BuyList::IncreaseMoney(float value) {
    taskMoney += value;
    startMoney += value;
    UpdateMoneyText();
}

void BuyList::CheckAllDone() {
    if (!isSecondListPart) CheckFirstPart();
    // Every row must be ticked. A row's visibility does not matter: the rows
    // of the second part cannot be ticked while hidden, and the first part,
    // hidden once done, stays done.
    if (listTask.empty()) return;
    for (const Ref<ListItem>& ref : listTask) {
        if (!ref || !ref->IsDone()) return;
    }
    isAllDone = true;
    if (IsPresent(GamePlay::player)) {
        if (TabletRoot* holder = GamePlay::player->tabletRoot.get()) holder->SetFinished();
    }
}

void BuyList::CheckFirstPart() {
    if (TaskRowCount() <= maxTaskInTablet) return;
    for (int32_t i = 0; i < maxTaskInTablet; ++i) {
        const ListItem* row = listTask[static_cast<size_t>(i)].get();
        if (!row || !row->IsDone()) return;
    }
    ActiveSecondPart();
}

void BuyList::ActiveSecondPart() {
    isSecondListPart = true;
    for (size_t i = 0; i < listTask.size(); ++i) {
        if (ListItem* row = listTask[i].get()) row->SetTaskEnable(static_cast<int32_t>(i) >= maxTaskInTablet);
    }
    if (isAdsOnSecondListPart) MasterControl::ShowInterstitial();
}

// ---- queries ------------------------------------------------------------------

bool BuyList::IsItemNeed(std::string_view itemName) const {
    for (const Ref<ListItem>& ref : listTask) {
        if (ref && ref->GetName() == itemName) return !ref->IsDone();
    }
    return false;
}

int32_t BuyList::GetTaskID(std::string_view itemName) const {
    for (size_t i = 0; i < listTask.size(); ++i) {
        if (listTask[i] && listTask[i]->GetName() == itemName) return static_cast<int32_t>(i);
    }
    return -1;
}

bool BuyList::IsTaskDone(int32_t ID) const {
    if (ID < 0 || ID >= static_cast<int32_t>(listTask.size()) || !listTask[static_cast<size_t>(ID)])
        return false;
    return listTask[static_cast<size_t>(ID)]->IsDone();
}

void BuyList::FindTaskForGuide() {
    Tutorial* tutorial = RegisteredTutorial();
    if (!tutorial) return;
    bool allDone = true;
    for (const Ref<ListItem>& ref : listTask) {
        const ListItem* row = ref.get();
        if (!row || row->IsDone()) continue;
        allDone = false;
        if (row->IsEnable()) {
            tutorial->SetGuideItem(row->GetLevelItem());
            return;
        }
    }
    if (allDone) tutorial->HideTutorial();
}

// ---- budget label ---------------------------------------------------------------

std::string BuyList::FormatMoney(float amount) {
    return FormatCents(amount) + "$";
}

bool BuyList::IsNegativeMoney(float amount) {
    return ToCents(amount) < 0;
}

void BuyList::UpdateMoneyText() {
    const bool negative = IsNegativeMoney(taskMoney);
    if (moneyText) {
        moneyText->text = FormatMoney(taskMoney);
        moneyText->color = negative ? redColor : greenColor;
    }
    if (negative && IsPresent(Game::rewardVideoMaster)) CallHook(RewardFlowHooks::Get().showRewardVideoUI);
}

} // namespace aisle
