/*
 * Signs an identifier together with an expiry and later checks such a text by computing the hash
 * again from the expiry it names. Both directions go through mac(), so they agree only when key,
 * identifier and app id are the same.
 */
#include "ImSignature.h"

#include <cstdlib>

#include "Foundation/Clock.h"
#include "PeerCrypto.h"

namespace quillon::peers {

ImSigner::ImSigner() : key_(crypto::randomBytes(32)) {}

std::string ImSigner::sign(const std::string& identifier) const {
  return sign(identifier, static_cast<int64_t>(fnd::Clock::wall()) + kValidity);
}

std::string ImSigner::sign(const std::string& identifier, int64_t expiry) const {
  return std::to_string(expiry) + "." + mac(identifier, expiry, kAppId);
}

std::string ImSigner::mac(const std::string& identifier, int64_t expiry, const std::string& appId) const {
  return crypto::hex(crypto::hmac(crypto::Digest::Sha256, key_,
                                  crypto::bytesOf(identifier + "|" + std::to_string(expiry) + "|" + appId)));
}

int64_t ImSigner::expiryOf(const std::string& signature) {
  const auto dot = signature.find('.');
  // At most 18 digits may stand before the dot, so atoll cannot overflow; the 0 for a malformed
  // text is what check() refuses.
  if (dot == std::string::npos || dot == 0 || dot > 18) return 0;
  for (size_t i = 0; i < dot; ++i)
    if (signature[i] < '0' || signature[i] > '9') return 0;
  return std::atoll(signature.substr(0, dot).c_str());
}

ImSigner::Check ImSigner::check(const std::string& identifier, const std::string& signature,
                                const std::string& appId) const {
  const int64_t expiry = expiryOf(signature);
  if (expiry == 0 || identifier.empty()) return Check::Bad;
  const std::string expected = mac(identifier, expiry, appId);
  const std::string given = signature.substr(signature.find('.') + 1);
  if (!crypto::equalInConstantTime(crypto::bytesOf(expected), crypto::bytesOf(given))) return Check::Bad;
  // Compared after the hash, so Expired is said only of a signature made with this key. An expiry
  // equal to the present time is already expired.
  return static_cast<double>(expiry) <= fnd::Clock::wall() ? Check::Expired : Check::Valid;
}

}  // namespace quillon::peers
