#pragma once
// The offline service of the process. Installing it makes Monetisation()
// answer with it, advances it every frame (before the per-frame pass, by the
// frame's time) and draws its overlays (after the per-frame pass), whichever
// backend runs the frames. Callbacks it posts reach the game when the next
// frame starts.
#include "service/offline_service.h"

namespace aisle {

// Null uninstalls it, taking its overlay canvas away. The service must
// outlive its installation.
void InstallOfflineService(OfflineService* service);
OfflineService* InstalledOfflineService();

// Adds the per-frame steps that advance and draw whichever service is
// installed; RegisterGame calls it once, before the first frame, so no step is
// added while the runtime walks them. With nothing installed both return at once.
void RegisterServiceSystems();

// Keeps a service installed for as long as it lives.
class OfflineServiceInstallation {
  public:
    explicit OfflineServiceInstallation(OfflineService& service) { InstallOfflineService(&service); }
    ~OfflineServiceInstallation() { InstallOfflineService(nullptr); }
    OfflineServiceInstallation(const OfflineServiceInstallation&) = delete;
    OfflineServiceInstallation& operator=(const OfflineServiceInstallation&) = delete;
};

} // namespace aisle
