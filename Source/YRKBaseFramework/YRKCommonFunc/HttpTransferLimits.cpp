#include "HttpTransferLimits.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "Foundation/Url.h"

namespace yrk::HttpTransferLimits {

namespace http_transfer_limits_detail {

std::string lowercase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool isWeb(const fnd::Url& url) {
  const std::string scheme = lowercase(url.scheme());
  return (scheme == "http" || scheme == "https") && url.host() && !url.host()->empty();
}

}  // namespace http_transfer_limits_detail

bool mayFollowRedirect(std::string_view from, std::string_view to) {
  namespace d = http_transfer_limits_detail;
  const auto a = fnd::Url::parse(from);
  const auto b = fnd::Url::parse(to);
  if (!a || !b || !d::isWeb(*a) || !d::isWeb(*b) || b->user() || b->password()) return false;
  // What went over https (a live request's tokens in its headers) never goes on in clear.
  if (d::lowercase(a->scheme()) == "https" && d::lowercase(b->scheme()) != "https") return false;
  return d::lowercase(*a->host()) == d::lowercase(*b->host());
}

}  // namespace yrk::HttpTransferLimits
