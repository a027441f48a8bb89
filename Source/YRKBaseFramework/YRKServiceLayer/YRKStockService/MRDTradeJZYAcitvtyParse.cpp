#include "MRDTradeJZYAcitvtyParse.h"

#include "AESCrypt.h"
#include "Base64.h"
#include "JSONFormatFunc.h"
#include "YRKAppContext.h"

#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"

#include <vector>

namespace yrk {

namespace MRDTradeJZYAcitvtyParse_detail {

constexpr char kKeyDefaultsKey[] = "YRKTradeActivityKey";
// The deployment's key lives in the server configuration (or a user default that overrides it),
// never in the code.
constexpr char kKeyConfigKey[] = "TradeActivityKey";

}  // namespace MRDTradeJZYAcitvtyParse_detail

namespace jzy_detail = MRDTradeJZYAcitvtyParse_detail;

char* MRDTradeJZYAcitvtyParse::encbase64Repl(char* buffer) {
  if (!buffer) return buffer;
  for (char* p = buffer; *p; ++p) {
    if (*p == '.') *p = '=';
    else if (*p == '-') *p = '/';
    else if (*p == '*') *p = '+';
  }
  return buffer;
}

std::string MRDTradeJZYAcitvtyParse::activityKey() {
  if (auto key = fnd::UserDefaults::standard().stringForKey(jzy_detail::kKeyDefaultsKey); key && !key->empty()) return *key;
  const fnd::Value configured = YRKServerConfig()[jzy_detail::kKeyConfigKey];
  return configured.isString() ? configured.str() : std::string();
}

void MRDTradeJZYAcitvtyParse::parseFromData(const fnd::Bytes& data, const fnd::Value&) {
  returnJson_.clear();
  const std::string_view text = fnd::text::bytesView(data);
  if (!fnd::text::isValidUtf8(text)) return;
  // The text stops at its first zero byte, as a C string would.
  std::vector<char> buffer(text.begin(), text.end());
  buffer.push_back('\0');
  encbase64Repl(buffer.data());

  const fnd::Bytes cipher = Base64::dataFromBase64String(buffer.data());
  const std::optional<std::string> plain = AESCrypt::AES128Decrypt(cipher, activityKey());
  if (!plain) return;
  const fnd::Value reply = JSONFormatFunc::jsonObjectFromString(*plain);
  if (!reply.isDictionary() || !reply.hasKey("Status")) return;
  returnJson_ = integerOf(reply["Status"]) == 0 ? std::string("成功") : textFor(reply, "Message");
}

}  // namespace yrk
