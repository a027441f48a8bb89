#pragma once
// The short analysis of a sports match (operation 101 of the match's game):
//
//   200/121101  object: "detail" -> matchAnalysisData, one YRKLTSportsMatchAnalysisData per
//               object element ("T" number, 8-bit; "Key" text; "Value" list); none when empty.
//               Also 200/122101-124101, 127101, 128101, 1127101; 201/111101-115101;
//               203/101101-104101.
//   202/131101  the same walk over "detail", each element a basketball trend point ("Date",
//               "Time" texts, "Trend" signed 8-bit); also 202/132101-135101.
//
// The betting pages read the lines by type: 0 the shares of bets on the outcomes (3 values, or
// 6: plain then handicap), 1 the head-to-head record, 2 the average odds, 3 the newest
// probabilities (3 values each). Lines of another type or count are there but not used.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Value.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

struct YRKLTSportsMatchAnalysisData : fnd::Object {
  FND_CLASS(YRKLTSportsMatchAnalysisData)

 public:
  uint8_t type = 0;
  std::string key;
  fnd::Value values;  // a list, or none
};

struct YRKLTSportsBasketballMatchDetailInfo : fnd::Object {
  FND_CLASS(YRKLTSportsBasketballMatchDetailInfo)

 public:
  std::string date, time;
  int8_t trend = 0;
};

class YRKLTInterface200SubType121101 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType121101)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  // YRKLTSportsMatchAnalysisData here; the basketball trend's points in the subclass.
  std::shared_ptr<std::vector<std::shared_ptr<fnd::Object>>> matchAnalysisData;
};

class YRKLTInterface202SubType131101 : public YRKLTInterface200SubType121101 {
  FND_CLASS(YRKLTInterface202SubType131101)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
};

void registerMatchAnalysisReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
