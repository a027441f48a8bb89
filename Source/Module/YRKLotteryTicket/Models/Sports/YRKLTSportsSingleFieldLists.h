#pragma once
// The Beijing single-match lottery's match lists (service 201, plays 111-115), as its bet page
// shows them.
//
// YRKLTSportsLotteryEntitySingleField: a match of that lottery. The server may hand a match a new
// game match id from one list to the next; its match number ("matches", the order number within
// the issue) is what stays, so two matches are the same match when their numbers are equal. A
// refreshed list thus keeps the options chosen for a match by its number.
//
// listsFromReply: one day per date group of a list reply (game id, name and date of the group),
// one match per item, each with the group's game id and name. The odds are the item's
// "mCurrentSp" for the play asked for, read only when the list has the play's length:
//   111  3  victoryOdds, tieOdds, lossOdds (tags 100-102)
//   112  4  upOdd, upEven, downOdd, downEven (tags 120-123)
//   113  8  totalGoalData  "0球" … "7+球" (tags 300-307)
//   114 25  scoreData      the keys of scoreKeys() (tags 200-224)
//   115  9  halfAndWholeData "3 - 3" … "0 - 0" (tags 400-408)
// A list of another length leaves the match without odds for the play; it is still listed.
// Plain records, made on any thread and then handed to the page's thread.

#include <cstdint>
#include <string>
#include <vector>

#include "YRKLTSportsLotteryEntity.h"

namespace yrk {

class YRKLTInterface200SubType121100;
struct YRKLTMMatchItem;

struct YRKLTSportsLotteryEntitySingleField : YRKLTSportsLotteryEntity {
  FND_CLASS(YRKLTSportsLotteryEntitySingleField)

 public:
  bool isEqual(const fnd::Object& other) const override;
};

namespace YRKLTSportsSingleFieldLists {

// The option keys of the plays whose options are lists (the reply's order).
const std::vector<std::string>& totalGoalKeys();
const std::vector<std::string>& scoreKeys();
const std::vector<std::string>& halfAndWholeKeys();
// The number of odds a match carries for a play (0 for a play outside 111-115).
size_t oddsCountOfPlay(int64_t gameTypeId);

std::shared_ptr<YRKLTSportsLotteryEntitySingleField> lotteryEntityFromMMatchItem(const YRKLTMMatchItem& item,
                                                                                 const std::string& gameId,
                                                                                 const std::string& gameName,
                                                                                 int64_t gameTypeId);
std::vector<YRKLTSportsListPtr> listsFromReply(const YRKLTInterface200SubType121100& reply, int64_t gameTypeId);

}  // namespace YRKLTSportsSingleFieldLists

}  // namespace yrk
