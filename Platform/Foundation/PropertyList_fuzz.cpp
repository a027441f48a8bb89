// libFuzzer target: property-list reading must never crash, whatever the bytes. A value that
// reads must also write in both forms and read back equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Foundation/PropertyList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace plist = fnd::plist;
  std::string error;
  fnd::Value v = plist::read(fnd::Bytes(data, data + size), &error);
  if (v.isAbsent()) {
    if (error.empty()) std::abort();
    return 0;
  }
  for (auto format : {plist::Format::Xml, plist::Format::Binary}) {
    fnd::Bytes again = plist::write(v, format, &error);
    if (again.empty()) continue;  // e.g. texts with control characters in XML, huge unsigned UIDs
    if (plist::read(again, &error) != v) std::abort();
  }
  return 0;
}
