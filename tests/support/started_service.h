#pragma once
// An offline service that has finished starting, installed as the game's
// monetisation service while it lives. The service before it comes back when
// it goes, also when a failed assertion ends the test early, so no later test
// meets a service that no longer exists.
#include "platform/monetisation.h"
#include "service/offline_service.h"

namespace aisle::test {

class StartedOfflineService {
  public:
    StartedOfflineService() : previous_(&Monetisation()), service_(Settings()) {
        service_.Initialize();
        service_.Tick(0.0f);
        SetMonetisation(&service_);
    }
    ~StartedOfflineService() { SetMonetisation(previous_); }
    StartedOfflineService(const StartedOfflineService&) = delete;
    StartedOfflineService& operator=(const StartedOfflineService&) = delete;

    OfflineService& operator*() { return service_; }
    OfflineService* operator->() { return &service_; }

  private:
    static OfflineServiceSettings Settings() {
        OfflineServiceSettings settings;
        settings.startupDelay = 0.0f;
        return settings;
    }
    MonetisationService* previous_;
    OfflineService service_;
};

} // namespace aisle::test
