// Keeps the server's latest maintenance announcement, decides whether the player is exempt, and publishes the result.
#pragma once

#include "connection/config/maintenance_status.h"
#include "engine/async/promise.h"

namespace tidelark {

class IMaintenanceServiceSetupData {
public:
    virtual ~IMaintenanceServiceSetupData() = default;
    /// Whether the player is in something that may run on through a limited maintenance.
    virtual bool isTemporaryExemptionActive() const = 0;
    /// Resolves once the player's login data is known. Absent until the login has begun.
    virtual std::optional<Promise<>> getUserLoginDataPromise() const = 0;
};

class MaintenanceServiceApi : public Object {
public:
    /// A `passthroughUser` may play through any maintenance.
    virtual void updateMaintenanceStatus(Ref<MaintenanceStatus> maintenanceStatus, bool windowMismatch,
                                         bool passthroughUser) = 0;
    virtual Ref<IMaintenanceServiceSetupData> getSetupData() const = 0;
};

class MaintenanceService : public MaintenanceServiceApi {
public:
    explicit MaintenanceService(Ref<IMaintenanceServiceSetupData> setupData) : _setupData(std::move(setupData)) {}

    void updateMaintenanceStatus(Ref<MaintenanceStatus> maintenanceStatus, bool windowMismatch,
                                 bool passthroughUser) override;
    Ref<IMaintenanceServiceSetupData> getSetupData() const override { return _setupData; }

private:
    bool isInState(MaintenanceState state) const { return _maintenanceStatus && _maintenanceStatus->state == state; }
    void publishWhenExemptionEnds();
    void publish() const;

    Ref<IMaintenanceServiceSetupData> _setupData;
    Ref<MaintenanceStatus> _maintenanceStatus;
    bool _passthroughUser = false;
    bool _windowMismatch = false;
    bool _temporaryExemption = false;
    bool _waitingForExemptionToEnd = false;
};

} // namespace tidelark
