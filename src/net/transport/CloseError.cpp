/*
 * Turns the numeric close code of a WebSocket into one of a few shared constants that carry a text
 * for it.
 */
#include "net/transport/CloseError.h"

const CloseError CloseError::EndpointGoingAway(1001, "Endpoint going away.");
const CloseError CloseError::ProtocolError(1002, "Protocol error.");
const CloseError CloseError::UnsupportedMessage(1003, "Unsupported message.");
const CloseError CloseError::NoStatus(1005, "No status.");
const CloseError CloseError::AbnormalDisconnection(1006, "Abnormal disconnection.");
const CloseError CloseError::DataFrameTooLarge(1009, "Data frame too large.");
const CloseError CloseError::Unknown(0, "Unknown.");

const CloseError& CloseError::Get(int32_t code) {
    // Unknown is left out and serves as the fallback. Get(1000) returns it, so its Code() is 0 and
    // not the 1000 asked for.
    for (const CloseError* known : {&EndpointGoingAway, &ProtocolError, &UnsupportedMessage, &NoStatus,
                                    &AbnormalDisconnection, &DataFrameTooLarge}) {
        if (known->code == code)
            return *known;
    }
    return Unknown;
}
