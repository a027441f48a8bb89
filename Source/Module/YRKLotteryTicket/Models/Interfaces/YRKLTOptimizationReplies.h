#pragma once
// The bonus optimisation's reply (service 208, type game × 1000 + 113; the games 128, 121 and 127
// answer with this class under their own types): "list" of optimised bet lines
// (YRKLTCapitalOptimizationItem: "Pass" text, "Quantity" and "Multiple" unsigned 32-bit, "Bonus"
// text, "Matchs" of YRKLTCapitalOptimizationMatchItem), null when empty or absent; "cost" (text,
// the plan's cost in yuan). A number where a text is expected is read as its text; an element
// that is no object is passed over.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "YRKLTInterfaceCommonFunc.h"
#include "YRKLTOptimizationEntities.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

struct YRKLTCapitalOptimizationItem : fnd::Object {
  FND_CLASS(YRKLTCapitalOptimizationItem)

 public:
  std::string pass, bonus;
  uint32_t quantity = 0, multiple = 0;
  std::vector<std::shared_ptr<YRKLTCapitalOptimizationMatchItem>> matchs;
};

namespace YRKLTInterfaceCommonFunc {
// The matches of an optimised line, one for each object of the array (others are passed over).
std::vector<std::shared_ptr<YRKLTCapitalOptimizationMatchItem>> getCapitalOptimizationMatchList(const fnd::Value& list);
// The optimised lines of the array, each with its "Matchs"; none when no line is made.
List<YRKLTCapitalOptimizationItem> getCapitalOptimizationList(const fnd::Value& list);
}  // namespace YRKLTInterfaceCommonFunc

class YRKLTInterface208SubType113 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface208SubType113)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTInterfaceCommonFunc::List<YRKLTCapitalOptimizationItem> list;
  std::string cost;
};

// Registers the class above and its game types (208/128113, 121113, 127113).
void registerOptimizationReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
