#include "Foundation/Bundle.h"

// The build passes both folders to this file alone (__FILE__ may be relative to the build folder
// when a compiler cache rewrites paths).
namespace fnd {

std::string compiledSourceFolder() {
#ifdef QUILLON_SOURCE_ROOT
  return QUILLON_SOURCE_ROOT;
#else
  return {};
#endif
}

std::string compiledBuildFolder() {
#ifdef QUILLON_BUILD_ROOT
  return QUILLON_BUILD_ROOT;
#else
  return {};
#endif
}

}  // namespace fnd
