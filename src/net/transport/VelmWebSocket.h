#pragma once

#include "engine/Prelude.h"
#include "engine/os/net/Connection.h"

/// A WebSocket client for binary messages. Its events come on the connection's thread, and are handed over at
/// construction so that none can fire before it is bound.
class VelmWebSocket final : public Connection {
public:
    struct Events {
        Callback<> OnOpen;
        Callback<std::string_view /*data*/> OnMessage;
        Callback<std::string_view /*message*/> OnError;
        Callback<int32_t /*code*/, std::string_view /*reason*/> OnClose;
    };

    VelmWebSocket(const std::string& url, Events events);

    static constexpr int32_t kOpen = 1;

    /// `kOpen`, or 0 before and after.
    int32_t readyState() const { return webSocket->IsOpen() ? kOpen : 0; }
    bool IsOpen() const override { return readyState() == kOpen; }
    void Send(std::string bytes) override { webSocket->Send(std::move(bytes)); }
    void Close() override { webSocket->Close(); }

private:
    std::unique_ptr<Connection> webSocket;
};
