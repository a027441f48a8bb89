/*
 * Creates the shared account state on first use and never destroys it.
 */
#include "DLUserManagement.h"

namespace yrk {

DLUserManagement& DLUserManagement::sharedDLUserManagement() {
  static DLUserManagement* shared = new DLUserManagement();
  return *shared;
}

}  // namespace yrk
