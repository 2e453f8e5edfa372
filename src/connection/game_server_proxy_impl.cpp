/*
 * Applies the sideband, the delta that comes with a server response. It is parsed once, then
 * published as two events, one for the game and one for the framework, and the returned task
 * completes when both have been handled. The constructor also adds a topic for every registered
 * factory.
 */
#include "connection/game_server_proxy_impl.h"

#include "connection/game_server_topic.h"
#include "engine/async/combinators.h"
#include "platform/log.h"

namespace tidelark {

GameServerProxyImpl::GameServerProxyImpl(Handle<ConnectionService> connectionService, UrlSupplier urlSupplier,
                                         RequestDecorator requestDecorator)
    : GameServerProxy(std::move(connectionService), std::move(urlSupplier), std::move(requestDecorator)),
      _sidebandDataUpdateChannel(eventHub().registerPublisher<SidebandDataUpdatedEvent>(this)),
      _iSidebandDataUpdateChannel(eventHub().registerPublisher<ISidebandDataUpdatedEvent>(this)) {
    for (const auto makeTopic : GameServerTopic::factories()) addTopic(makeTopic(*this));
}

Task<> GameServerProxyImpl::handleSidebandData(RawJson rawSidebandData) {
    // No delta means nothing to apply, so this succeeds even when no parser is registered.
    if (rawSidebandData.empty()) co_return;
    if (!ParsedSideband::parse) throw InvalidOperation("No sideband record is registered");

    ParsedSideband parsed;
    try {
        parsed = ParsedSideband::parse(rawSidebandData.text);
    } catch (const std::exception& error) {
        logError("GameServerProxyImpl: {}", error.what());
        throw NonFatalException("Failed to parse sideband data.", Error::current());
    }

    // Both events are published before either is awaited, so a failure in one does not hold back
    // the other.
    const auto toGame = _sidebandDataUpdateChannel.publishEvent(SidebandDataUpdatedEvent(parsed.sideband));
    const auto toFramework = _iSidebandDataUpdateChannel.publishEvent(ISidebandDataUpdatedEvent(parsed.sidebandData));
    // A failure is passed on only when both have been delivered, so that the caller never sees half a delta.
    co_await outcomeOf(toFramework);
    co_await toGame;
    // Raises the framework's failure, which the wait above held back. If both failed, the game's
    // error has already been thrown.
    toFramework.result();
}

} // namespace tidelark
