#include "YRKLTInterface300SubType110.h"

namespace yrk {

void YRKLTInterface300SubType110::parserFromData(const fnd::Value&, const fnd::Value& header) {
  version_ = textFor(header, "version");
  key_ = textFor(header, "key");
}

}  // namespace yrk
