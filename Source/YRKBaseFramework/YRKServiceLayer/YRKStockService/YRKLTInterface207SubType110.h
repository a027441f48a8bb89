#pragma once
// YRKLTInterface207SubType110: the lottery service's answer to the push token's web
// registration (service 207, type 110). It carries only the reply header: its `error` is "0"
// when the service took the token.

#include "YRKLTSubInterfaceBase.h"

namespace yrk {

class YRKLTInterface207SubType110 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface207SubType110)

 public:
  YRKLTInterface207SubType110() = default;
};

}  // namespace yrk
