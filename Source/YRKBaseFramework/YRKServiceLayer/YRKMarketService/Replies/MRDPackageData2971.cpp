/*
 * Runs the inherited parseTickBody with false as its last argument.
 */
#include "MRDPackageData2971.h"

namespace yrk {

uint32_t MRDPackageData2971::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  return parseTickBody(data, headerLen, false);
}

}  // namespace yrk
