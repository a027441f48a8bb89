#pragma once
// MRDTradeJZYAcitvtyParse: a reply of the trade-side marketing-activity service that arrives
// encrypted, reduced to a status message. The body is URL-safe Base64 ("." for "=", "-" for
// "/", "*" for "+") of AES-128 (CBC, the key as initialisation vector, zero padding) of a JSON
// object with "Status" and "Message". `returnJson` becomes "成功" for status 0, the message for
// any other status, and the empty text when the reply has no status or cannot be decoded.
//
// The decryption key is a setting of the deployment, shared with the service's request side:
// activityKey() reads it (user default "YRKTradeActivityKey", else the server configuration's
// "TradeActivityKey"; empty when neither is set). It is never logged.

#include "YRKWebMarketResponseDataBase.h"

#include <string>

namespace yrk {

class MRDTradeJZYAcitvtyParse : public YRKWebMarketResponseDataBase {
  FND_CLASS(MRDTradeJZYAcitvtyParse)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  // Turns the URL-safe alphabet of a zero-terminated buffer back into the standard one, in
  // place; answers the buffer (null stays null).
  static char* encbase64Repl(char* buffer);

  static std::string activityKey();

  const std::string& returnJson() const { return returnJson_; }
  void setReturnJson(std::string v) { returnJson_ = std::move(v); }

 private:
  std::string returnJson_;
};

}  // namespace yrk
