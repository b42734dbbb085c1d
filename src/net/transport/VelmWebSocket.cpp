/*
 * Opens a WebSocket and forwards its events, adding to the close event the text that CloseError
 * has for its code.
 */
#include "net/transport/VelmWebSocket.h"

#include "net/transport/CloseError.h"

VelmWebSocket::VelmWebSocket(const std::string& url, Events events)
    : webSocket(OpenWebSocket(
          url, {.opened = events.OnOpen,
                .received = events.OnMessage,
                .closed = [onClose = events.OnClose](int code) { onClose(code, CloseError::Get(code).Message()); },
                .failed = events.OnError})) {}
