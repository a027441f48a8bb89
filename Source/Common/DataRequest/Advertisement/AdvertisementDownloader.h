#pragma once
// AdvertisementDownloader: the one road by which the advertising feature fetches documents
// (red-point configurations, slot configurations) and pictures from the network.
//
// A fetch is a synchronous GET (callers run it off the main thread) that answers the body only
// when all of these hold, and none otherwise:
//   - the URL is http or https and its host (exact, case-insensitive) is one of the allowed
//     hosts ("AdvertHosts", an array of host names in the user defaults or the server
//     configuration; none configured: nothing is fetched);
//   - the server answers 2xx within the time-out (redirects are not followed, so an answer can
//     never come from a host that is not allowed);
//   - the body is no longer than the caller's bound (the transfer stops as soon as it passes).
// Failures are logged at level INFO with the redacted address (no query).
//
// Thread-safe: fetches may run on many threads at once.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"

namespace yrk {

class AdvertisementDownloader {
 public:
  static constexpr size_t kMaxPictureBytes = size_t(4) << 20;
  static constexpr size_t kMaxDocumentBytes = size_t(1) << 20;
  static constexpr double kTimeout = 30;

  // Allowed hosts from the settings.
  AdvertisementDownloader();
  explicit AdvertisementDownloader(std::vector<std::string> hosts, double timeout = kTimeout);
  virtual ~AdvertisementDownloader() = default;

  virtual std::optional<fnd::Bytes> fetch(const std::string& url, size_t maxBytes) const;

  const std::vector<std::string>& hosts() const { return hosts_; }
  // Whether `url` is an http(s) address on one of `hosts`.
  static bool isAllowed(std::string_view url, const std::vector<std::string>& hosts);
  // The "AdvertHosts" setting.
  static std::vector<std::string> configuredHosts();
  // The address without its query and fragment, for logs.
  static std::string redacted(std::string_view url);

 private:
  std::vector<std::string> hosts_;
  double timeout_;
};

}  // namespace yrk
