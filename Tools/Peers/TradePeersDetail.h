#pragma once
// What TradePeers.cpp and TradePeersPlatform.cpp share (not for other files).

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Foundation/Value.h"
#include "HttpServer.h"

namespace quillon::peers::trade_peers_detail {

// The private key of Resources/cert.pem (TradePeers.cpp).
extern const char* const kPlatformKeyPem;

using FormFields = std::vector<std::pair<std::string, std::string>>;

// The fields of a form-encoded body.
FormFields formFields(const fnd::Bytes& body);
std::string field(const FormFields& fields, const std::string& name);
HttpResponse json(const fnd::Value& value, int status = 200);
// The 32-letter session key of a secret_key_info envelope ("AES-256|<ms>|<key>" sealed with RSA
// under the platform's certificate, Base64); none when it does not open so.
std::optional<std::string> sessionKeyOf(const std::string& secretKeyInfo);
// A password sealed under the session key (AES-256-ECB, zero padding, Base64); "" when it does
// not open.
std::string openPassword(const std::string& sealed, const std::string& key);

}  // namespace quillon::peers::trade_peers_detail
