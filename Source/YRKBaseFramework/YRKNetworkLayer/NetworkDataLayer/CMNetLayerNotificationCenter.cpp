#include "CMNetLayerNotificationCenter.h"

namespace yrk {

CMNetLayerNotificationCenter& CMNetLayerNotificationCenter::defaultCenter() {
  // Never destroyed: answers may still arrive on socket threads while the program exits.
  static CMNetLayerNotificationCenter* center = new CMNetLayerNotificationCenter();
  return *center;
}

}  // namespace yrk
