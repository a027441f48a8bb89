#pragma once
// The football pools filter replies of service 203. Both take the reply's data part as an object
// and make their entity also when it is absent or of another kind (texts empty, numbers 0).
//
//   203/132  filterCondition: YRKLTFilterConditionItem ("Id" text, "ElapsedMilliseconds",
//            "ResultsCount" numbers, "ResultBets" text, "IsNull" flag, "Message" text)
//   203/133  filterRefFile: YRKLTFilterReferenceFile ("ConditionFileName", "ResultFileName",
//            "DadiFileName", "UserResultFileName" texts, "IsChecked" flag); the user result file is
//            read from "UserResultFileName" only.
// Numbers sent as text are read as numbers, a count past its width as 0 (never cut to its low
// bits); a flag is true for JSON true or a number other than 0.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

class YRKLTFilterConditionItem : public fnd::Object {
  FND_CLASS(YRKLTFilterConditionItem)

 public:
  std::string filterId;
  uint64_t elapsedMilliseconds = 0;
  uint32_t resultsCount = 0;
  std::string resultBets;
  bool isNull = false;
  std::string message;
};
using YRKLTFilterConditionItemPtr = std::shared_ptr<YRKLTFilterConditionItem>;

class YRKLTFilterReferenceFile : public fnd::Object {
  FND_CLASS(YRKLTFilterReferenceFile)

 public:
  std::string conditionFileName, resultFileName, dadiFileName, userResultFile;
  bool isChecked = false;
};
using YRKLTFilterReferenceFilePtr = std::shared_ptr<YRKLTFilterReferenceFile>;

namespace YRKLTInterfaceCommonFunc {
YRKLTFilterConditionItemPtr getLTFilterCondition(const fnd::Value& data);
YRKLTFilterReferenceFilePtr getLTFilterReferenceFile(const fnd::Value& data);
}  // namespace YRKLTInterfaceCommonFunc

class YRKLTInterface203SubType132 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface203SubType132)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTFilterConditionItemPtr filterCondition;
};

class YRKLTInterface203SubType133 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface203SubType133)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTFilterReferenceFilePtr filterRefFile;
};

void registerFilterReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
