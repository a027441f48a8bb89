#pragma once
// MRDMinuteMenuParser: the menu of the minute page
// ("/wap/data/mobileconfig/menu/menu_plan801.json" on the news and configuration server). The
// reply is an object whose "config" holds "menuindex" (the menu) and "menumore" (the "more"
// menu), one object per MinuteMenuItem. `time` records the day of the fetch (today in UTC+8):
// the stock page reuses an archived menu of today and fetches again on any other day.
//
// Archived by keyed archiving under "time", "menues" and "moremenues".

#include "YRKWebMarketResponseDataBase.h"

#include "MinuteMenuItem.h"

#include "Foundation/KeyedArchiver.h"

#include <memory>
#include <string>

namespace yrk {

class MRDMinuteMenuParser : public YRKWebMarketResponseDataBase, public fnd::Coding {
  FND_CLASS(MRDMinuteMenuParser)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;

  // One menu entry from one reply element.
  static std::shared_ptr<MinuteMenuItem> _itemFromDic(const fnd::Value& dict);

  const std::string& time() const { return time_; }
  void setTime(std::string v) { time_ = std::move(v); }
  // MinuteMenuItem entries; none when the reply had none.
  const fnd::Value& menus() const { return menus_; }
  void setMenus(fnd::Value v) { menus_ = std::move(v); }
  const fnd::Value& moreMenus() const { return moreMenus_; }
  void setMoreMenus(fnd::Value v) { moreMenus_ = std::move(v); }

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

 private:
  std::string time_;
  fnd::Value menus_;
  fnd::Value moreMenus_;
};

}  // namespace yrk
