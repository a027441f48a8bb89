#pragma once
// The lottery home's replies of service 209:
//
//   209/100  object  bulletinList: YRKLTHomeBulletinListItem of "bulletinList" (each with its
//                    "Team" read into a new team record, empty when absent)
//   209/101  object  the fifteen buy-hall items (an absent key still gives an item), the "sort"
//                    list as sent (defaultSort), and the codes of the closed and pinned games of
//                    that order (closedArray, zdingArray; the hall empties them once it has
//                    ordered its rows by them), and how far the server's clock is from the
//                    device's
//   209/134  object  the user's standing ("self", all 0 when absent), "Weeks", "MomentWeek" and
//                    the winners of "List" (none when no element is an object)
//
// A data part of another kind counts as absent.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "YRKLTHallEntities.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

class YRKLTInterface209SubType100 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface209SubType100)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<std::vector<std::shared_ptr<YRKLTHomeBulletinListItem>>> bulletinList;
};

class YRKLTInterface209SubType101 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface209SubType101)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  // The item of a game type (the table of the hall's games), or none.
  std::shared_ptr<YRKLTBuyHallBasicItem> basicItemWithType(int32_t gameType) const;

  std::shared_ptr<YRKLTBuyHallLTCItem> ssqData, dltData;
  std::shared_ptr<YRKLTBuyHallNMGKSItem> nmgksData;
  std::shared_ptr<YRKLTBuyHallPoker3Item> poke3Data;
  std::shared_ptr<YRKLTBuyHallSportsItem> jczqData, jclqData, bdData;
  std::shared_ptr<YRKLTBuyHallSFCItem> zc14Data, zc9Data;
  std::shared_ptr<YRKLTBuyHallSZCItem> s11x5Data, pl3Data, pl5Data, qlcData, qxcData, fc3dData;
  fnd::Value defaultSort;  // a list, or none
  std::vector<std::string> zdingArray, closedArray;
  // The server's clock less the device's when the reply was read (from the header's
  // "serverTime"); none when the header has no readable time.
  std::optional<double> serverClockOffset;
};

class YRKLTInterface209SubType134 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface209SubType134)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<YRKLTRedListSelfInfo> selfData;
  std::string weeks;
  uint16_t momentWeek = 0;
  std::shared_ptr<std::vector<std::shared_ptr<YRKLTRedListUserItem>>> listArray;
};

namespace YRKLTInterfaceCommonFunc {
std::shared_ptr<std::vector<std::shared_ptr<YRKLTHomeBulletinListItem>>> getHomeBulletinList(const fnd::Value& list);
std::shared_ptr<YRKLTRedListSelfInfo> getRedListSelfData(const fnd::Value& dict);
std::shared_ptr<YRKLTRedListUserItem> redListUserItemFromDictionary(const fnd::Value& dict);
std::shared_ptr<std::vector<std::shared_ptr<YRKLTRedListUserItem>>> redListUserItemFromArray(const fnd::Value& list);
// The lighter readers of buy-hall items (the reply itself uses the items' initialisers).
std::shared_ptr<YRKLTBuyHallLTCItem> getBuyHallLTData(const fnd::Value& dict);
std::shared_ptr<YRKLTBuyHallNMGKSItem> getBuyHallNMGKSData(const fnd::Value& dict);
std::shared_ptr<YRKLTBuyHallPoker3Item> getBuyHallPoker3Data(const fnd::Value& dict);
std::shared_ptr<YRKLTBuyHallSFCItem> getBuyHallSFCData(const fnd::Value& dict);
}  // namespace YRKLTInterfaceCommonFunc

void registerHallReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
