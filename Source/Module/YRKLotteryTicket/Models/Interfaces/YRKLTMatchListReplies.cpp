/*
 * Fills typed match entities from the data value of one lottery reply, reading fields through the
 * shared CF helpers. The football and basketball lists run through one game reader, told apart by
 * a flag, and store into the matchArray that the derived replies inherit. The fixed-odds,
 * star-project, pools and champion replies build their own results directly. A list without usable
 * content mostly ends as a null pointer, so readers test the pointer before they iterate.
 */
#include "YRKLTMatchListReplies.h"

#include <cstdlib>

#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKLTInterfaceCommonFunc.h"

namespace yrk {

namespace YRKLTMatchListReplies_detail {

namespace CF = YRKLTInterfaceCommonFunc;

// A vector of derived pointers does not convert to a vector of base pointers, so a new vector is
// built from the range. The items themselves are shared, not copied, and keep their dynamic type,
// so a reader can cast an element back to the football or basketball item. A null list stays null.
template <class T>
YRKLTEntityList<YRKLTMMatchBasicItem> basic(const YRKLTEntityList<T>& list) {
  if (!list) return nullptr;
  return std::make_shared<std::vector<std::shared_ptr<YRKLTMMatchBasicItem>>>(list->begin(), list->end());
}

// The game entries of "matchs"; `football` reads the status, the time and football items.
std::shared_ptr<std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>>> games(const fnd::Value& data, bool football) {
  if (!data.isDictionary()) return nullptr;
  auto out = std::make_shared<std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>>>();
  const fnd::Value list = CF::list(data, "matchs");
  for (const auto& d : list.items()) {
    if (!d.isDictionary()) continue;
    auto item = std::make_shared<YRKLTSportsFootballHomePageItem>();
    item->gameId = CF::text(d, "mGameId");
    item->gameName = CF::text(d, "mGameName");
    if (football) {
      // The bound is applied before the cast, so the cast itself cannot wrap: 70000 reads as 0
      // instead of turning into 4464.
      item->gameStatusId = static_cast<uint16_t>(CF::unsignedNumber(d, "mGameStatusId", UINT16_MAX));
      item->date = CF::text(d, "mGameTime");
      item->matchs = basic(CF::getMMatchList(CF::list(d, "mMatchs")));
    } else {
      // Status and date are not read on this branch and keep their defaults, 0 and empty text.
      item->matchs = basic(CF::getBasketballMMatchList(CF::list(d, "mMatchs")));
    }
    // A game is kept even when its own matchs came out null, so readers check that pointer for
    // each game.
    out->push_back(std::move(item));
  }
  return out->empty() ? nullptr : out;
}

}  // namespace YRKLTMatchListReplies_detail

namespace LTML = YRKLTMatchListReplies_detail;
namespace CF = YRKLTInterfaceCommonFunc;

void YRKLTInterface200SubType121100::parserFromData(const fnd::Value& data, const fnd::Value&) {
  matchArray = LTML::games(data, true);
}

void YRKLTInterface200SubType1127100::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  // Only dgMatchs is set; the inherited matchArray is left as it was.
  dgMatchs = CF::getMMatchList(CF::list(data, "mMatchs"));
}

void YRKLTInterface202SubType131100::parserFromData(const fnd::Value& data, const fnd::Value&) {
  matchArray = LTML::games(data, false);
}

void YRKLTInterface200SubType134::parserFromData(const fnd::Value& data, const fnd::Value&) {
  // Any data that is no object is replaced by an empty dictionary, so the reads below still run
  // and one entry with empty fields results.
  const fnd::Value d = data.isDictionary() ? data : fnd::Value::dictionary();
  auto item = std::make_shared<YRKLTSportsStarProjectItem>();
  item->title = CF::text(d, "title");
  item->gameId = CF::text(d, "gameId");
  item->gameName = CF::text(d, "gameName");
  item->ggfs = CF::list(d, "ggfs");
  item->matchs = CF::getStarMatchList(CF::list(d, "matchs"));
  matchArray = std::make_shared<std::vector<std::shared_ptr<YRKLTSportsAnnouncementInfo>>>();
  matchArray->push_back(std::move(item));
}

void YRKLTInterface203SubType101100::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  games = CF::getFootballGameList(CF::list(data, "games"));
  matchs = CF::getFootballMatchList(CF::list(data, "matchs"));
}

void YRKLTInterface200SubType125100::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  gameId = CF::text(data, "gameId");
  gameName = CF::text(data, "gameName");
  const fnd::Value list = CF::list(data, "list");
  // The ids above are already stored at this point, so a reply with no teams still carries its
  // game id and name.
  if (list.isNil() || list.count() == 0) return;
  teams = std::make_shared<std::vector<std::shared_ptr<YRKLTWorldCupTeam>>>();
  for (const auto& d : list.items()) {
    if (!d.isDictionary()) continue;
    auto team = std::make_shared<YRKLTWorldCupTeam>();
    team->gameMatchId = CF::text(d, "GameMatchId");
    // Read as text first, so a JSON number and a quoted one give the same value. Base 10 makes
    // "07" 7, and text with no leading number, such as "x1", gives 0.
    team->orderNumber = std::strtoll(CF::text(d, "OrderNumber").c_str(), nullptr, 10);
    team->teamName = CF::text(d, "TeamName");
    team->sp = CF::text(d, "Sp");
    team->rate = CF::text(d, "Rate");
    team->statusCode = CF::signedNumber(d, "StatusCode", INT64_MIN, INT64_MAX);
    teams->push_back(std::move(team));
  }
}

bool YRKLTWorldCupTeam::isEqual(const fnd::Object& other) const {
  if (&other == this) return true;
  // The parameter is the common base, so an object of another class casts to null and compares
  // unequal.
  const auto* team = dynamic_cast<const YRKLTWorldCupTeam*>(&other);
  return team && team->orderNumber == orderNumber;
}

// The second template argument names the same base as the C++ declaration; keep the two in step
// when a class is rebased.
void registerMatchListReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKLTInterface200SubType121100, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface200SubType1127100, YRKLTInterface200SubType121100>();
  r.add<YRKLTInterface202SubType131100, YRKLTInterface200SubType121100>();
  r.add<YRKLTInterface200SubType134, YRKLTInterface200SubType121100>();
  r.add<YRKLTInterface203SubType101100, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface200SubType125100, YRKLTSubInterfaceBase>();
}

}  // namespace yrk
