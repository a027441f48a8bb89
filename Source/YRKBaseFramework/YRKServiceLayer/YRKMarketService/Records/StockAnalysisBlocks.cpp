#include "StockAnalysisBlocks.h"

namespace yrk {

std::optional<StockAnalysisBlocks> StockAnalysisBlocks::read(const fnd::Bytes& data, int32_t& pos) {
  StockAnalysisBlocks out;
  {
    detail::MarketRowReader in(data, pos);
    out.fieldMask = in.shortNum();
    if (!in.ok()) return std::nullopt;
  }
  // A block the data cuts short is left out, and nothing after it is read.
  const auto mask = static_cast<uint16_t>(out.fieldMask);
  if (mask & 0x01) {
    out.basis = StockAnalysisBasisData::readBlock(data, pos);
    if (!out.basis) return out;
  }
  if (mask & 0x02) {
    detail::MarketRowReader in(data, pos);
    const auto count = static_cast<uint16_t>(in.shortNum());
    if (!in.ok()) return out;
    for (uint16_t i = 0; i < count; ++i) {
      auto plate = StockAnalysisPlateItem::readRow(data, pos);
      if (!plate) return out;
      out.plates.push_back(std::move(plate));
    }
  }
  if (mask & 0x04) {
    out.fundFlow = StockAnalysisFundFlow::readBlock(data, pos);
    if (!out.fundFlow) return out;
  }
  if (mask & 0x08) out.stage = StockAnalysisStageOfStatistic::readBlock(data, pos);
  return out;
}

}  // namespace yrk
