#pragma once
// The printed tickets of a project, one page at a time (the ticket sample page asks for them
// with "type" game × 1000 + 104, "projectid", "pageNumber" and "pageSize").
//
//   200/121104  object  "list": tickets of a football or basketball project, each
//                       {"Pass" text, "Quantity" number, "Multiple" number, "Bonus" text,
//                        "Matchs": [{"OrderNumber", "OrderNumberName", "GameType" texts,
//                                    "BetOptions", "Sps" lists of texts}]};
//                       "total" the number of tickets of the project. The same class answers
//                       200/122104-124104, 127104, 128104 and 202/131104-135104.
//   203/101104  object  "list": pools tickets {"Content" text, "Multiple" number, "IsSingle"
//                       flag}; "total". The same class answers 203/102104-104104.
//
// Reading follows the lottery replies' rule (YRKLTInterfaceCommonFunc): texts as they are
// (numbers in decimal), numbers also from texts holding them, lists of objects only; a list that
// gives no ticket is none, a ticket without "Matchs" has none. A list of texts keeps its texts
// and numbers (written in decimal) and passes over anything else. A count past 32 bits reads as 0.
// Stateless parsing on any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Object.h"
#include "YRKLTInterfaceCommonFunc.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

// One match on a football or basketball ticket.
struct YRKLTTicketMatchItem : fnd::Object {
  FND_CLASS(YRKLTTicketMatchItem)

 public:
  std::string orderNumber, orderNumberName, gameType;
  std::vector<std::string> betOptions, sps;
};

// One ticket of a football or basketball project.
struct YRKLTTicketFormatInfo : fnd::Object {
  FND_CLASS(YRKLTTicketFormatInfo)

 public:
  std::string pass;
  uint32_t quantity = 0, multiple = 0;
  std::string bonus;
  YRKLTInterfaceCommonFunc::List<YRKLTTicketMatchItem> matchList;
};

// One ticket of a football pools project.
struct YRKLTFootballTicketItem : fnd::Object {
  FND_CLASS(YRKLTFootballTicketItem)

 public:
  std::string content;
  uint32_t multiple = 0;
  bool isSingle = false;
};

namespace YRKLTInterfaceCommonFunc {
List<YRKLTTicketFormatInfo> getLTTicketFormatInfo(const fnd::Value& list);
void setLTTicketFormatInfo(const fnd::Value& dict, YRKLTTicketFormatInfo& ticket);
List<YRKLTTicketMatchItem> getLTTicketMatchInfo(const fnd::Value& list);
List<YRKLTFootballTicketItem> getLTFootballTicketFormatInfo(const fnd::Value& list);
}  // namespace YRKLTInterfaceCommonFunc

class YRKLTInterface200SubType121104 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType121104)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTInterfaceCommonFunc::List<YRKLTTicketFormatInfo> ticketList;
  uint32_t total = 0;
};

class YRKLTInterface203SubType101104 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface203SubType101104)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTInterfaceCommonFunc::List<YRKLTFootballTicketItem> list;
  uint32_t total = 0;
};

// Registers the two classes and the other games' types of them.
void registerTicketReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
