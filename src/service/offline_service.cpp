/*
 * Plays the part of an ad, analytics and purchase service on the device itself, with timed
 * overlays and local files. Tick drives the start-up delay and the ad countdowns, while the
 * purchase and privacy overlays wait for a call to close them. All overlays share overlay_, so one
 * is open at a time, and it is reset before its callback is posted. Answers reach callers through
 * MainThread::Post, not from inside the call that caused them. Sales live in a JSON file that is
 * read on first need and rewritten on each sale or finish; a sale stays unfinished until
 * FinishPurchase names its transaction.
 */
#include "service/offline_service.h"

#include "platform/application.h"
#include "platform/log.h"
#include "platform/main_thread.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

namespace aisle {

OfflineService::OfflineService(OfflineServiceSettings settings) : settings_(std::move(settings)) {}

bool OfflineService::IsOnline() const {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

// The start-up delay counts only after Initialize. With a delay of 1.0 and ticks of 0.4 the
// elapsed time reads 0.4, 0.8, 1.2, so the third tick finishes it; a delay of 0 still waits for
// the first tick.
void OfflineService::Tick(float seconds) {
    if (initializing_ && !initialized_) {
        startupElapsed_ += seconds;
        if (startupElapsed_ >= settings_.startupDelay) FinishStartup();
    }
    // Purchase and Privacy are left out because they open with 0 seconds: counted down here, the
    // next tick would finish them, and a finished purchase overlay is a confirmed sale.
    if (overlay_ == ServiceOverlay::RewardedVideo || overlay_ == ServiceOverlay::Interstitial) {
        overlayRemaining_ -= seconds;
        if (overlayRemaining_ <= 0.0f) FinishOverlay();
    }
}

void OfflineService::FinishStartup() {
    initialized_ = true;
    initializing_ = false;
    // Covers a listener set before start-up ended; SetPurchaseListener covers one set afterwards.
    // The flag keeps the second of the two from delivering the same purchases again.
    if (purchaseListener_ && !unfinishedDelivered_) DeliverUnfinished();
    auto listeners = std::move(initListeners_);
    initListeners_.clear();
    for (auto& l : listeners)
        MainThread::Post([l] { l(true); });
}

// Skips whatever is left of the delay. It works without a prior Initialize and does nothing once
// start-up is done.
void OfflineService::CompleteStartup() {
    if (!initialized_) FinishStartup();
}

void OfflineService::Initialize() {
    // A repeated call must not reset the elapsed time, or calling it every frame would keep
    // start-up from ever ending.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    startupElapsed_ = 0.0f;
}

// A listener that comes late is answered as well, so callers need not know whether start-up has
// already ended.
void OfflineService::AddInitializedListener(std::function<void(bool)> listener) {
    if (!listener) return;
    if (initialized_)
        MainThread::Post([listener] { listener(true); });
    else
        initListeners_.push_back(std::move(listener));
}

bool OfflineService::IsRewardedVideoAvailable() const {
    return settings_.videoAvailable && initialized_ && IsOnline() && overlay_ == ServiceOverlay::None;
}

void OfflineService::Open(ServiceOverlay overlay, float seconds) {
    overlay_ = overlay;
    overlayRemaining_ = seconds;
}

void OfflineService::ShowRewardedVideo(std::function<void(bool)> onComplete) {
    if (!IsRewardedVideoAvailable()) return; // dropped: no video, no answer
    videoDone_ = std::move(onComplete);
    Open(ServiceOverlay::RewardedVideo, settings_.videoSeconds);
}

void OfflineService::ShowInterstitial(std::function<void()> onComplete) {
    if (!initialized_ || !IsOnline() || overlay_ != ServiceOverlay::None) {
        // No ad to show; the caller must still go on, so it hears completion now.
        if (onComplete) MainThread::Post(std::move(onComplete));
        return;
    }
    interstitialDone_ = std::move(onComplete);
    Open(ServiceOverlay::Interstitial, settings_.interstitialSeconds);
}

// `watched` is true when the countdown ran out and false when the overlay was closed early, so a
// reward should hang on it. Taking the callback out of its slot means it is posted at most once
// and leaves the slot free for the next video.
void OfflineService::EndVideo(bool watched) {
    overlay_ = ServiceOverlay::None;
    overlayRemaining_ = 0.0f;
    if (auto done = std::exchange(videoDone_, nullptr)) MainThread::Post([done, watched] { done(watched); });
}

void OfflineService::EndInterstitial() {
    overlay_ = ServiceOverlay::None;
    overlayRemaining_ = 0.0f;
    if (auto done = std::exchange(interstitialDone_, nullptr)) MainThread::Post(done);
}

void OfflineService::EndPurchase(bool success, const std::string& reason) {
    overlay_ = ServiceOverlay::None;
    // The product id is copied into the result before the field is cleared; the reason is kept
    // only for a failure.
    PurchaseResult result{purchaseProduct_, success, success ? std::string() : reason, {}};
    purchaseProduct_.clear();
    if (success) {
        // Must come before the id is made, because loading also restores the counter. With 7
        // stored as next, this sale becomes offline-7 and 8 is saved; without the load, the ids of
        // earlier sales would be handed out again.
        LoadTransactions();
        result.transactionId = "offline-" + std::to_string(nextTransaction_++);
        transactions_.push_back({result.transactionId, result.productId, false});
        // On the disk before anyone hears of it: a purchase the game may have
        // granted is never forgotten by the store.
        SaveTransactions();
    }
    Deliver(result, std::exchange(purchaseDone_, nullptr));
}

void OfflineService::Deliver(const PurchaseResult& result,
                             std::function<void(const PurchaseResult&)> onResult) {
    // The listener is copied now, so replacing it later does not redirect a result already posted.
    // The result is captured by value because callers pass temporaries. The general listener hears
    // it before the callback of the single purchase.
    auto listener = purchaseListener_;
    if (!listener && !onResult) return;
    MainThread::Post([listener, onResult, result] {
        if (listener) listener(result);
        if (onResult) onResult(result);
    });
}

// The early way out: a video counts as unwatched and a purchase as cancelled. FinishOverlay is the
// counterpart that grants both. An interstitial ends the same way in either, since its callback
// carries no result.
void OfflineService::CloseOverlay() {
    switch (overlay_) {
    case ServiceOverlay::RewardedVideo:
        EndVideo(false);
        break;
    case ServiceOverlay::Interstitial:
        EndInterstitial();
        break;
    case ServiceOverlay::Purchase:
        EndPurchase(false, "cancelled");
        break;
    case ServiceOverlay::Privacy:
        overlay_ = ServiceOverlay::None;
        break;
    case ServiceOverlay::None:
        break;
    }
}

void OfflineService::FinishOverlay() {
    switch (overlay_) {
    case ServiceOverlay::RewardedVideo:
        EndVideo(true);
        break;
    case ServiceOverlay::Interstitial:
        EndInterstitial();
        break;
    case ServiceOverlay::Purchase:
        ConfirmPurchase();
        break;
    case ServiceOverlay::Privacy:
        overlay_ = ServiceOverlay::None;
        break;
    case ServiceOverlay::None:
        break;
    }
}

bool OfflineService::IsBannerAvailable() const {
    return settings_.bannerAvailable && initialized_ && IsOnline();
}

// A request made while no banner is available is dropped, not remembered, so the caller has to ask
// again once one is.
void OfflineService::ShowBanner() {
    if (IsBannerAvailable()) bannerShown_ = true;
}

namespace {
std::string Timestamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    // gmtime_r fills this local struct instead of the static buffer shared by gmtime. The
    // formatted text is 20 characters for a four-digit year, well within the 32 bytes.
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
} // namespace

// Expects one JSON text without line breaks, which dump() without an indent gives: it escapes any
// newline inside a string.
void OfflineService::AppendAnalytics(const std::string& jsonLine) const {
    std::filesystem::path file = settings_.analyticsFile;
    if (file.empty()) file = std::filesystem::path(Application::persistentDataPath()) / "analytics.jsonl";
    // A line cut short by a crash must not swallow the next event: start on a
    // fresh line when the file does not end with one.
    bool needsNewline = false;
    {
        // Opened at the end so tellg gives the size; a missing or empty file skips the check, as
        // there is no last byte to step back to. Binary mode keeps the offsets exact, and the
        // inner scope closes the reader before the file is opened for appending.
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        if (in && in.tellg() > 0) {
            in.seekg(-1, std::ios::end);
            needsNewline = in.get() != '\n';
        }
    }
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) {
        Debug::LogWarning("Analytics: cannot append to " + file.string());
        return;
    }
    if (needsNewline) out << '\n';
    out << jsonLine << '\n';
}

void OfflineService::ReportGameStarted(const std::string& levelText) {
    nlohmann::json e{{"time", Timestamp()}, {"event", "game_started"}, {"level", levelText}};
    AppendAnalytics(e.dump());
}

void OfflineService::ReportGameFinished(bool isWin, float score, const std::string& levelText) {
    nlohmann::json e{{"time", Timestamp()},
                     {"event", "game_finished"},
                     {"win", isWin},
                     {"score", score},
                     {"level", levelText}};
    AppendAnalytics(e.dump());
}

void OfflineService::ShowPrivacySettings() {
    if (overlay_ == ServiceOverlay::None) Open(ServiceOverlay::Privacy, 0.0f);
}

bool OfflineService::IsPurchasingAvailable() const {
    return settings_.purchasesEnabled && initialized_;
}

void OfflineService::Purchase(const std::string& productId,
                              std::function<void(const PurchaseResult&)> onResult) {
    // The first failing check names the reason: offline with an overlay open gives "no network". A
    // refusal goes through Deliver too, so the general listener hears of it as well as the caller.
    std::string reason;
    if (!IsPurchasingAvailable())
        reason = "purchasing unavailable";
    else if (!IsOnline())
        reason = "no network";
    else if (overlay_ != ServiceOverlay::None)
        reason = "another overlay is open";
    if (!reason.empty()) {
        Deliver(PurchaseResult{productId, false, reason, {}}, std::move(onResult));
        return;
    }
    purchaseProduct_ = productId;
    purchaseDone_ = std::move(onResult);
    Open(ServiceOverlay::Purchase, 0.0f);
}

void OfflineService::ConfirmPurchase() {
    // The check makes a second confirmation harmless: the first one has already closed the
    // overlay, so only one sale is recorded.
    if (overlay_ == ServiceOverlay::Purchase) EndPurchase(true, "");
}

void OfflineService::CancelPurchase() {
    if (overlay_ == ServiceOverlay::Purchase) EndPurchase(false, "cancelled");
}

void OfflineService::RestorePurchases(std::function<void(bool)> onResult) {
    const bool ok = IsPurchasingAvailable() && IsOnline();
    if (ok) {
        // A careless store answers a restore with everything it ever sold,
        // consumables the game paid long ago included.
        LoadTransactions();
        for (const StoreTransaction& t : transactions_)
            Deliver(PurchaseResult{t.productId, true, {}, t.id});
    }
    // Posted after the restored purchases. It tells whether the store could be asked, not whether
    // it had anything: an empty record still gives true.
    if (onResult) MainThread::Post([onResult, ok] { onResult(ok); });
}

void OfflineService::SetPurchaseListener(std::function<void(const PurchaseResult&)> listener) {
    purchaseListener_ = std::move(listener);
    if (purchaseListener_ && initialized_ && !unfinishedDelivered_) DeliverUnfinished();
}

// Delivering does not finish a purchase; until FinishPurchase is called for it, the next run
// delivers it again. The flag is set here but tested by the callers, so a direct call always
// repeats the delivery.
int OfflineService::DeliverUnfinished() {
    LoadTransactions();
    unfinishedDelivered_ = true;
    int delivered = 0;
    for (const StoreTransaction& t : transactions_) {
        if (t.finished) continue;
        Deliver(PurchaseResult{t.productId, true, {}, t.id});
        ++delivered;
    }
    return delivered;
}

// Repeats the newest sale, finished or not, under its original transaction id, which is how a
// receiver can tell it from a new sale.
bool OfflineService::DeliverLatestAgain() {
    LoadTransactions();
    if (transactions_.empty()) return false;
    const StoreTransaction& t = transactions_.back();
    Deliver(PurchaseResult{t.productId, true, {}, t.id});
    return true;
}

// The reference is to the live list: a later sale may reallocate it or drop entries, so iterators
// and element references must not be kept across one.
const std::vector<StoreTransaction>& OfflineService::transactions() {
    LoadTransactions();
    return transactions_;
}

void OfflineService::FinishPurchase(const std::string& transactionId) {
    // With acknowledgement off the purchase stays unfinished on disk, so it comes back on the next
    // start as if the store had missed the finish.
    if (!settings_.acknowledgeFinish) {
        Debug::Log("Offline store: the finish of " + transactionId + " is lost");
        return;
    }
    LoadTransactions();
    for (StoreTransaction& t : transactions_) {
        // An unknown or already finished id falls through without rewriting the file.
        if (t.id != transactionId || t.finished) continue;
        t.finished = true;
        SaveTransactions();
        return;
    }
}

namespace {
// The store keeps the latest purchases; older finished ones are dropped
// beyond this, so the file stays small however long the game is played.
constexpr size_t kMaxTransactions = 256;
// 1 << 20 is 1,048,576 bytes; the size is checked before parsing, which bounds the memory a
// swollen file can take.
constexpr size_t kMaxPurchasesFileBytes = size_t{1} << 20;
// Applies to the id and the product id separately, in bytes, so non-ASCII text reaches it with
// fewer characters.
constexpr size_t kMaxTransactionTextBytes = 256;
} // namespace

std::filesystem::path OfflineService::PurchasesPath() const {
    if (!settings_.purchasesFile.empty()) return settings_.purchasesFile;
    return std::filesystem::path(Application::persistentDataPath()) / "purchases.json";
}

void OfflineService::LoadTransactions() {
    if (transactionsLoaded_) return;
    // Set before reading, so a missing or unreadable file is not tried again on each call. A
    // second load would also append the entries twice and set the counter back to its stored
    // value.
    transactionsLoaded_ = true;
    const std::filesystem::path path = PurchasesPath();
    std::error_code ec;
    // The error_code overload does not throw; no file simply means nothing was sold yet, so this
    // return logs nothing.
    if (!std::filesystem::is_regular_file(path, ec)) return;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > kMaxPurchasesFileBytes) {
        Debug::LogWarning("Offline store: " + path.string() + " is too big to read; no purchases are known");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    // The last argument turns exceptions off: bad JSON comes back as a discarded value, tested
    // below.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Debug::LogWarning("Offline store: " + path.string() + " is damaged; no purchases are known");
        return;
    }
    if (const auto next = doc.find("next"); next != doc.end() && next->is_number_integer())
        nextTransaction_ = std::max<int64_t>(1, next->get<int64_t>());
    const auto list = doc.find("transactions");
    if (list == doc.end() || !list->is_array()) return;
    // A malformed entry is skipped alone and the rest still load. A missing or non-boolean
    // finished flag reads as unfinished, so the purchase is delivered again rather than lost.
    for (const nlohmann::json& entry : *list) {
        if (transactions_.size() >= kMaxTransactions) break;
        if (!entry.is_object()) continue;
        const auto id = entry.find("id"), product = entry.find("product"), finished = entry.find("finished");
        if (id == entry.end() || !id->is_string() || product == entry.end() || !product->is_string())
            continue;
        StoreTransaction t{id->get<std::string>(), product->get<std::string>(),
                           finished != entry.end() && finished->is_boolean() && finished->get<bool>()};
        if (t.id.empty() || t.id.size() > kMaxTransactionTextBytes ||
            t.productId.size() > kMaxTransactionTextBytes)
            continue;
        transactions_.push_back(std::move(t));
    }
}

void OfflineService::SaveTransactions() {
    // The oldest finished purchases go beyond the bound; unfinished ones stay.
    size_t finishedToDrop =
        transactions_.size() > kMaxTransactions ? transactions_.size() - kMaxTransactions : 0;
    // The list is in order of sale, so walking it from the front drops the oldest first. With 258
    // entries two may go; if only one of them is finished, 257 remain.
    std::erase_if(transactions_, [&](const StoreTransaction& t) {
        if (!t.finished || finishedToDrop == 0) return false;
        --finishedToDrop;
        return true;
    });
    nlohmann::json list = nlohmann::json::array();
    for (const StoreTransaction& t : transactions_)
        list.push_back({{"id", t.id}, {"product", t.productId}, {"finished", t.finished}});
    const nlohmann::json doc{{"next", nextTransaction_}, {"transactions", list}};
    const std::filesystem::path path = PurchasesPath();
    // Written beside and renamed over, so a kill leaves the previous record whole.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << doc.dump() << '\n';
        // Output is buffered, so a full disk may show only at the flush; testing the stream before
        // it could let a partial file be renamed over the good one. The scope then closes the file
        // ahead of the rename.
        out.flush();
        if (!out) {
            Debug::LogWarning("Offline store: cannot write " + temporary.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) Debug::LogWarning("Offline store: cannot replace " + path.string() + ": " + ec.message());
}

} // namespace aisle
