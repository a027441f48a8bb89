/*
 * Spreads the blocks of a stock analysis reply over separate members. StockAnalysisBlocks::read
 * does the decoding; parseFromData moves its results over, and plates() gives the plate rows back
 * typed.
 */
#include "MRDPackageData2973.h"

#include "StockAnalysisBlocks.h"

namespace yrk {

std::vector<std::shared_ptr<StockAnalysisPlateItem>> MRDPackageData2973::plates() const {
  std::vector<std::shared_ptr<StockAnalysisPlateItem>> out;
  if (!plateArrInfo_.isArray()) return out;
  for (const fnd::Value& row : plateArrInfo_.items())
    if (auto item = row.objectAs<StockAnalysisPlateItem>()) out.push_back(std::move(item));
  return out;
}

// Runs before each parse, so a block missing from this reply cannot show data of the last one.
void MRDPackageData2973::reset() {
  fieldVal_ = 0;
  basicInfo_.reset();
  plateArrInfo_ = fnd::Value();
  fundInfo_.reset();
  statisticInfo_.reset();
}

uint32_t MRDPackageData2973::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  reset();
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  std::optional<StockAnalysisBlocks> blocks = StockAnalysisBlocks::read(data, pos);
  // A body without readable blocks still counts as parsed: the answer is 1 and the members stay as
  // reset() left them.
  if (!blocks) return 1;
  fieldVal_ = blocks->fieldMask;
  basicInfo_ = std::move(blocks->basis);
  if (!blocks->plates.empty()) {
    fnd::Value rows = fnd::Value::array();
    // Stored as plain fnd::Object pointers; plates() recovers the type through objectAs.
    for (auto& plate : blocks->plates) rows.append(fnd::Value(std::static_pointer_cast<fnd::Object>(plate)));
    plateArrInfo_ = std::move(rows);
  }
  fundInfo_ = std::move(blocks->fundFlow);
  statisticInfo_ = std::move(blocks->stage);
  return 1;
}

}  // namespace yrk
