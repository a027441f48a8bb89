/*
 * Turns a list reply of the single-match lottery into the bet page's days and matches.
 * listsFromReply has daysOfReply walk the reply and call lotteryEntityFromMMatchItem for each
 * item, which fills the common fields and then the odds of the one play asked for. Odds and
 * options are paired purely by position, so the key tables, the expected counts and the tags have
 * to stay in step. There is no shared state beyond the constant key tables.
 */
#include "YRKLTSportsSingleFieldLists.h"

#include <cstdlib>

#include "YRKLTMatchListReplies.h"
#include "YRKLTSharedState.h"
#include "YRKLTSportsMatchListModel.h"

namespace yrk {

namespace YRKLTSportsSingleFieldLists_detail {

// Accepts odds sent as a number or as text: "2.50" becomes 2.5. Text that does not start with a
// number, and any other kind of value, gives 0.
float oddsOf(const fnd::Value& v) {
  if (v.isNumber()) return static_cast<float>(v.doubleValue());
  if (v.isString()) return std::strtof(v.str().c_str(), nullptr);
  return 0;
}

YRKLTCathecticItemPtr option(const fnd::Value& odds, int32_t play, int64_t tag, const std::string& key = {}) {
  auto item = key.empty() ? YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(oddsOf(odds), play)
                          : YRKLTSportsLotteryCathecticItem::cathecticItemWithKey(key, oddsOf(odds), play);
  item->tag = tag;
  return item;
}

// The loop runs over the keys, so the caller must already have checked that the list is as long.
// For play 113 the base is 300, which gives the eighth key, "7+球", tag 307.
YRKLTCathecticList keyed(const fnd::Value& list, const std::vector<std::string>& keys, int32_t play) {
  YRKLTCathecticList out;
  const int64_t base = YRKLTSportsLotteryOptions::tagBaseOfPlay(play);
  for (size_t i = 0; i < keys.size(); ++i) out.push_back(option(list[i], play, base + static_cast<int64_t>(i), keys[i]));
  return out;
}

}  // namespace YRKLTSportsSingleFieldLists_detail

namespace LTSSF = YRKLTSportsSingleFieldLists_detail;

bool YRKLTSportsLotteryEntitySingleField::isEqual(const fnd::Object& other) const {
  if (&other == this) return true;
  // The cast is to the common match type, so a plain match with the same number is equal too. An
  // object that is no match compares unequal.
  const auto* o = dynamic_cast<const YRKLTSportsLotteryEntity*>(&other);
  return o && o->matches == matches;
}

const std::vector<std::string>& YRKLTSportsSingleFieldLists::totalGoalKeys() {
  static const std::vector<std::string> keys = {"0球", "1球", "2球", "3球", "4球", "5球", "6球", "7+球"};
  return keys;
}

const std::vector<std::string>& YRKLTSportsSingleFieldLists::scoreKeys() {
  // Ten home wins, five draws and ten losses, each group led by its "other" entry. The position
  // sets the tag: "平其它" at index 10 gets 210 and "负其它" at index 15 gets 215. Moving an entry would
  // pair odds with the wrong score.
  static const std::vector<std::string> keys = {"胜其它", "1 : 0", "2 : 0", "2 : 1", "3 : 0", "3 : 1", "3 : 2",
                                                "4 : 0", "4 : 1", "4 : 2", "平其它", "0 : 0", "1 : 1", "2 : 2",
                                                "3 : 3", "负其它", "0 : 1", "0 : 2", "1 : 2", "0 : 3", "1 : 3",
                                                "2 : 3", "0 : 4", "1 : 4", "2 : 4"};
  return keys;
}

const std::vector<std::string>& YRKLTSportsSingleFieldLists::halfAndWholeKeys() {
  static const std::vector<std::string> keys = {"3 - 3", "3 - 1", "3 - 0", "1 - 3", "1 - 1",
                                                "1 - 0", "0 - 3", "0 - 1", "0 - 0"};
  return keys;
}

size_t YRKLTSportsSingleFieldLists::oddsCountOfPlay(int64_t gameTypeId) {
  switch (gameTypeId) {
    case 111: return 3;
    case 112: return 4;
    // Taken from the key tables so that the count and the keys cannot drift apart.
    case 113: return totalGoalKeys().size();
    case 114: return scoreKeys().size();
    case 115: return halfAndWholeKeys().size();
    default: return 0;
  }
}

std::shared_ptr<YRKLTSportsLotteryEntitySingleField> YRKLTSportsSingleFieldLists::lotteryEntityFromMMatchItem(
    const YRKLTMMatchItem& item, const std::string& gameId, const std::string& gameName, int64_t gameTypeId) {
  auto e = std::make_shared<YRKLTSportsLotteryEntitySingleField>();
  YRKLotteryContext::fillMatchFields(*e, item);
  // Set after fillMatchFields, so the group's values and the order number stand whatever that call
  // wrote.
  e->gameId = gameId;
  e->gameName = gameName;
  e->matches = item.orderNumber;
  const fnd::Value& sp = item.currentSp;
  const size_t count = oddsCountOfPlay(gameTypeId);
  // All or nothing: with 24 odds for play 114 there is no telling which score is absent, so none
  // is used. The check also keeps every index below within the list.
  if (count == 0 || !sp.isArray() || sp.count() != count) return e;
  const int32_t play = static_cast<int32_t>(gameTypeId);
  switch (gameTypeId) {
    case 111:
      // These tags are written out, but must equal tagBaseOfPlay plus the position, as in the
      // keyed plays.
      e->victoryOdds = LTSSF::option(sp[0], play, 100);
      e->tieOdds = LTSSF::option(sp[1], play, 101);
      e->lossOdds = LTSSF::option(sp[2], play, 102);
      break;
    case 112:
      e->upOdd = LTSSF::option(sp[0], play, 120);
      e->upEven = LTSSF::option(sp[1], play, 121);
      e->downOdd = LTSSF::option(sp[2], play, 122);
      e->downEven = LTSSF::option(sp[3], play, 123);
      break;
    case 113: e->totalGoalData = LTSSF::keyed(sp, totalGoalKeys(), play); break;
    case 114: e->scoreData = LTSSF::keyed(sp, scoreKeys(), play); break;
    case 115: e->halfAndWholeData = LTSSF::keyed(sp, halfAndWholeKeys(), play); break;
    default: break;
  }
  return e;
}

std::vector<YRKLTSportsListPtr> YRKLTSportsSingleFieldLists::listsFromReply(const YRKLTInterface200SubType121100& reply,
                                                                           int64_t gameTypeId) {
  // The play must be the one the reply was requested for. The five plays have different lengths
  // (3, 4, 8, 25 and 9), so odds of another play would be left out and not misread.
  return YRKLTSportsFootballLists::daysOfReply(
      reply, false, [gameTypeId](const YRKLTSportsFootballHomePageItem& group, const YRKLTMMatchItem& item) -> YRKLTSportsEntityPtr {
        return lotteryEntityFromMMatchItem(item, group.gameId, group.gameName, gameTypeId);
      });
}

}  // namespace yrk
