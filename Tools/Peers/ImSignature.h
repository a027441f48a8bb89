#pragma once
// ImSigner: the IM logins' signatures of a run. The user service hands them out (2972/168) and
// the `im` service checks them; both hold the same signer, whose key is made for the run and
// never leaves the process.
//
// A signature is "<expiry>.<HMAC-SHA256 hex of '<identifier>|<expiry>|<app id>' under the key>",
// expiry in whole seconds since 1970 of fnd::Clock's wall time. It is good for that identifier
// and application only, until its expiry.
//
// Thread-safe (immutable after construction).

#include <cstdint>
#include <string>

#include "Foundation/Value.h"

namespace quillon::peers {

class ImSigner {
 public:
  static constexpr int64_t kValidity = 86400;
  static constexpr char kAppId[] = "1400000000";
  static constexpr int64_t kAccountType = 7;

  // A fresh random key.
  ImSigner();
  explicit ImSigner(fnd::Bytes key) : key_(std::move(key)) {}

  // Valid for kValidity seconds from fnd::Clock's wall time.
  std::string sign(const std::string& identifier) const;
  std::string sign(const std::string& identifier, int64_t expiry) const;

  enum class Check { Valid, Expired, Bad };
  Check check(const std::string& identifier, const std::string& signature, const std::string& appId) const;
  // The expiry a well-formed signature names (0 for none).
  static int64_t expiryOf(const std::string& signature);

 private:
  std::string mac(const std::string& identifier, int64_t expiry, const std::string& appId) const;
  fnd::Bytes key_;
};

}  // namespace quillon::peers
