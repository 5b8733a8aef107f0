/*
 * Holds the process's current service, which it does not own, and the presenter drawing it, which
 * it does. The frame steps look both up on each run, so installing another service needs no new
 * registration.
 */
#include "service/service_host.h"

#include "engine/runtime.h"
#include "platform/time.h"
#include "service/overlay_presenter.h"

#include <memory>

namespace aisle {

namespace {

struct Host {
    OfflineService* service = nullptr;
    std::unique_ptr<OverlayPresenter> presenter;
};

Host& TheHost() {
    static Host host;
    return host;
}

} // namespace

void InstallOfflineService(OfflineService* service) {
    Host& host = TheHost();
    // The old presenter goes first, while the service it refers to is still installed.
    host.presenter.reset();
    host.service = service;
    SetMonetisation(service);
    if (service) host.presenter = std::make_unique<OverlayPresenter>(*service);
}

OfflineService* InstalledOfflineService() {
    return TheHost().service;
}

void RegisterServiceSystems() {
    Runtime::Get().AddSystem(SystemPhase::BeforeUpdate, [] {
        if (OfflineService* service = TheHost().service) service->Tick(Time::deltaTime());
    });
    Runtime::Get().AddSystem(SystemPhase::AfterUpdate, [] {
        if (OverlayPresenter* presenter = TheHost().presenter.get()) presenter->Sync();
    });
}

} // namespace aisle
