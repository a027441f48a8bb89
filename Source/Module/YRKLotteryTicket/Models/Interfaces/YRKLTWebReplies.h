#pragma once
// The lottery's older web replies: JSON documents downloaded over HTTP from an address on the
// configured web host (data source "WebYRKLottery"), read by the subclasses of
// YRKLTWebResponseDataDefine (the list shapes and bounds are stated there). The entries are the
// draw announcement entities (YRKLTAnnouncementEntities.h), filled by YRKLTInterfaceCommonFunc.
//
//   class                               reader       list field               entry
//   YRKLTAnnouncementHomePageInfo       plain        ltAnnouncementData       YRKLTAnnouncementItem
//   YRKLTAnnouncementListInfo           with header  ltAnnouncementList       YRKLTAnnouncementItem
//   YRKLTSSQAnnouncementDetailInfo,     plain        announcementDetailList   YRKLTSSQiuAnnouncementDetail
//     YRKLTQXCAnnouncementDetailInfo
//   YRKLTDLTAnnouncementDetailInfo      plain        announcementDetailList   YRKLTDLTAnnouncementDetail
//   YRKLTFC3DAnnouncementDetailInfo,    plain        announcementDetailList   YRKLTFC3DAnnouncementDetail
//     YRKLTPL3AnnouncementDetailInfo
//   YRKLTPL5AnnouncementDetailInfo      plain        announcementDetailList   YRKLTP5AnnouncementDetail
//   YRKLTFootballAnnouncementDetailInfo plain        announcementDetailList   YRKLTSportsAnnouncementDetail
// Every list reply sets its list (null when none) and then "responseFlag" 1.
//
// YRKLTHomeConfigInfo, the lottery home's configuration {"header": {"vs", "error"}, "data": {...}}:
// - parseFromData(bytes, rsp): a body that is no object with a "header" object changes nothing.
//   vs is taken; only when "error" is 0 (absent counts as 0) "data"'s objects "guanggao",
//   "kuai3", "sseqiu" and "zucai" become adInfoData, kuai3Info, shuangSeQiuInfo and zuCaiInfo (an
//   absent object still gives an item of empty texts and zeros), tuiguangInfo takes "tuiguang"
//   as it stands (absent when missing), and "responseFlag" becomes 1.
// - parseFromData(dict): the same header checks; when the error is 0, adInfoDataArray is
//   refilled from "data"'s "guanggao" list (object elements) and each object of its "games" list
//   goes by "Type": 2 or 4 to shuangSeQiuInfo, 121 to zuCaiInfo, 205 to kuai3Info, others passed
//   over; a later element replaces an earlier one of the same kind.
// - An error that is not 0 changes only vs. The whole number counts: 256 is an error, not a
//   success cut to its low byte.
// Item keys: "Home", "HomeIco", "Away", "AwayIco", "GlobalSurplus", "Src", "Title", "Href",
// "StartTime" (texts), "WinedCount" (unsigned 32-bit), "Type" (unsigned 16-bit), "IsTonight"
// (number, true when not 0). A number past a field's width reads as 0.
//
// YRKLTWebReplies::descriptorFor builds the download request of one of these replies, only for
// an address on the configured web host ("NewsWebServer", scheme, host and port alike); any other
// address gets no request, so nothing is fetched from elsewhere. download() sends it under
// "WebYRKLottery"; the reply object arrives under "RspMetaData" of the answered message.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTInterfaceCommonFunc.h"
#include "YRKLTWebResponseDataDefine.h"

namespace yrk {

struct YRKLTHomeConfigItem : fnd::Object {
  FND_CLASS(YRKLTHomeConfigItem)

 public:
  std::string homeTeam, homeTeamIco, awayTeam, awayTeamIco, globalSurplus, src, title, href, startTime;
  uint32_t winedCount = 0;
  uint16_t type = 0;
  bool isTonight = false;
};

class YRKLTHomeConfigInfo : public YRKLTWebResponseDataDefine {
  FND_CLASS(YRKLTHomeConfigInfo)

 public:
  using YRKLTWebResponseDataDefine::parseFromData;
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;
  void parseFromData(const fnd::Value& dict);
  static std::shared_ptr<YRKLTHomeConfigItem> getHomeConfigItemInfo(const fnd::Value& dict);

  std::shared_ptr<YRKLTHomeConfigItem> adInfoData, kuai3Info, shuangSeQiuInfo, zuCaiInfo;
  std::vector<std::shared_ptr<YRKLTHomeConfigItem>> adInfoDataArray;
  fnd::Value tuiguangInfo;

 private:
  // The header's error is 0; vs taken. False also when there is no header object.
  bool acceptHeader(const fnd::Value& root);
};

// The entries of a list reply (null for none).
template <class T>
using YRKLTWebList = YRKLTInterfaceCommonFunc::List<T>;

class YRKLTAnnouncementHomePageInfo : public YRKLTWebResponseDataDefine {
  FND_CLASS(YRKLTAnnouncementHomePageInfo)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;
  std::shared_ptr<fnd::Object> parseLotteryDetialInfo(const fnd::Value& dict) override;
  YRKLTWebList<YRKLTAnnouncementItem> ltAnnouncementData;
};

class YRKLTAnnouncementListInfo : public YRKLTWebResponseDataDefine {
  FND_CLASS(YRKLTAnnouncementListInfo)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;
  std::shared_ptr<fnd::Object> parseLotteryDetialInfo(const fnd::Value& dict) override;
  YRKLTWebList<YRKLTAnnouncementItem> ltAnnouncementList;
};

// The detail lists: one class per game family, each saying its entry.
class YRKLTSSQAnnouncementDetailInfo : public YRKLTWebResponseDataDefine {
  FND_CLASS(YRKLTSSQAnnouncementDetailInfo)

 public:
  void parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) override;
  std::shared_ptr<fnd::Object> parseLotteryDetialInfo(const fnd::Value& dict) override;
  // Entries of the class's own kind (YRKLTSSQiuAnnouncementDetail and its subclasses).
  YRKLTWebList<YRKLTAnnouncementBaseInfo> announcementDetailList;
};

#define YRKLT_DETAIL_INFO(Name, Base)                                               \
  class Name : public Base {                                                        \
    FND_CLASS(Name)                                                                 \
                                                                                    \
   public:                                                                          \
    std::shared_ptr<fnd::Object> parseLotteryDetialInfo(const fnd::Value& dict) override; \
  };
YRKLT_DETAIL_INFO(YRKLTQXCAnnouncementDetailInfo, YRKLTSSQAnnouncementDetailInfo)
YRKLT_DETAIL_INFO(YRKLTDLTAnnouncementDetailInfo, YRKLTSSQAnnouncementDetailInfo)
YRKLT_DETAIL_INFO(YRKLTFC3DAnnouncementDetailInfo, YRKLTSSQAnnouncementDetailInfo)
YRKLT_DETAIL_INFO(YRKLTPL3AnnouncementDetailInfo, YRKLTFC3DAnnouncementDetailInfo)
YRKLT_DETAIL_INFO(YRKLTPL5AnnouncementDetailInfo, YRKLTSSQAnnouncementDetailInfo)
YRKLT_DETAIL_INFO(YRKLTFootballAnnouncementDetailInfo, YRKLTSSQAnnouncementDetailInfo)
#undef YRKLT_DETAIL_INFO

void registerWebReplyClasses(fnd::ClassRegistry& registry);

namespace YRKLTWebReplies {
inline constexpr char kDataSource[] = "WebYRKLottery";
// Whether `url` is on the configured web host.
bool isOnConfiguredHost(const std::string& url);
// The download descriptor of reply class `rspClass` for `url`; absent off the configured host.
std::optional<fnd::Value> descriptorFor(const std::string& url, const std::string& rspClass);
// Sends the download for `requester`; false (nothing sent) off the configured host.
bool download(const std::shared_ptr<fnd::Object>& requester, const std::string& url, const std::string& rspClass);
}  // namespace YRKLTWebReplies

}  // namespace yrk
