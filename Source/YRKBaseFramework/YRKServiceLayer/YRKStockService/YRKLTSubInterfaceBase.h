#pragma once
// YRKLTSubInterfaceBase: the base of the lottery reply items of interface 3004
// ("YRKLTInterface<service>SubType<type>"), and the item the 3004 parser falls back to when no
// class has an element's name, so that the caller can still read its "error" and "msg".

#include "YRKWebMarketSubInterfaceResponseData.h"

namespace yrk {

class YRKLTSubInterfaceBase : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKLTSubInterfaceBase)

 public:
  YRKLTSubInterfaceBase() = default;
};

}  // namespace yrk
