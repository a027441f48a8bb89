/*
 * Reads the replies of the digital lottery services: model and miss data, history, a last result
 * and a list of high probability entries. Each parserFromData checks the kind of its data and
 * fills the reply's members, with the list conversions kept in YRKLTDigitalRepliesConvert. Those
 * converters skip entries that are no objects and return null when nothing is left. The 206/207100
 * reply runs the 204/1100 parser first and then reorders the miss values it produced.
 */
#include "YRKLTDigitalReplies.h"

#include "YRKLTInterfaceCommonFunc.h"

namespace yrk {

namespace CF = YRKLTInterfaceCommonFunc;

// The mapping is no plain offset: 2 and 3 change places, 4 gives 6, 5 gives 8 and 6 gives 5. Any
// other code, 1 included, gives 0.
int32_t YRKLTHighProbabilityListItem::getQuick3GameType() const {
  switch (code) {
    case 2: return 3;
    case 3: return 2;
    case 4: return 6;
    case 5: return 8;
    case 6: return 5;
    default: return 0;
  }
}

namespace YRKLTDigitalRepliesConvert {

std::shared_ptr<std::vector<std::shared_ptr<YRKLTNumericMissItem>>> getNumericMissList(const fnd::Value& list) {
  if (!list.isArray()) return nullptr;
  auto out = std::make_shared<std::vector<std::shared_ptr<YRKLTNumericMissItem>>>();
  for (const auto& d : list.items()) {
    if (!d.isDictionary()) continue;
    auto item = std::make_shared<YRKLTNumericMissItem>();
    // The limits are those of int16_t, so the cast loses nothing.
    item->key = static_cast<int16_t>(CF::signedNumber(d, "Key", INT16_MIN, INT16_MAX));
    item->value = CF::list(d, "Value");
    out->push_back(std::move(item));
  }
  // An empty result becomes null, so callers need one test for both "no list" and "no usable
  // entries".
  return out->empty() ? nullptr : out;
}

std::shared_ptr<std::vector<std::shared_ptr<YRKLTHighProbabilityListItem>>> getHighProbabilityList(
    const fnd::Value& list) {
  if (!list.isArray()) return nullptr;
  auto out = std::make_shared<std::vector<std::shared_ptr<YRKLTHighProbabilityListItem>>>();
  for (const auto& d : list.items()) {
    if (!d.isDictionary()) continue;
    auto item = std::make_shared<YRKLTHighProbabilityListItem>();
    item->code = CF::signedNumber(d, "Code", INT64_MIN, INT64_MAX);
    item->name = CF::text(d, "Name");
    item->currentMiss = CF::text(d, "CurrentMiss");
    item->avgMiss = CF::text(d, "AvgMiss");
    item->maxMiss = CF::text(d, "MaxMiss");
    out->push_back(std::move(item));
  }
  return out->empty() ? nullptr : out;
}

// Unlike the list converters this returns an object whatever it is given, so a caller cannot tell
// missing data by a null pointer.
std::shared_ptr<YRKLTLastResultHighFreqLottery> getLTHighFreqLastResult(const fnd::Value& object) {
  auto out = std::make_shared<YRKLTLastResultHighFreqLottery>();
  out->gameId = CF::text(object, "GameId");
  out->gameName = CF::text(object, "GameName");
  out->result = CF::text(object, "Result");
  return out;
}

}  // namespace YRKLTDigitalRepliesConvert

void YRKLTInterface204SubType1100::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  const fnd::Value m = data["model"];
  const fnd::Value draw = data["drawInfo"];
  if (draw.isDictionary()) drawInfoDic = draw;
  // The model is made only from an object; without one the pointer is left as it was, and the
  // fields below are still read.
  if (m.isDictionary()) {
    model = std::make_shared<YRKLTNumericModelInfo>();
    model->combinationBuyDeadline = CF::text(m, "CombinationBuyDeadline");
    model->gameId = CF::text(m, "GameId");
    model->gameName = CF::text(m, "GameName");
    model->gameStatusId = static_cast<int8_t>(CF::signedNumber(m, "GameStatusId", INT8_MIN, INT8_MAX));
  }
  missList = YRKLTDigitalRepliesConvert::getNumericMissList(CF::list(data, "miss"));
  serverTime100 = CF::text(data, "serverTime");
  lastResult = CF::text(data, "lastResult");
  globalSurplus = CF::text(data, "globalSurplus");
}

// Moves the first miss value of each of the first five entries to the end: [a, b, c] becomes [b,
// c, a]. Later entries keep the order they came in.
void YRKLTInterface206SubType207100::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  YRKLTInterface204SubType1100::parserFromData(data, header);
  // The base parser leaves this null for data that is no object and for a miss list without usable
  // entries.
  if (!missList) return;
  for (size_t i = 0; i < missList->size() && i < 5; ++i) {
    auto& item = (*missList)[i];
    // The rotation reads items[0], so an empty array has to be skipped.
    if (!item->value.isArray() || item->value.count() == 0) continue;
    // Built apart from the old array, because items refers into item->value until the assignment
    // at the end. A single value comes out unchanged.
    fnd::Value rotated = fnd::Value::array();
    const auto& items = item->value.items();
    for (size_t k = 1; k < items.size(); ++k) rotated.append(items[k]);
    rotated.append(items[0]);
    item->value = rotated;
  }
}

void YRKLTInterface204SubType1109::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isArray()) return;
  auto out = std::make_shared<std::vector<std::shared_ptr<YRKLTNumericHistoryItem>>>();
  for (const auto& d : data.items()) {
    if (!d.isDictionary()) continue;
    auto item = std::make_shared<YRKLTNumericHistoryItem>();
    item->gameName = CF::text(d, "GameName");
    item->missData = CF::list(d, "MissData");
    out->push_back(std::move(item));
  }
  // Only a list with entries is stored, so historyList is not replaced by an empty one.
  if (!out->empty()) historyList = out;
}

void YRKLTInterface206SubType204135::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  gameId = CF::text(data, "GameId");
  gameName = CF::text(data, "GameName");
  result = CF::text(data, "Result");
}

void YRKLTInterface206SubType205148::parserFromData(const fnd::Value& data, const fnd::Value&) {
  // Cleared first, so that data without usable entries leaves an empty array and not the entries
  // of an earlier parse.
  missArray.clear();
  if (auto list = YRKLTDigitalRepliesConvert::getHighProbabilityList(data)) missArray = *list;
}

void registerDigitalReplyClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKLTInterface204SubType1100, YRKLTSubInterfaceBase>();
  // Registered under the 204/1100 reply, matching the parser it builds on.
  registry.add<YRKLTInterface206SubType207100, YRKLTInterface204SubType1100>();
  registry.add<YRKLTInterface204SubType1109, YRKLTSubInterfaceBase>();
  registry.add<YRKLTInterface206SubType204135, YRKLTSubInterfaceBase>();
  registry.add<YRKLTInterface206SubType205148, YRKLTSubInterfaceBase>();
}

}  // namespace yrk
