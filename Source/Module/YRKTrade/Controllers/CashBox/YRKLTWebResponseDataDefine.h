#pragma once
// YRKLTWebResponseDataDefine: the lottery's base of its web reply parsers. The lottery's fields
// and list helpers are not needed by the parsers that derive from it here; it adds nothing to
// the web reply base, and like it throws when a subclass does not read its body.

#include "YRKWebMarketResponseDataBase.h"

namespace yrk {

class YRKLTWebResponseDataDefine : public YRKWebMarketResponseDataBase {
  FND_CLASS(YRKLTWebResponseDataDefine)
};

}  // namespace yrk
