#include "ui/shop_real.h"

#include "core/game.h"
#include "core/game_play.h"
#include "core/registry.h"
#include "core/save_file.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "ui/main_ui.h"
#include "ui/shop_real_ledger.h"
#include "wardrobe/loot_vault.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <utility>

namespace aisle {

namespace {

// The one shop of the process; the store's callbacks go to it while it lives.
Ref<ShopReal> liveShop;

void SetPurchasePanel(bool mode) {
    if (IsPresent(Game::mainUI)) Game::mainUI->SetPurchasePanelVisible(mode);
}

// A pack's boxes, in the order they are added.
std::array<std::pair<ITEMRARITY, int32_t>, 3> BoxesOf(const PackContent& content) {
    return {{{ITEMRARITY::MASS, content.massBoxes},
             {ITEMRARITY::BRAND, content.brandBoxes},
             {ITEMRARITY::LIMITED, content.limitedBoxes}}};
}

// An id the ledger can keep and find again: one line, not too long.
bool IsRecordable(std::string_view id) {
    return !id.empty() && id.size() <= kMaxTransactionIdBytes &&
           id.find_first_of("\r\n") == std::string_view::npos;
}

} // namespace

std::string ShopReal::ProductIdOf(PURCASETYPE pack) {
    return applicationId + std::string(kPacks[static_cast<size_t>(pack)].suffix);
}

std::optional<PURCASETYPE> ShopReal::PackOf(std::string_view productId) {
    for (size_t i = 0; i < kPackCount; ++i)
        if (!purchaseID[i].empty() && productId == purchaseID[i]) return static_cast<PURCASETYPE>(i);
    return std::nullopt;
}

void ShopReal::Awake() {
    if (IsPresent(liveShop) && liveShop.get() != this) {
        // The map loaded again: the shop of its first load goes on serving.
        Scene::Destroy(&gameObject());
        return;
    }
    liveShop = Ref<ShopReal>(this);
    Scene::DontDestroyOnLoad(&gameObject());
    ShopRealLedger::Load();
    // The store may deliver an unfinished purchase as soon as there is a
    // listener, before this starts: the packs must be known by then.
    FillPurchaseIds();
    MonetisationService& service = Monetisation();
    service.SetPurchaseListener([](const PurchaseResult& result) {
        if (IsPresent(liveShop)) liveShop->OnPurchaseResult(result);
    });
    service.AddInitializedListener([](bool success) {
        if (IsPresent(liveShop)) liveShop->OnInitialized(success);
    });
}

void ShopReal::Start() {
    FillPurchaseIds();
}

void ShopReal::FillPurchaseIds() {
    for (size_t i = 0; i < kPackCount; ++i)
        purchaseID[i] = ProductIdOf(static_cast<PURCASETYPE>(i));
}

void ShopReal::OnDestroy() {
    if (liveShop.get() != this) return;
    liveShop = Ref<ShopReal>();
    Monetisation().SetPurchaseListener(nullptr);
}

void ShopReal::OnInitialized(bool success) {
    isAvailable = success;
    Debug::Log(success ? "Init RealShop!" : "Fail init RealShop!");
}

void ShopReal::OnPurchaseResult(const PurchaseResult& result) {
    if (result.success) {
        OnPurchaseComplete(result);
        return;
    }
    // A failed purchase pays nothing.
    SetPurchasePanel(false);
    Debug::Log("Purchase Fail in RealShop!");
}

void ShopReal::OnPurchaseComplete(const PurchaseResult& result) {
    const std::string& id = result.transactionId;
    if (!IsRecordable(id)) {
        // Without an id it can find again the shop could pay it at every
        // delivery; the store keeps it unfinished instead.
        Debug::LogWarning("RealShop: purchase of " + result.productId + " has no usable transaction id '" +
                          ShortForLog(id) + "'; nothing paid");
    } else if (ShopRealLedger::IsGranted(id)) {
        // Delivered again (twice, after a restart or by a restore): paid already.
        Debug::Log("RealShop: " + id + " was paid already");
        Monetisation().FinishPurchase(id);
    } else {
        const std::optional<PURCASETYPE> pack = PackOf(result.productId);
        if (pack) {
            // Data.sav and LootBoxes.sav first hold the wallet and the boxes
            // before the pay-out, and the ledger those after it, so that
            // after a kill the files on the disk say whether the pay-out was
            // saved: paid exactly once either way. Only what changed is
            // written; every other file keeps its own turn.
            Game::isNeedSave = true;
            Game::SaveData(false);
            const PendingGrant grant = GrantOf(id, *pack);
            if (!ShopRealLedger::BeginGrant(grant)) {
                Debug::LogWarning("RealShop: " + id + " could not be begun in " +
                                  std::string(kShopRealFileName) +
                                  "; nothing paid, the store keeps it unfinished");
                SetPurchasePanel(false);
                return;
            }
            PayOut(*pack);
            Game::isNeedSave = true;
            Game::SaveData(false);
        } else {
            Debug::LogWarning("RealShop: no pack is sold as " + result.productId + "; nothing paid");
        }
        // A purchase the store could not tie to a pack is finished too, so it
        // is not delivered again at every start.
        if (ShopRealLedger::RecordGrant(id))
            Monetisation().FinishPurchase(id);
        else
            Debug::LogWarning("RealShop: " + id + " could not be recorded; the store keeps it unfinished");
    }
    SetPurchasePanel(false);
    Debug::Log("Purchase Complete in RealShop!");
}

PendingGrant ShopReal::GrantOf(const std::string& transactionId, PURCASETYPE pack) {
    const PackContent& content = kPacks[static_cast<size_t>(pack)];
    PendingGrant grant;
    grant.transactionId = transactionId;
    const int64_t after = int64_t{GamePlay::globalMoney} + content.money;
    grant.walletAfter = static_cast<int32_t>(
        std::clamp<int64_t>(after, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    // As LootBoxes.sav will hold them, a box being opened counted too.
    const LootBoxCounts before = LootBoxSave::Counts();
    grant.boxesAfter = before;
    for (const auto& [rarity, count] : BoxesOf(content)) {
        const auto r = static_cast<size_t>(rarity);
        // As LootVault::AddBoxes will add them: a full count takes no more.
        grant.boxesAfter[r] = AddBoxes(before[r], count);
        grant.boxesAdded[r] = grant.boxesAfter[r] - before[r];
    }
    return grant;
}

void ShopReal::PayOut(PURCASETYPE pack) {
    const PackContent& content = kPacks[static_cast<size_t>(pack)];
    LootVault* vault = IsPresent(GamePlay::lootVault) ? GamePlay::lootVault.get() : nullptr;
    bool hasBoxes = false;
    for (const auto& [rarity, count] : BoxesOf(content)) {
        if (count <= 0) continue;
        hasBoxes = true;
        if (vault)
            vault->AddLootBox(rarity, count, true);
        else // delivered away from the map: the boxes wait for the next loot room
            LootVault::AddBoxes(rarity, count);
    }
    GamePlay::IncreaseGlobalMoney(content.money);
    if (!hasBoxes || !vault) return;
    vault->SpawnLootBox();
    if (IsPresent(Game::mainUI)) Game::mainUI->ActiveLootRoomMenu();
}

} // namespace aisle
