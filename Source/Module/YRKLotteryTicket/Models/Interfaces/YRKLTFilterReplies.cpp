/*
 * Turns a reply's data part into one of two filter records: parserFromData hands the value to a
 * getter, which fills a new record through the three small readers and returns it for the reply to
 * keep. Those readers test for a dictionary before they look up a key, so the getters accept a
 * value of another kind and still return a record, not a null pointer.
 */
#include "YRKLTFilterReplies.h"

#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKLTInterfaceCommonFunc.h"

namespace yrk {

namespace YRKLTFilterReplies_detail {

namespace CF = YRKLTInterfaceCommonFunc;

uint64_t number(const fnd::Value& dict, const char* key, uint64_t max = UINT64_MAX) {
  return dict.isDictionary() ? CF::unsignedNumber(dict, key, max) : 0;
}

// A JSON bool has to be caught first; other kinds go through the number reader, where -1 counts as
// set just as 1 does.
bool flag(const fnd::Value& dict, const char* key) {
  if (!dict.isDictionary()) return false;
  const fnd::Value v = dict[key];
  if (v.isBool()) return v.boolValue();
  return CF::realNumber(dict, key) != 0;
}

std::string text(const fnd::Value& dict, const char* key) {
  return dict.isDictionary() ? JSONFormatFunc::strValueForKey(key, dict) : std::string();
}

}  // namespace YRKLTFilterReplies_detail

namespace FRD = YRKLTFilterReplies_detail;

YRKLTFilterConditionItemPtr YRKLTInterfaceCommonFunc::getLTFilterCondition(const fnd::Value& data) {
  auto item = std::make_shared<YRKLTFilterConditionItem>();
  item->filterId = FRD::text(data, "Id");
  item->elapsedMilliseconds = FRD::number(data, "ElapsedMilliseconds");
  // The limit makes the narrowing cast lossless: 4294967297 is read as 0, where a bare cast would
  // leave 1.
  item->resultsCount = static_cast<uint32_t>(FRD::number(data, "ResultsCount", UINT32_MAX));
  item->resultBets = FRD::text(data, "ResultBets");
  item->isNull = FRD::flag(data, "IsNull");
  item->message = FRD::text(data, "Message");
  return item;
}

YRKLTFilterReferenceFilePtr YRKLTInterfaceCommonFunc::getLTFilterReferenceFile(const fnd::Value& data) {
  auto file = std::make_shared<YRKLTFilterReferenceFile>();
  file->conditionFileName = FRD::text(data, "ConditionFileName");
  file->resultFileName = FRD::text(data, "ResultFileName");
  file->dadiFileName = FRD::text(data, "DadiFileName");
  file->userResultFile = FRD::text(data, "UserResultFileName");
  file->isChecked = FRD::flag(data, "IsChecked");
  return file;
}

void YRKLTInterface203SubType132::parserFromData(const fnd::Value& data, const fnd::Value&) {
  // The entity is replaced on each parse, so nothing from an earlier reply stays in it.
  filterCondition = YRKLTInterfaceCommonFunc::getLTFilterCondition(data.isDictionary() ? data : fnd::Value());
}

void YRKLTInterface203SubType133::parserFromData(const fnd::Value& data, const fnd::Value&) {
  filterRefFile = YRKLTInterfaceCommonFunc::getLTFilterReferenceFile(data.isDictionary() ? data : fnd::Value());
}

void registerFilterReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKLTInterface203SubType132, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface203SubType133, YRKLTSubInterfaceBase>();
}

}  // namespace yrk
