// libFuzzer target: JSON parsing must never crash; whatever parses must write (compact and
// pretty) and parse back to an equal value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "Foundation/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace json = fnd::json;
  std::string error;
  fnd::Value v = json::parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (v.isAbsent()) {
    if (error.empty()) std::abort();
    json::parse(fnd::Bytes(data, data + size));  // the byte form, with its encoding detection
    return 0;
  }
  for (bool pretty : {false, true}) {
    std::string text = json::write(v, pretty, &error);
    if (text.empty()) std::abort();
    if (json::parse(text) != v) std::abort();
  }
  return 0;
}
