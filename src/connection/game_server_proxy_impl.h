// The game's server proxy: it holds one of every registered topic, and publishes the sidebands.
#pragma once

#include "connection/game_server_proxy.h"
#include "connection/sideband.h"

namespace tidelark {

class GameServerProxyImpl : public GameServerProxy {
public:
    GameServerProxyImpl(Handle<ConnectionService> connectionService, UrlSupplier urlSupplier,
                        RequestDecorator requestDecorator);

    /// Rejects with a NonFatalException when the delta does not parse or a subscriber throws.
    Task<> handleSidebandData(RawJson rawSidebandData) override;

private:
    EventHubChannel<SidebandDataUpdatedEvent> _sidebandDataUpdateChannel;
    EventHubChannel<ISidebandDataUpdatedEvent> _iSidebandDataUpdateChannel;
};

} // namespace tidelark
