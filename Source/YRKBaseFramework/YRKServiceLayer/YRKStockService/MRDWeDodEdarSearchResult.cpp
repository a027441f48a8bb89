#include "MRDWeDodEdarSearchResult.h"

#include "JSONFormatFunc.h"

namespace yrk {

namespace MRDWeDodEdarSearchResult_detail {

bool nonEmptyObject(const fnd::Value& v) { return v.isDictionary() && v.count() > 0; }
bool nonEmptyList(const fnd::Value& v) { return v.isArray() && v.count() > 0; }

// A table carried as JSON text inside the reply (or, leniently, as an object).
fnd::Value tableOf(const fnd::Value& raw) {
  if (raw.isString()) return JSONFormatFunc::parseToDict(raw.str());
  if (raw.isDictionary()) return raw;
  return fnd::Value();
}

void readTable(const fnd::Value& raw, fnd::Value& head, fnd::Value& rows) {
  const fnd::Value table = tableOf(raw);
  if (!nonEmptyObject(table)) return;
  const fnd::Value h = table["head"];
  if (nonEmptyList(h)) head = h.copy();
  const fnd::Value d = table["data"];
  if (nonEmptyList(d)) rows = d.copy();
}

}  // namespace MRDWeDodEdarSearchResult_detail

MRDWeDodEdarSearchResult::MRDWeDodEdarSearchResult()
    : header_(fnd::Value::array()),
      headerEx_(fnd::Value::array()),
      data_(fnd::Value::array()),
      dataEx_(fnd::Value::array()) {}

void MRDWeDodEdarSearchResult::parseFromString(std::string_view text) {
  const fnd::Value reply = JSONFormatFunc::parseToDict(text);
  if (!MRDWeDodEdarSearchResult_detail::nonEmptyObject(reply)) return;
  const fnd::Value body = reply["Data"];
  if (!MRDWeDodEdarSearchResult_detail::nonEmptyObject(body)) return;
  const fnd::Value results = body["RepDataRichSearchResult"];
  if (!MRDWeDodEdarSearchResult_detail::nonEmptyList(results)) return;
  const fnd::Value first = results.at(0);
  if (!MRDWeDodEdarSearchResult_detail::nonEmptyObject(first)) return;

  const fnd::Value word = first["GuanJianZi"];
  if (word.isString() && !word.str().empty()) GuanJianZi_ = word;
  MRDWeDodEdarSearchResult_detail::readTable(first["JieGuo"], header_, data_);
  MRDWeDodEdarSearchResult_detail::readTable(first["Kuozhan"], headerEx_, dataEx_);
}

}  // namespace yrk
