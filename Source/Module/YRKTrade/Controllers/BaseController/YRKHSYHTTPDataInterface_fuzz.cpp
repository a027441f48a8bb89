// Fuzz target of the open trading platform's account-binding reply: a body from outside read as
// the HTTP request layer reads it (the reply made by its class name, parsed, then asked whether
// it is a refusal), and the same text as the body of a failed request. Besides memory safety: a
// body is a refusal exactly when it is no JSON object (nothing is kept) or the kept reply holds
// "error_info".

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "YRKHSYHTTPDataInterface.h"

namespace YRKHSYHTTPDataInterface_fuzz {

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace YRKHSYHTTPDataInterface_fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The reply is kept by the shared data manager, which reads its settings from the sandbox: one
  // of this run.
  char folder[] = "/tmp/quillon-hsy-fuzz-XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  setenv("QUILLON_HOME", folder, 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace YRKHSYHTTPDataInterface_fuzz;
  static fnd::ClassRegistry* registry = [] {
    auto* r = new fnd::ClassRegistry;
    yrk::registerHSYHTTPReplyClasses(*r);
    return r;
  }();
  auto reply = registry->createAs<yrk::YRKWebMarketResponseDataBase>("YRKHSYHTTPDataParse");
  check(reply != nullptr);
  const fnd::Bytes body(data, data + size);
  reply->parseFromData(body, fnd::Value());
  const bool refused = reply->isResponseDataErrorFromData(body);
  const fnd::Value& kept = std::static_pointer_cast<yrk::YRKHSYHTTPDataParse>(reply)->responseData();
  check(refused == (!kept.isDictionary() || kept.hasKey(fnd::Value("error_info"))));

  const fnd::Value error = fnd::Value::dictionary({{"code", 400}, {"body", std::string(body.begin(), body.end())}});
  (void)reply->parseErrorData(error, fnd::Value());
  return 0;
}
