#include "YRKSubInterAccountKeys.h"

#include "Foundation/UserDefaults.h"
#include "YRKAppContext.h"

namespace yrk {

std::string YRKSubInterAccountKeys::aesStableKey() {
  if (auto stored = fnd::UserDefaults::standard().stringForKey(kStableKeyDefaultsKey); stored && !stored->empty())
    return *stored;
  return YRKServerConfig()[kStableKeyConfigKey].stringValue();
}

}  // namespace yrk
