#include "YRKLTMatchAnalysisReplies.h"

#include "YRKLTInterfaceCommonFunc.h"

namespace yrk {

namespace YRKLTMatchAnalysisReplies_detail {

namespace CF = YRKLTInterfaceCommonFunc;

template <class T, class Fill>
std::shared_ptr<std::vector<std::shared_ptr<fnd::Object>>> detail(const fnd::Value& data, Fill fill) {
  if (!data.isDictionary()) return nullptr;
  const auto list = CF::listOf<T>(CF::list(data, "detail"), fill);
  if (!list) return nullptr;
  return std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>(list->begin(), list->end());
}

}  // namespace YRKLTMatchAnalysisReplies_detail

namespace LTMA = YRKLTMatchAnalysisReplies_detail;

void YRKLTInterface200SubType121101::parserFromData(const fnd::Value& data, const fnd::Value&) {
  matchAnalysisData = LTMA::detail<YRKLTSportsMatchAnalysisData>(data, [](auto& line, const fnd::Value& d) {
    line.type = static_cast<uint8_t>(LTMA::CF::unsignedNumber(d, "T", UINT8_MAX));
    line.key = LTMA::CF::text(d, "Key");
    line.values = LTMA::CF::list(d, "Value");
  });
}

void YRKLTInterface202SubType131101::parserFromData(const fnd::Value& data, const fnd::Value&) {
  matchAnalysisData = LTMA::detail<YRKLTSportsBasketballMatchDetailInfo>(data, [](auto& point, const fnd::Value& d) {
    point.date = LTMA::CF::text(d, "Date");
    point.time = LTMA::CF::text(d, "Time");
    point.trend = static_cast<int8_t>(LTMA::CF::signedNumber(d, "Trend", INT8_MIN, INT8_MAX));
  });
}

void registerMatchAnalysisReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKLTInterface200SubType121101, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface202SubType131101, YRKLTInterface200SubType121101>();
}

}  // namespace yrk
