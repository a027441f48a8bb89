#pragma once
// The widget's one quote request: which codes it may send, the address it asks, the fetch (off
// the main thread, with a time-out) and what it takes from the answer.
//
// The answer is outside input: at most kMaxReplyBytes are read, only dictionary entries of the
// "data" array are taken, and never more entries than codes were asked.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

namespace widget_quote_request {

inline constexpr size_t kMaxReplyBytes = 256 * 1024;
inline constexpr double kTimeoutSeconds = 10;
// The quote service's address when the setting "WidgetQuoteServer" names none.
inline constexpr char kDefaultServer[] = "http://127.0.0.1:18625/";
inline constexpr char kServerSettingKey[] = "WidgetQuoteServer";

// A code the widget sends: two ASCII letters (the market), then ASCII letters and digits, ten
// characters at most ("SH600000", "HK00700").
bool isWidgetCode(const std::string& code);
// Percent-encodes everything but ASCII letters, digits and "-._~".
std::string escape(const std::string& text);
// `base` (an http or https address ending in "/" or not) + "index.php?stockcode=" + the escaped
// codes joined with ","; nullopt when `base` is no http(s) address.
std::optional<std::string> addressFor(const std::string& base, const std::vector<std::string>& codes);
// The entries of an answer body: nullopt when it is not a JSON object with a "data" array;
// otherwise its dictionary entries, at most `limit`.
std::optional<fnd::Value> entriesOf(const std::string& body, size_t limit);

// Done gets the body (nullopt: no answer, an error status, a time-out or a body over the bound).
using Done = std::function<void(std::optional<std::string> body)>;
// Fetches `url`; `done` runs on the main queue.
using Fetch = std::function<void(const std::string& url, double timeoutSeconds, Done done)>;
// The HTTP GET on a global queue (http and https only, no redirects).
void httpFetch(const std::string& url, double timeoutSeconds, Done done);

}  // namespace widget_quote_request

}  // namespace yrk
