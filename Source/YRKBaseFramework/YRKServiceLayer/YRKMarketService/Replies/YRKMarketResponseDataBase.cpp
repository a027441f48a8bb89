#include "YRKMarketResponseDataBase.h"

#include <stdexcept>
#include <string>

namespace yrk {

uint32_t YRKMarketResponseDataBase::parseFromData(const fnd::Bytes&, uint32_t) {
  // A reply class that does not override the parse is a programming error, never a network
  // condition: stop loudly, naming the class.
  throw std::logic_error("在" + std::string(className()) + "的子类中必须override:parseFromData:headerLen:方法");
}

}  // namespace yrk
