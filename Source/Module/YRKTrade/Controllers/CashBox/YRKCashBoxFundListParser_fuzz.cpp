// Fuzz target of the cash-box fund list: a reply body from outside read as the HTTP request
// layer reads it (the parser made by its class name). Besides memory safety: the reply is marked
// done exactly when the body is a JSON object, a picture address is only ever made with its
// "?ivs=" part, and no list holds more records than the body has characters.

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Json.h"
#include "YRKCashBoxFundListParser.h"

namespace YRKCashBoxFundListParser_fuzz {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace YRKCashBoxFundListParser_fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace YRKCashBoxFundListParser_fuzz;
  static fnd::ClassRegistry* registry = [] {
    auto* r = new fnd::ClassRegistry;
    yrk::registerCashBoxClasses(*r);
    return r;
  }();
  auto parser = registry->createAs<yrk::YRKCashBoxFundListParser>("YRKCashBoxFundListParser");
  check(parser != nullptr);
  const fnd::Bytes body(data, data + size);
  fnd::Value rsp = fnd::Value::dictionary({{"responseFlag", 0}});
  parser->parseFromData(body, rsp);

  const fnd::Value document = fnd::json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!document.isDictionary()) {
    check(rsp.intFor("responseFlag") == 0);
    return 0;
  }
  check(rsp.intFor("responseFlag") == 1);
  const std::string& image = parser->homeFundImageUrl();
  check(image.empty() || image.find("?ivs=") != std::string::npos);
  check(parser->fundItems().size() <= size && parser->securityCompanyItems().size() <= size);
  for (const auto& company : parser->securityCompanyItems()) check(company->fundsInfo.size() <= size);
  return 0;
}
