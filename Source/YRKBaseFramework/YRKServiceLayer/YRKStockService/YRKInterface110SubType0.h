#pragma once
// YRKInterface110SubType0: the answer of news service 110, type 0, over the JSON sub-interface
// 3005, for a page key. The page markers "key", "prev" and "next" come from the header (from the
// data object when the header lacks them). Then by the key's prefix:
//
//   "1100001"  pull-down advertisement items: data "upPull" [{"content", "dateTime", "urlPage"
//              (texts), "type", "view", "countid", "id" (integers)}] -> AdUpPullInfoItem
//   "1100002"  express news: the header's "bigImgNews" (picture news) become DetailNewsDataItem
//              records in `headerDic` (a copy of the header); each element of the data array
//              becomes a DetailNewsDataItem in `upPull` (read as every news list's entries)
//   other      nothing more
//
// `headerDic` starts empty (the pull-down pages leave it so), `upPull` starts as an empty list.
// Missing or foreign values read as "" or 0. Archived under "upPull", "prePageStr",
// "nextPageStr" and "key" (the header is not archived).

#include <string>

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"
#include "YRKWebMarketSubInterfaceResponseData.h"

namespace yrk {

class YRKInterface110SubType0 : public YRKWebMarketSubInterfaceResponseData, public fnd::Coding {
  FND_CLASS(YRKInterface110SubType0)

 public:
  static constexpr const char* kPullDownKeyPrefix = "1100001";
  static constexpr const char* kNavigationKeyPrefix = "1100002";

  YRKInterface110SubType0() : headerDic_(fnd::Value::dictionary()), upPull_(fnd::Value::array()) {}

  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  // The display time of a record against today's date ("yyyy-MM-dd").
  static std::string getOtimeStr(const std::string& today, const std::string& time);

  const std::string& key() const { return key_; }
  const std::string& nextPageStr() const { return nextPageStr_; }
  const std::string& prePageStr() const { return prePageStr_; }
  const fnd::Value& headerDic() const { return headerDic_; }
  // AdUpPullInfoItem objects (pull-down keys) or DetailNewsDataItem objects (express news), in
  // answer order.
  const fnd::Value& upPull() const { return upPull_; }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  std::string key_;
  std::string nextPageStr_;
  std::string prePageStr_;
  fnd::Value headerDic_;
  fnd::Value upPull_;
};

}  // namespace yrk
