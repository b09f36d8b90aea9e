#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A TCP port as a user types it: a whole number 1 to 65535, blanks around it
// allowed. Nothing for anything else (0 would mean "any free port" to the
// socket layer, which no sender could guess).
std::optional<uint16_t> ParseReceiverPort(std::string_view text);

// True when a stored port setting names a port a receiver can listen on.
inline bool IsReceiverPort(int32_t port) {
    return port >= 1 && port <= 65535;
}
