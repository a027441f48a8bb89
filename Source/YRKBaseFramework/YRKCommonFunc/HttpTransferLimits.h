#pragma once
// HttpTransferLimits: what every HTTP download of the application (the URL session, the JSON GET)
// keeps to, whoever chose the address or answers it.
//
//  - Redirects are followed only while they stay on the host of the address asked for (the same
//    host name, any case; http or https; any port), at most kMaxRedirects in a row. A redirect
//    elsewhere is not followed: the caller gets the redirect answer itself.
//  - A body is read up to a cap (each caller names its own); a larger answer is cut off and
//    fails, so an answer can never fill the memory.
//
// Pure functions; any thread.

#include <cstddef>
#include <string_view>

namespace yrk::HttpTransferLimits {

inline constexpr long kMaxRedirects = 5;

// Whether a redirect from `from` to `to` (both absolute addresses) may be followed.
bool mayFollowRedirect(std::string_view from, std::string_view to);

}  // namespace yrk::HttpTransferLimits
