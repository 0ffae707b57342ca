#pragma once

#include <string>
#include <string_view>

namespace orvane {

// A connection to the server at this port of the loopback, from any address of the loopback.
int connectClient(int port, const char* from = "127.0.0.1");
void say(int client, std::string_view text);
// All that comes back until the server closes, or nothing if it says nothing for a while.
std::string reply(int port, std::string_view request);

} // namespace orvane
