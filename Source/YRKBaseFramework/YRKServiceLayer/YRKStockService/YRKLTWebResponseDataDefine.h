#pragma once
// YRKLTWebResponseDataDefine: the base of the lottery's older web replies, JSON documents a page
// downloads over HTTP from an address it was given (data source "WebYRKLottery"), and of the
// cash-box fund list, which shares the family. It keeps the two header texts of those documents
// and reads their two list shapes; each subclass says which entity one list entry becomes
// (parseLotteryDetialInfo) and which list reader it uses.
//
// List shapes:
//   plain       [entry, entry, ...]                                  parseLotteryListData
//   with header [{"header": {"nextPage": N, "vs": V}, "list": [entry, ...]}, ...]
//                                                                    parseLotteryListDataWithHeader
// Reading is lenient: a top level of another kind gives none; elements that are not objects are
// passed over; an entry the subclass does not make is left out; a list that ends empty is none.
// With a header, nextPageUrl and vs are taken (as text: a number reads in decimal) as soon as
// the first element is an object, even when its "list" is missing. Only the first element of
// the header shape is read.
//
// Bounded: a body over kMaxBodyBytes is not read at all (none, fields unchanged, logged), so a
// server cannot make the parse hold more than that.
//
// The base's parseLotteryDetialInfo throws std::logic_error "在<class>的子类中必须override:
// parseLotteryDetialInfo:方法": a class that reads a list without saying its entry is a
// programming error. A parser belongs to the one reply it reads and takes no locks.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "YRKWebMarketSubInterfaceResponseData.h"

namespace yrk {

class YRKLTWebResponseDataDefine : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKLTWebResponseDataDefine)

 public:
  static constexpr size_t kMaxBodyBytes = size_t(1) << 20;

  using Entries = std::vector<std::shared_ptr<fnd::Object>>;
  using EntriesPtr = std::shared_ptr<Entries>;

  // The plain list shape; null for none.
  EntriesPtr parseLotteryListData(const fnd::Bytes& data);
  // The list shape with a header; null for none. Sets nextPageUrl and vs (see above).
  EntriesPtr parseLotteryListDataWithHeader(const fnd::Bytes& data);
  // One list entry of an object element; null leaves the element out.
  virtual std::shared_ptr<fnd::Object> parseLotteryDetialInfo(const fnd::Value& dict);

  // The body as JSON when it is at most kMaxBodyBytes; absent otherwise or when it is no JSON.
  static fnd::Value boundedJson(const fnd::Bytes& data);

  const std::string& vs() const { return vs_; }
  void setVs(std::string v) { vs_ = std::move(v); }
  const std::string& nextPageUrl() const { return nextPageUrl_; }
  void setNextPageUrl(std::string v) { nextPageUrl_ = std::move(v); }

 private:
  EntriesPtr entriesOf(const fnd::Value& list);

  std::string vs_;
  std::string nextPageUrl_;
};

}  // namespace yrk
