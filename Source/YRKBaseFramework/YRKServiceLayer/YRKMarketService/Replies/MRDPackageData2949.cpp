/*
 * Flattens a two-level pool configuration into nine parallel lists and publishes them as one
 * dictionary. An outer loop reads the pools, an inner loop their sub-pools, and the dictionary is
 * built only after both have ended. Readers find a pool's sub-pools by summing poolNum, so each
 * append must keep the lists of its level equally long.
 */
#include "MRDPackageData2949.h"

#include "YRKStockModel.h"

namespace yrk {

uint32_t MRDPackageData2949::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  // Reset before the header check, so a refused reply leaves the value absent rather than a
  // dictionary of empty lists.
  dicStockPoolList_ = fnd::Value();
  fnd::Value poolName = fnd::Value::array(), poolDesc = fnd::Value::array(), poolId = fnd::Value::array(),
             poolNum = fnd::Value::array(), spoolName = fnd::Value::array(), spoolDesc = fnd::Value::array(),
             spoolId = fnd::Value::array(), dspType = fnd::Value::array(), rgbVal = fnd::Value::array();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const auto pools = static_cast<uint16_t>(in.shortNum());
  // Only whole records are kept: a pool cut inside its own fields is dropped, and a pool cut
  // inside its sub-pools keeps the whole sub-pools read, with poolNum counting just those, so
  // the parallel lists stay in step.
  for (uint32_t p = 0; in.ok() && p < pools; ++p) {
    std::string name = in.text();
    std::string desc = in.text();
    const int16_t id = in.shortNum();
    const auto subPools = static_cast<uint16_t>(in.shortNum());
    // All four head fields are read before anything is appended, so a cut pool adds to none of the
    // pool lists.
    if (!in.ok()) break;
    poolName.append(std::move(name));
    poolDesc.append(std::move(desc));
    poolId.append(id);
    int read = 0;
    for (uint32_t s = 0; s < subPools; ++s) {
      std::string subName = in.text();
      std::string subDesc = in.text();
      const int16_t subId = in.shortNum();
      const int8_t dsp = in.byteNum();
      const int32_t rgb = in.intNum();
      // Leaves only the inner loop. If a pool announces 5 sub-pools and the third is cut, poolNum
      // still gets 2 below, and the outer loop then ends because the reader has failed.
      if (!in.ok()) break;
      spoolName.append(std::move(subName));
      spoolDesc.append(std::move(subDesc));
      spoolId.append(subId);
      dspType.append(dsp);
      rgbVal.append(rgb);
      ++read;
    }
    poolNum.append(read);
  }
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
