#pragma once
// StockAnalysisBlocks: the body of the stock-analysis reply 2973. A 16-bit field mask comes
// first; each set bit adds one block, in bit order:
//   bit 0  the basic BS signal        (StockAnalysisBasisData)
//   bit 1  the related plates         (a 16-bit count, then StockAnalysisPlateItem rows)
//   bit 2  the capital flow           (StockAnalysisFundFlow)
//   bit 3  the period statistics      (StockAnalysisStageOfStatistic)
// Higher bits carry nothing. A block whose bit is clear stays null (the plates empty).

#include "StockAnalysisBasisData.h"
#include "StockAnalysisFundFlow.h"
#include "StockAnalysisPlateItem.h"
#include "StockAnalysisStageOfStatistic.h"

#include <memory>
#include <optional>
#include <vector>

namespace yrk {

struct StockAnalysisBlocks {
  int16_t fieldMask = 0;
  std::shared_ptr<StockAnalysisBasisData> basis;
  std::vector<std::shared_ptr<StockAnalysisPlateItem>> plates;
  std::shared_ptr<StockAnalysisFundFlow> fundFlow;
  std::shared_ptr<StockAnalysisStageOfStatistic> stage;

  // Reads the mask and the whole blocks it announces that the data holds: a block cut short is
  // left out (absent, or the plates read whole), and nothing after it is read. None only when
  // the data ends inside the mask.
  static std::optional<StockAnalysisBlocks> read(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
