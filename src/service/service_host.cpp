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

// Registered at start-up, as the interface's own systems are, so no hook is
// added while the runtime walks them; with nothing installed both return at once.
[[maybe_unused]] const bool kServiceSystemsRegistered = [] {
    Runtime::Get().AddSystem(SystemPhase::BeforeUpdate, [] {
        if (OfflineService* service = TheHost().service) service->Tick(Time::deltaTime());
    });
    Runtime::Get().AddSystem(SystemPhase::AfterUpdate, [] {
        if (OverlayPresenter* presenter = TheHost().presenter.get()) presenter->Sync();
    });
    return true;
}();

} // namespace

void InstallOfflineService(OfflineService* service) {
    Host& host = TheHost();
    host.presenter.reset();
    host.service = service;
    SetMonetisation(service);
    if (service) host.presenter = std::make_unique<OverlayPresenter>(*service);
}

OfflineService* InstalledOfflineService() {
    return TheHost().service;
}

} // namespace aisle
