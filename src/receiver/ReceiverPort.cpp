#include "receiver/ReceiverPort.h"

#include "base/Numbers.h"

std::optional<uint16_t> ParseReceiverPort(std::string_view text) {
    const std::optional<int> port = ParseInteger(text);
    if (!port || !IsReceiverPort(*port))
        return std::nullopt;
    return static_cast<uint16_t>(*port);
}
