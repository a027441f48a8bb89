#pragma once
// MRDPackageData2981: the product class tree of the futures and commodity markets, from which
// the market pages build their menus.
//
// Body: nodeNum (16-bit), then nodes up to the end of the packet: class name (string), display
// kind, kind id, first code id, node kind (8-bit each), class id (16-bit). The node loop runs to
// the end of the packet, not nodeNum times: nodeNum is kept as sent and may differ from the
// number of nodes read.
//
// productMarketDic holds six parallel lists, one entry per node in node order, under the keys
// below (texts for kClassName, numbers for the rest).
//
// A cut packet is taken with the whole nodes it holds (nodeNum reads 0 when it is cut itself); a
// node cut short is left out. The node loop has no count to stop at, so a cut between two nodes
// reads as a shorter tree.

#include "YRKMarketResponseDataBase.h"
#include "YRKStockModel.h"

#include <string>
#include <vector>

namespace yrk {

class MRDPackageData2981 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDPackageData2981)

  YRK_RECORD_PROPERTY(int16_t, nodeNum, setNodeNum)

 public:
  static constexpr const char* kClassName = "kClassName";
  static constexpr const char* kDspType = "kDspType";
  static constexpr const char* kKindID = "kKindID";
  static constexpr const char* kFirstCodeID = "kFirstCodeID";
  static constexpr const char* kNodeType = "kNodeType";
  static constexpr const char* kClassID = "kClassID";

  // One node of the tree, as a value (read back from productMarketDic).
  struct Node {
    std::string className;
    int8_t dspType = 0;
    int8_t kindID = 0;
    int8_t firstCodeID = 0;
    int8_t nodeType = 0;
    int16_t classID = 0;
  };

  // The dictionary of the six lists; absent before a parse and after a refused one (a packet
  // short of its header).
  const fnd::Value& productMarketDic() const { return productMarketDic_; }
  void setProductMarketDic(fnd::Value dic) { productMarketDic_ = std::move(dic); }

  // The nodes of productMarketDic in node order (empty when it is absent; as many as its
  // shortest list holds).
  std::vector<Node> nodes() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 private:
  fnd::Value productMarketDic_;
};

}  // namespace yrk
