#pragma once
// The offline monetisation service as the executable runs it for a game
// under test: made, installed for the game's calls and initialised; it is
// uninstalled before it goes, so nothing calls into a dead service.
#include "service/offline_service.h"
#include "service/service_host.h"

#include <memory>

namespace aisle::test {

class InstalledService {
  public:
    InstalledService() = default;
    InstalledService(const InstalledService&) = delete;
    InstalledService& operator=(const InstalledService&) = delete;
    ~InstalledService() { Uninstall(); }

    void Install(const OfflineServiceSettings& settings) {
        Uninstall();
        service_ = std::make_unique<OfflineService>(settings);
        installation_ = std::make_unique<OfflineServiceInstallation>(*service_);
        service_->Initialize();
    }
    void Uninstall() {
        installation_.reset();
        service_.reset();
    }

    OfflineService* operator->() const { return service_.get(); }
    OfflineService& operator*() const { return *service_; }

  private:
    std::unique_ptr<OfflineService> service_;
    std::unique_ptr<OfflineServiceInstallation> installation_;
};

} // namespace aisle::test
