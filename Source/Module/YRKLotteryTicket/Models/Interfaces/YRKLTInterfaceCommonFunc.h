#pragma once
// YRKLTInterfaceCommonFunc: the conversions of lottery reply JSON into entities, and the readers
// they share.
//
// Readers: text (a text as it is, a number in decimal, a list joined with ",", anything else
// ""); number (a number, or a text holding one). A number read into a field of a fixed width
// must fit it: one past the width (a score of 70000 in a 16-bit field, a negative count) reads as
// 0 and is logged as invalid, never cut to its low bits.
//
// Lists: elements that are not objects are skipped; a list that gives no entity is none. The
// filling operations take an absent object as one without keys. Stateless; any thread.
//
// Reflection fill: an entity class registered with its property table (fnd::ClassRegistry) can
// be filled from a reply object by its property names alone. Each property that the class itself
// declares is read under its name with the first letter upper-cased ("gameId" from "GameId",
// keys match exactly); texts, numbers and flags take the value read as text (an absent key, null
// or an object: the empty text, so 0 or false), lists, objects and entities the value when it is
// of their kind. The bases' properties are left as the initialiser made them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Value.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTMatchListEntities.h"

namespace yrk {

namespace YRKLTInterfaceCommonFunc {

std::string text(const fnd::Value& dict, const char* key);

// The names of the properties `className` itself declares, in declaration order (empty for a
// class that declares none or is not registered).
std::vector<std::string> getObjectAllKeys(std::string_view className,
                                          const fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());
// A new `className` filled by reflection (see above); none when `dict` is absent or no object, or
// when the class cannot be made.
std::shared_ptr<fnd::Object> setObjectAllValues(std::string_view className, const fnd::Value& dict,
                                                const fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());
template <class T>
std::shared_ptr<T> setObjectAllValues(const fnd::Value& dict,
                                      const fnd::ClassRegistry& registry = fnd::ClassRegistry::shared()) {
  return std::dynamic_pointer_cast<T>(setObjectAllValues(T::staticClassName(), dict, registry));
}
// The number under the key within [min, max]; 0 (logged) when past them, 0 when none.
int64_t signedNumber(const fnd::Value& dict, const char* key, int64_t min, int64_t max);
uint64_t unsignedNumber(const fnd::Value& dict, const char* key, uint64_t max = UINT64_MAX);
// The number under the key as floating point; 0 when none or not finite.
double realNumber(const fnd::Value& dict, const char* key);
// The same at single precision; a number past the float's range reads as 0 (logged).
float floatNumber(const fnd::Value& dict, const char* key);

template <class T>
using List = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

// The entities of a reply's list: one `T` filled by `fill(entity, element)` for each dictionary
// element (others are passed over); null for no list or no such element.
template <class T, class Fill>
List<T> listOf(const fnd::Value& list, Fill fill) {
  if (!list.isArray()) return nullptr;
  auto out = std::make_shared<std::vector<std::shared_ptr<T>>>();
  for (const auto& element : list.items()) {
    if (!element.isDictionary()) continue;
    auto entity = std::make_shared<T>();
    fill(*entity, element);
    out->push_back(std::move(entity));
  }
  return out->empty() ? nullptr : out;
}

List<YRKLTSportsAnnouncementInfo> getSportsAnnouncementListInfo(const fnd::Value& list);
std::shared_ptr<YRKLTMatchList> getSportsAnnouncementMatchList(const fnd::Value& list);
List<YRKLTSportsAnnouncementGameItem> getSportsAnnouncementGameList(const fnd::Value& list);
List<YRKLTFootballAnnouncementItem> getFootballAnnouncementGameList(const fnd::Value& list);
List<YRKLTNumericAnnouncementItem> getNumericLotteryListInfo(const fnd::Value& list);
List<YRKLTTeamPKInfoItem> getLTFootballPKList(const fnd::Value& list);

void getAnnouncementBasicInfo(YRKLTAnnouncementBaseInfo& info, const fnd::Value& dict);
void getAnnouncementNormalInfo(YRKLTAnnouncementItem& item, const fnd::Value& dict);
void getAnnouncementTeamInfo(YRKLTTeamInfoItem& team, const fnd::Value& dict);
void getAnnouncementSSQDetailInfo(YRKLTSSQiuAnnouncementDetail& detail, const fnd::Value& dict);
void getAnnouncementDLTDetailInfo(YRKLTDLTAnnouncementDetail& detail, const fnd::Value& dict);
void getAnnouncementFC3DDetailInfo(YRKLTFC3DAnnouncementDetail& detail, const fnd::Value& dict);
void getAnnouncementPL5DetailInfo(YRKLTP5AnnouncementDetail& detail, const fnd::Value& dict);
void getannouncementFootballDetailInfo(YRKLTSportsAnnouncementDetail& detail, const fnd::Value& dict);

// ---- match lists ----
void getMMatchBasicItem(const fnd::Value& dict, YRKLTMMatchBasicItem& item);
List<YRKLTMMatchItem> getMMatchList(const fnd::Value& list);
List<YRKLTBasketballMMatchItem> getBasketballMMatchList(const fnd::Value& list);
List<YRKLTStarProjectMatchItem> getStarMatchList(const fnd::Value& list);
List<YRKLTFootballGameItem> getFootballGameList(const fnd::Value& list);
List<YRKLTFootballMatchItem> getFootballMatchList(const fnd::Value& list);
// The value under the key when it is a list, else none (a list is shared, not copied).
fnd::Value list(const fnd::Value& dict, const char* key);

}  // namespace YRKLTInterfaceCommonFunc

}  // namespace yrk
