#pragma once
// HttpTransferLimits: what every HTTP download of the application (the URL session, the JSON GET)
// keeps to, whoever chose the address or answers it.
//
//  - Redirects are followed only while they stay on the host of the address asked for (the same
//    host name, any case; any port), at most kMaxRedirects in a row, and never from https down to
//    http: a request's headers (the live requests' tokens) go to the new address too, so they
//    would travel in clear. A redirect elsewhere, or down to http, is not followed: the caller
//    gets the redirect answer itself (a live request reads it as a failed fetch).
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
