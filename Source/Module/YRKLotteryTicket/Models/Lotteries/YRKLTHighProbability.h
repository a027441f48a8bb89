#pragma once
// The high-probability ranking's rules: what a ranking row shows and the one-note order a tapped
// row becomes.
//
// Rows (YRKLTHighProbabilityListItem, 206/205148) by "code": 1 "和值" (sum), 2 "豹子" (triple),
// 3 "对子" (pair), 4 "顺子" (straight), 5 "二不同", 6 "三不同"; another code has no kind label.
// The theory table (theoryTable) maps a key to three texts: "theoryValue" (draws between two
// hits by the odds), "recommendPeriod" (issues to chase) and "recommendProfit" (minimum gain
// rate, a fraction). A sum row's key is its own name ("和值3" ... "和值18"); a straight row
// borrows "三不同" (a straight is three different numbers), the others their kind label.
//
// rowDisplay: the bet number is the name less its kind label ("和值10" -> "10"; without a label
// the whole name); a row is overdue when its current missing count is at least three times the
// theory's; issueTotal is the integer value of "recommendPeriod", lowGainRate the single
// precision value of "recommendProfit", and lowGainMoney the integer part of lowGainRate x 100
// taken in single precision (0.03 gives 3, 0.1 gives 10).
//
// betQuick3FromHighProbability: the row's Quick3 note (one two-yuan chip) and the description
// "[<one bet object>]". The bet number is the name from its third character on for the sum,
// triple and straight plays (0, 3, 6), the same with "*" for the pair play (2: 对子11 -> "11*"),
// from its fourth character on for the three- and two-different plays (5, 8). A name too short
// for its play, or another play, gives no note: such a row makes no order (a row without its
// note must not send the chase page an order without lines, or with the lines of a row tapped
// before). The bet object is written by the JSON writer, field by field:
// {"__type": "NmgksFushi","SscGameType":<sub-game>,"BetCount":1,"FirstNums":"<first numbers>",
// "SelfMultiple":1}, so no name from the server can add fields or break the order text.
//
// getRequestOrderStr: the order record of such a description (type 205102, one note, one
// multiple, 2 yuan, stop after a win, the issue of the Quick3 home reply given, or none).
// Sub-games and prizes (the prize less the 2-yuan stake) by play: convertGameSubType, getAmount.
//
// Requests (header and data, every text through formatJsonStrData, so a missing one is null):
// the service-206 header ("service" "206", "channelNum", "isSecret" "0", "client" "54",
// "clientVersion", "apiVersion" "1.0") with {"type": 205100} (the home poll) or {"type": 205148}
// (the ranking); the service-207 header (the same keys, "service" "207", no "isSecret") with the
// follow switch {"type" "111", "chengcai_account_id", "chengcai_account_name" (the user's
// "uik_chengicainickname"), "platform", "platform_name" "云澄手机版本", "platform_version",
// "token", "remind_top_205": "0" when following now, else "1"} or the follow state {"type" "139",
// "chengcai_account_id", "platform"}.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Value.h"
#include "YRKLTQuick3Note.h"

namespace yrk {

struct YRKLTHighProbabilityListItem;
class YRKLTInterface204SubType1100;
class YRKLTRequestOrderData;

struct YRKLTHighProbabilityRowDisplay {
  std::string kindLabel;   // "和值", ... or empty
  std::string valueText;   // the bet number shown
  std::string currentMiss, avgMiss, maxMiss;
  bool overdue = false;    // current missing count >= 3 x theory
  std::string recommend;   // "recommendPeriod", empty without a theory entry
  std::string projectBetTypeName;  // the theory key
  int32_t issueTotal = 0;
  float lowGainRate = 0;
  int32_t lowGainMoney = 0;
};

struct YRKLTHighProbabilityBet {
  std::string description;
  std::shared_ptr<YRKLTQuick3Note> note;
};

class YRKLTHighProbabilityRules {
 public:
  YRKLTHighProbabilityRules() = delete;

  // key -> {"theoryValue", "recommendPeriod", "recommendProfit"}, every value a text.
  static fnd::Value theoryTable();
  // The kind label of a row code ("" for another code).
  static std::string getTypeFromName(int64_t code);
  // The theory key of a row.
  static std::string theoryKey(const YRKLTHighProbabilityListItem& item);
  static YRKLTHighProbabilityRowDisplay rowDisplay(const YRKLTHighProbabilityListItem& item, const fnd::Value& theory);

  static int32_t convertGameSubType(int32_t play, const std::string& betNumber);
  static int32_t getAmount(const std::string& betNumber, int32_t play);
  // None when the row makes no note (see above).
  static std::optional<YRKLTHighProbabilityBet> betQuick3FromHighProbability(const YRKLTHighProbabilityListItem& item,
                                                                             int32_t play);
  struct Request {
    fnd::Value header, data;
  };
  static Request doReq205();
  static Request request205148();
  static Request doRequest207SubType111WithFollowed(bool followingNow);
  static Request doRequest207SubType139();

  static std::shared_ptr<YRKLTRequestOrderData> getRequestOrderStr(const std::string& buyToken, int32_t service,
                                                                   const std::string& description,
                                                                   const YRKLTInterface204SubType1100* home);
};

}  // namespace yrk
