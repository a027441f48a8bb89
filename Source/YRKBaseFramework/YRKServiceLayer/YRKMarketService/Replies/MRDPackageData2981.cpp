/*
 * Turns the node packet into the six parallel lists of productMarketDic_ and joins them back into
 * Node values. parseFromData appends to the lists in step, and nodes() takes the entries of equal
 * index as one node, so both sides depend on the same six keys and on equal list order.
 */
#include "MRDPackageData2981.h"

#include "DLCommonFunc.h"

#include <algorithm>

namespace yrk {

std::vector<MRDPackageData2981::Node> MRDPackageData2981::nodes() const {
  std::vector<Node> out;
  if (!productMarketDic_.isDictionary()) return out;
  const fnd::Value names = productMarketDic_[kClassName];
  const fnd::Value dsp = productMarketDic_[kDspType];
  const fnd::Value kinds = productMarketDic_[kKindID];
  const fnd::Value first = productMarketDic_[kFirstCodeID];
  const fnd::Value nodeTypes = productMarketDic_[kNodeType];
  const fnd::Value ids = productMarketDic_[kClassID];
  // setProductMarketDic can install lists of unequal length, so the shortest one sets the limit:
  // counts 3, 3, 2, 3, 3, 3 give two nodes and no index runs past a list.
  const size_t n = std::min({names.count(), dsp.count(), kinds.count(), first.count(), nodeTypes.count(), ids.count()});
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    Node node;
    node.className = names[i].stringValue();
    node.dspType = static_cast<int8_t>(dsp[i].intValue());
    node.kindID = static_cast<int8_t>(kinds[i].intValue());
    node.firstCodeID = static_cast<int8_t>(first[i].intValue());
    node.nodeType = static_cast<int8_t>(nodeTypes[i].intValue());
    node.classID = static_cast<int16_t>(ids[i].intValue());
    out.push_back(std::move(node));
  }
  return out;
}

uint32_t MRDPackageData2981::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  // Cleared before the header check, so a refused packet does not leave the tree of an earlier
  // parse behind.
  setNodeNum(0);
  productMarketDic_ = fnd::Value();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  const int16_t nodeNum = in.shortNum();
  fnd::Value names = fnd::Value::array(), dsp = fnd::Value::array(), kinds = fnd::Value::array();
  fnd::Value first = fnd::Value::array(), nodeTypes = fnd::Value::array(), ids = fnd::Value::array();
  // The reader moves pos forward with each field, so the loop ends when the last node finishes
  // exactly at the packet's end.
  while (pos >= 0 && static_cast<size_t>(pos) < data.size()) {
    std::string name = in.text();
    const int8_t dspType = in.byteNum();
    const int8_t kindID = in.byteNum();
    const int8_t firstCodeID = in.byteNum();
    const int8_t nodeType = in.byteNum();
    const int16_t classID = in.shortNum();
    // Tested after all six reads and before the first append; a node cut in its class id therefore
    // adds nothing, and the lists keep equal lengths.
    if (!in.ok()) break;
    names.append(fnd::Value(std::move(name)));
    dsp.append(static_cast<int>(dspType));
    kinds.append(static_cast<int>(kindID));
    first.append(static_cast<int>(firstCodeID));
    nodeTypes.append(static_cast<int>(nodeType));
    ids.append(static_cast<int>(classID));
  }
  setNodeNum(nodeNum);
  productMarketDic_ = fnd::Value::dictionary({{kClassName, names},
                                               {kDspType, dsp},
                                               {kKindID, kinds},
                                               {kFirstCodeID, first},
                                               {kNodeType, nodeTypes},
                                               {kClassID, ids}});
  return 1;
}

}  // namespace yrk
