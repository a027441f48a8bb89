#pragma once
// The lottery home's records: the latest draw of each game, the buy hall's game items (issue on
// sale, deadline and marks), the start-project records kept beside them, and the weekly red
// list of winners. Plain records filled once when a reply is parsed.
//
// Buy-hall items build themselves from a JSON object (objectFromJSONDic: a new item of the
// class, filled by initWithJSONDic; none given counts as an object without keys). Each class
// reads its own keys after its base's. Marks ("IsClosed", "IsNew", "IsZDing", "IsTonight",
// "PlusAward") read as flags: a JSON flag as it is, a number non-zero, a text true when, after
// leading blanks, a sign and leading zeros, it begins with Y, y, T, t or a digit 1-9.
// "DeadLine" is "yyyy-MM-dd HH:mm:ss" in the device's time zone; another form gives no date.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Date.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "YRKLTAnnouncementEntities.h"

namespace yrk {

struct YRKLTHomeBulletinListItem : fnd::Object {
  FND_CLASS(YRKLTHomeBulletinListItem)

 public:
  std::string gameId, gameTypeId, gameName, drawTime, result;
  std::shared_ptr<YRKLTTeamInfoItem> team;
};

class YRKLotteryBaseObject : public fnd::Object {
  FND_CLASS(YRKLotteryBaseObject)

 public:
  template <class T>
  static std::shared_ptr<T> objectFromJSONDic(const fnd::Value& dict) {
    auto item = std::make_shared<T>();
    item->initWithJSONDic(dict);
    return item;
  }
  virtual void initWithJSONDic(const fnd::Value&) {}
};

class YRKLTBuyHallBasicItem : public YRKLotteryBaseObject {
  FND_CLASS(YRKLTBuyHallBasicItem)

 public:
  void initWithJSONDic(const fnd::Value& dict) override;
  // The flag rule of the marks (see above).
  static bool flagValue(const fnd::Value& value);

  std::string code, title;
  bool isClosed = false, isNew = false, isZDing = false, isTonight = false, isPlusAward = false;
  std::optional<fnd::Date> deadLine;
  std::string phase;
};

// Double colour ball and big happy: the prize pool.
class YRKLTBuyHallLTCItem : public YRKLTBuyHallBasicItem {
  FND_CLASS(YRKLTBuyHallLTCItem)

 public:
  void initWithJSONDic(const fnd::Value& dict) override;
  std::string surplus;
};

// Football pools; the base of the sports items.
class YRKLTBuyHallSFCItem : public YRKLTBuyHallBasicItem {
  FND_CLASS(YRKLTBuyHallSFCItem)
};

// Football, basketball and single-match lotteries: the matches on offer, as sent.
class YRKLTBuyHallSportsItem : public YRKLTBuyHallSFCItem {
  FND_CLASS(YRKLTBuyHallSportsItem)

 public:
  void initWithJSONDic(const fnd::Value& dict) override;
  fnd::Value matchs;
};

class YRKLTBuyHallNMGKSItem : public YRKLTBuyHallBasicItem {
  FND_CLASS(YRKLTBuyHallNMGKSItem)
};
class YRKLTBuyHallPoker3Item : public YRKLTBuyHallBasicItem {
  FND_CLASS(YRKLTBuyHallPoker3Item)
};
class YRKLTBuyHallSZCItem : public YRKLTBuyHallBasicItem {
  FND_CLASS(YRKLTBuyHallSZCItem)
};

struct YRKLTBuyHallStartProject : fnd::Object {
  FND_CLASS(YRKLTBuyHallStartProject)

 public:
  std::string projectId;
  fnd::Value pMatchs;
  std::string deadLine;
};

struct YRKLTBuyHallNewStartProjectItem : fnd::Object {
  FND_CLASS(YRKLTBuyHallNewStartProjectItem)

 public:
  std::string projectId, presellTime;
  int64_t minPer = 0, maxPer = 0, count = 0, buyedAmt = 0, projectAmt = 0;
  std::string endTime;
  fnd::Value pMatchs;
};

struct YRKLTBuyHallNewStartProject : fnd::Object {
  FND_CLASS(YRKLTBuyHallNewStartProject)

 public:
  int64_t statusId = 0;
  std::vector<std::shared_ptr<YRKLTBuyHallNewStartProjectItem>> projects;
};

struct YRKLTRedListSelfInfo : fnd::Object {
  FND_CLASS(YRKLTRedListSelfInfo)

 public:
  uint16_t rank = 0;
  uint64_t allMoney = 0, award = 0, profit = 0;
};

struct YRKLTRedListUserItem : fnd::Object {
  FND_CLASS(YRKLTRedListUserItem)

 public:
  std::string userId, userName, yrkUserId, yrkUserName;
  uint64_t sumTotalAmount = 0, sumWinAmountAfterTax = 0, sumProfitAmount = 0;
  uint16_t orderNumber = 0, momentWeek = 0;
  std::string momentMondayDate;
  uint64_t incentiveAmount = 0;
  std::string moneyType, incentiveTime;
};

}  // namespace yrk
