#pragma once
// The draw announcement replies (operation 118: result lists, 119: draw details) of the sports
// services 200-203 and the digital services 204-206. The data part has to be of the kind each
// class names (a list or an object), else it counts as absent.
//
//   200/121118  list           announcementList: YRKLTSportsAnnouncementInfo ("GameId",
//                              "GameName", "Matchs")
//   201/111118  object         games ("games"), matchs ("matchs"; keys in lower case)
//   203/101118  object         total ("total", 32-bit), announcementList of
//                              YRKLTFootballAnnouncementItem from "list"
//   204/1118    object         as 203/101118, entries YRKLTNumericAnnouncementItem
//   203/101119  header "code"  1: retObj a YRKLTSportsAnnouncementDetail of the data object;
//                              2: a list of YRKLTTeamPKInfoItem; else none ("" without a code)
//   204/1119, 204/6119, 204/7119, 205/2119, 205/4119: detailInfo of the data object (3D, rank
//                              five, seven star, double colour ball, big happy); made also when
//                              the data part is absent (texts empty, numbers 0)
// The aliases of each family (other games of the same operation) are registered with them.

#include <cstdint>
#include <memory>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTInterfaceCommonFunc.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

class YRKLTInterface200SubType121118 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface200SubType121118)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  // Entities of the class the reply's data fills (sports info, football or numeric items).
  std::shared_ptr<std::vector<std::shared_ptr<fnd::Object>>> announcementList;
};

class YRKLTInterface201SubType111118 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface201SubType111118)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  YRKLTInterfaceCommonFunc::List<YRKLTSportsAnnouncementGameItem> games;
  std::shared_ptr<YRKLTMatchList> matchs;
};

class YRKLTInterface203SubType101118 : public YRKLTInterface200SubType121118 {
  FND_CLASS(YRKLTInterface203SubType101118)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  uint32_t total = 0;
};

class YRKLTInterface204SubType1118 : public YRKLTInterface203SubType101118 {
  FND_CLASS(YRKLTInterface204SubType1118)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
};

class YRKLTInterface203SubType101119 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface203SubType101119)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::string code;
  fnd::Value retObj;  // a YRKLTSportsAnnouncementDetail, or a list of YRKLTTeamPKInfoItem
};

// The digital draw details: one reply class per detail kind.
template <class Detail>
class YRKLTDrawDetailReply : public YRKLTSubInterfaceBase {
 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<Detail> detailInfo;
};

class YRKLTInterface204SubType1119 : public YRKLTDrawDetailReply<YRKLTFC3DAnnouncementDetail> {
  FND_CLASS(YRKLTInterface204SubType1119)
};
class YRKLTInterface204SubType6119 : public YRKLTDrawDetailReply<YRKLTP5AnnouncementDetail> {
  FND_CLASS(YRKLTInterface204SubType6119)
};
class YRKLTInterface204SubType7119 : public YRKLTDrawDetailReply<YRKLTQXCAnnouncementDetail> {
  FND_CLASS(YRKLTInterface204SubType7119)
};
class YRKLTInterface205SubType2119 : public YRKLTDrawDetailReply<YRKLTSSQiuAnnouncementDetail> {
  FND_CLASS(YRKLTInterface205SubType2119)
};
class YRKLTInterface205SubType4119 : public YRKLTDrawDetailReply<YRKLTDLTAnnouncementDetail> {
  FND_CLASS(YRKLTInterface205SubType4119)
};

// Registers the classes above (the aliases go with registerLotteryReplyClasses).
void registerAnnouncementReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
