#pragma once
// YRKInterface110SubType0: the answer of news service 110, type 0, over the JSON sub-interface
// 3005: the pull-down advertisement items of one page. Its data object carries "key" (the page
// this answer is), "next" and "prev" (the keys of the neighbouring pages) and "upPull", the
// items: "content", "dateTime", "urlPage" as text and "type", "view", "countid", "id" as
// integers (AdUpPullInfoItem, "id" into Id).
//
// The items are read only when the key begins with "1100001" (the pull-down family of pages);
// any other key leaves `upPull` empty. Missing or foreign values read as "" or 0.

#include <string>

#include "Foundation/Value.h"
#include "YRKWebMarketSubInterfaceResponseData.h"

namespace yrk {

class YRKInterface110SubType0 : public YRKWebMarketSubInterfaceResponseData {
  FND_CLASS(YRKInterface110SubType0)

 public:
  static constexpr const char* kPullDownKeyPrefix = "1100001";

  YRKInterface110SubType0() : upPull_(fnd::Value::array()) {}

  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;

  const std::string& key() const { return key_; }
  const std::string& nextPageStr() const { return nextPageStr_; }
  const std::string& prePageStr() const { return prePageStr_; }
  // AdUpPullInfoItem objects in answer order.
  const fnd::Value& upPull() const { return upPull_; }

 private:
  std::string key_;
  std::string nextPageStr_;
  std::string prePageStr_;
  fnd::Value upPull_;
};

}  // namespace yrk
