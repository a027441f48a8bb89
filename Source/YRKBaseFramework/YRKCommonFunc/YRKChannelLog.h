#pragma once
// YRKChannelLog: how the services below the channel log writer (the web-socket module among
// them) hand it their lines. The application installs the writer at start-up; until one is
// installed the lines go nowhere. `message` is the formatted text without its closing line feed.
// Callable from any thread.

#include <cstdint>
#include <functional>
#include <string_view>

namespace yrk::YRKChannelLog {

using Writer =
    std::function<void(std::string_view channel, std::string_view function, int64_t line, std::string_view message)>;

// Installs (or, with an empty writer, removes) the writer; answers the one it replaces.
Writer setWriter(Writer writer);
void write(std::string_view channel, std::string_view function, int64_t line, std::string_view message);

}  // namespace yrk::YRKChannelLog
