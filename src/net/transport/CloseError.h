#pragma once

#include <cstdint>
#include <string_view>

/// Why a WebSocket was closed.
class CloseError {
public:
    static const CloseError EndpointGoingAway, ProtocolError, UnsupportedMessage, NoStatus, AbnormalDisconnection,
        DataFrameTooLarge, Unknown;

    /// `Unknown` for a code that has no text of its own.
    static const CloseError& Get(int32_t code);

    int32_t Code() const { return code; }
    std::string_view Message() const { return message; }

private:
    constexpr CloseError(int32_t code, std::string_view message) : code(code), message(message) {}

    int32_t code;
    std::string_view message;
};
