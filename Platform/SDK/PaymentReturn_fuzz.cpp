// Fuzz target of the payment kits' return addresses, as the application's URL entry hands them
// over: Alipay's result dictionary (AlipaySDK::resultOfURL) and WeChat's pay, authorisation and
// share responses (WXApi). The input is the address. Besides memory safety it checks that the
// Alipay result holds only its three texts, that at most one WeChat response reads an address
// and only one of the registered application's scheme, and that handleOpenURL takes exactly the
// addresses one of them reads.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "Foundation/Url.h"
#include "SDK/AlipaySDK.h"
#include "SDK/WXApi.h"

namespace PaymentReturn_fuzz {

void check(bool ok) {
  if (!ok) std::abort();
}

constexpr char kAppId[] = "wxfuzz0001";

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace PaymentReturn_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace PaymentReturn_fuzz;
  static const bool registered = sdk::WXApi::registerApp(kAppId);
  (void)registered;
  const std::string url(reinterpret_cast<const char*>(data), size);

  const fnd::Value result = sdk::AlipaySDK::resultOfURL(url);
  check(result.isDictionary() && result.count() <= 3);
  for (const char* key : {"resultStatus", "memo", "result"}) check(result[key].isAbsent() || result[key].isString());

  const auto pay = sdk::WXApi::payResponseForURL(url);
  const auto auth = sdk::WXApi::responseForURL(url);
  const auto share = sdk::WXApi::shareResponseForURL(url);
  const int read = (pay ? 1 : 0) + (auth ? 1 : 0) + (share ? 1 : 0);
  check(read <= 1);
  if (read == 1) {
    const auto parsed = fnd::Url::parse(url);
    check(parsed && lower(parsed->scheme()) == lower(kAppId));
  }
  check(sdk::WXApi::handleOpenURL(url, nullptr) == (read == 1));
  return 0;
}
