/*
 * Flattens a two-level list of stock pools and their sub-pools into nine parallel arrays, stored
 * by name in dicStockPoolList_. One index runs through the four pool arrays and another through
 * the five sub-pool arrays; poolNum ties the two together.
 */
#include "MRDPackageData2949.h"

#include "YRKStockModel.h"

namespace yrk {

uint32_t MRDPackageData2949::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  // Reset first, so a body cut short does not leave the pools of an earlier parse.
  dicStockPoolList_ = fnd::Value();
  fnd::Value poolName = fnd::Value::array(), poolDesc = fnd::Value::array(), poolId = fnd::Value::array(),
             poolNum = fnd::Value::array(), spoolName = fnd::Value::array(), spoolDesc = fnd::Value::array(),
             spoolId = fnd::Value::array(), dspType = fnd::Value::array(), rgbVal = fnd::Value::array();
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const auto pools = static_cast<uint16_t>(in.shortNum());
  for (uint32_t p = 0; in.ok() && p < pools; ++p) {
    poolName.append(in.text());
    poolDesc.append(in.text());
    poolId.append(in.shortNum());
    const auto subPools = static_cast<uint16_t>(in.shortNum());
    // The sub-pools of all pools lie end to end, so a pool's first one sits at the sum of the
    // earlier poolNum entries: with counts 2 and 3, the second pool owns entries 2 to 4.
    poolNum.append(static_cast<int>(subPools));
    for (uint32_t s = 0; in.ok() && s < subPools; ++s) {
      spoolName.append(in.text());
      spoolDesc.append(in.text());
      spoolId.append(in.shortNum());
      dspType.append(in.byteNum());
      rgbVal.append(in.intNum());
    }
  }
  if (!in.ok()) return 0;
  dicStockPoolList_ = fnd::Value::dictionary({{"poolName", poolName},
                                              {"poolDesc", poolDesc},
                                              {"poolId", poolId},
                                              {"poolNum", poolNum},
                                              {"spoolName", spoolName},
                                              {"spoolDesc", spoolDesc},
                                              {"spoolId", spoolId},
                                              {"dspType", dspType},
                                              {"rgbVal", rgbVal}});
  return 1;
}

}  // namespace yrk
