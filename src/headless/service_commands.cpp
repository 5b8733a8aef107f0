/*
 * Turns one line of text into a call on the installed offline service or a change to its settings.
 * RunServiceCommand takes the first word as the command and the trimmed remainder as its single
 * value, then tries the names in turn. On/off settings go through Switch, and answers to an open
 * overlay through AnswerOverlay. No state is kept here between calls, so the effect of one command
 * is seen by the next through the service, its settings or the device data.
 */
#include "headless/service_commands.h"

#include "engine/platform_state.h"
#include "platform/application.h"
#include "platform/strings.h"
#include "service/overlay_presenter.h"
#include "service/service_host.h"

#include <nlohmann/json.hpp>
#include <string>

namespace aisle {

namespace {

std::string Quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

const char* OverlayName(ServiceOverlay overlay) {
    switch (overlay) {
    case ServiceOverlay::None:
        return "none";
    case ServiceOverlay::RewardedVideo:
        return "video";
    case ServiceOverlay::Interstitial:
        return "interstitial";
    case ServiceOverlay::Privacy:
        return "privacy";
    case ServiceOverlay::Purchase:
        return "purchase";
    }
    // Reached only by a value without a case above, which then reads the same as no overlay.
    return "none";
}

// The match is exact, so "On" or an empty value is an error. The target is written only on a
// match, which lets callers pass a live setting directly.
Reply Switch(std::string_view name, std::string_view value, bool& target) {
    if (value == "on")
        target = true;
    else if (value == "off")
        target = false;
    else
        return Reply::Error("'service " + std::string(name) + "' needs on or off, got " + Quoted(value));
    return Reply::Ok();
}

Reply Network(std::string_view value) {
    bool online = true;
    // Parsed into a local first, so a bad value returns before the device's reachability changes.
    if (Reply r = Switch("network", value, online); !r) return r;
    DeviceData().reachability =
        online ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
    return Reply::Ok();
}

Reply Status(OfflineService& service) {
    const OfflineServiceSettings& s = service.settings();
    // An unset cohort prints as null, not as the word none.
    Json status{{"initialized", service.IsInitialized()},
                {"overlay", OverlayName(service.overlay())},
                {"remaining", service.overlayRemaining()},
                {"banner", service.isBannerShown()},
                {"video", s.videoAvailable},
                {"network", Application::internetReachability() != NetworkReachability::NotReachable},
                {"cohort", s.cohort ? Json(*s.cohort) : Json()}};
    // The product key exists only while a purchase overlay is open; readers of the line must allow
    // for its absence.
    if (service.overlay() == ServiceOverlay::Purchase) status["product"] = service.overlayProduct();
    int unfinished = 0;
    // Three transactions with one finished give purchases 3 and unfinished 2.
    for (const StoreTransaction& t : service.transactions())
        unfinished += t.finished ? 0 : 1;
    status["purchases"] = service.transactions().size();
    status["unfinished"] = unfinished;
    return Reply::Ok(OneLine(status));
}

// Commands that answer an open overlay fail when there is none to answer.
Reply AnswerOverlay(OfflineService& service, std::string_view name) {
    const ServiceOverlay overlay = service.overlay();
    if (overlay == ServiceOverlay::None)
        return Reply::Error("'service " + std::string(name) + "': no overlay is open");
    // Closing and watching apply to whichever overlay is open, a purchase included; the kind is
    // checked only for the answers further down.
    if (name == "close") {
        service.CloseOverlay();
        return Reply::Ok();
    }
    if (name == "watch") {
        service.FinishOverlay();
        return Reply::Ok();
    }
    if (overlay != ServiceOverlay::Purchase)
        return Reply::Error("'service " + std::string(name) + "': the open overlay is " +
                            std::string(OverlayPresenter::TitleOf(overlay)) + ", not a purchase");
    // The else branch takes every remaining name as a cancel, so the caller must pass only close,
    // watch, buy or cancel.
    if (name == "buy")
        service.ConfirmPurchase();
    else
        service.CancelPurchase();
    return Reply::Ok();
}

} // namespace

Reply RunServiceCommand(std::string_view arguments) {
    OfflineService* service = InstalledOfflineService();
    if (!service) return Reply::Error("'service': no offline service is installed");
    std::string_view rest = Trim(arguments);
    // Only the first space or tab splits: "cohort group b" gives the name "cohort" and the value
    // "group b". Without a separator the whole text is the name and the value is empty.
    const size_t space = rest.find_first_of(" \t");
    const std::string_view name = rest.substr(0, space);
    const std::string_view value =
        space == std::string_view::npos ? std::string_view{} : Trim(rest.substr(space));
    OfflineServiceSettings& settings = service->settings();

    // Refuses a stray value before running the command, so "buy now" buys nothing.
    const auto noValue = [&](auto&& run) -> Reply {
        if (!value.empty())
            return Reply::Error("'service " + std::string(name) + "' takes no arguments, got " +
                                Quoted(value));
        return run();
    };

    if (name == "video") return Switch(name, value, settings.videoAvailable);
    if (name == "banner") return Switch(name, value, settings.bannerAvailable);
    if (name == "iap") return Switch(name, value, settings.purchasesEnabled);
    if (name == "network") return Network(value);
    if (name == "finish") return Switch(name, value, settings.acknowledgeFinish);
    if (name == "duplicate")
        return noValue([&] {
            return service->DeliverLatestAgain()
                       ? Reply::Ok()
                       : Reply::Error("'service duplicate': nothing was bought yet");
        });
    if (name == "pending")
        return noValue([&] { return Reply::Ok(std::to_string(service->DeliverUnfinished())); });
    if (name == "cohort") {
        // An empty value is refused rather than taken as clearing the cohort.
        if (value.empty()) return Reply::Error("'service cohort' needs a cohort name or none");
        if (value == "none")
            settings.cohort.reset();
        else
            settings.cohort = std::string(value);
        return Reply::Ok();
    }
    if (name == "init")
        return noValue([&] {
            service->CompleteStartup();
            return Reply::Ok();
        });
    if (name == "status") return noValue([&] { return Status(*service); });
    if (name == "close" || name == "watch" || name == "buy" || name == "cancel")
        return noValue([&] { return AnswerOverlay(*service, name); });
    // Blank arguments end up here and get the list of commands; a new command belongs in this text
    // too.
    if (name.empty())
        return Reply::Error(
            "'service' needs video, banner, iap, network, cohort, init, close, watch, buy, cancel, "
            "finish, duplicate, pending or status");
    return Reply::Error("unknown service command " + Quoted(name));
}

} // namespace aisle
