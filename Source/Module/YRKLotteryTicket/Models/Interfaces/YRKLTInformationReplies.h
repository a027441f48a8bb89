#pragma once
// The lottery information replies (service 209) and the activation-code and ticket replies
// (service 210). The data part has to be an object, else it counts as absent.
//
//   209/130    menuList ("menus": "code", "name"), dataList ("list": "NewsId", "Title", "Time"),
//              total ("total", 32-bit). The lists of the categories 1, 2, 4, 5, 101, 111 and 121
//              come as 209/<1000 * category + 130>: aliases of 209/130. appendOtherObject merges
//              the next page (see there).
//   209/131    detailInfo ("NewsId", "Title", "Time", "Source", "NickName", "Content"; an absent
//              data part gives empty texts)
//   210/901    activateCodeInfo ("userId", "userName", "receiveCode", "title", "words", "img",
//              "url", "viewtype")
//   210/902    reactivateCodeInfo ("receiveMax", "receiveCount", "url", "viewtype")
//   210/903    requeryTicketInfo: recordCount ("recordCount", a text of a number; else 0) and, when
//              it is 1 or more, the fetched tickets of the list "records" (or a single record's
//              keys on the data object itself): "entityId", "activityId", "userId", "userName",
//              "receiveTime", "signInfo"
// Any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Object.h"
#include "YRKLTSubInterfaceBase.h"

namespace yrk {

class YRKLTInformationMenuItem : public fnd::Object {
  FND_CLASS(YRKLTInformationMenuItem)

 public:
  std::string code;
  std::string name;
};

class YRKLTInformationListItem : public fnd::Object {
  FND_CLASS(YRKLTInformationListItem)

 public:
  std::string newsId;
  std::string title;
  std::string time;
  bool hasRead = false;
};

class YRKLTInformationDetail : public fnd::Object {
  FND_CLASS(YRKLTInformationDetail)

 public:
  std::string newsId;
  std::string title;
  std::string time;
  std::string source;
  std::string nickName;
  std::string content;
};

class YRKLTSendActivateCodeInfo : public fnd::Object {
  FND_CLASS(YRKLTSendActivateCodeInfo)

 public:
  std::string userId, userName, activateCode, activityTitle, activityWords, imgUrl, linkUrl, viewtype;
};

class YRKLTReceiveActivateCodeInfo : public fnd::Object {
  FND_CLASS(YRKLTReceiveActivateCodeInfo)

 public:
  std::string receiveMax, receiveCount, linkUrl, viewtype;
};

class YRKLTFetchTicketItem : public fnd::Object {
  FND_CLASS(YRKLTFetchTicketItem)

 public:
  std::string entityId, activityId, userId, userName, receiveTime, signInfo;
};

class YRKLTRequeryFetchTicketInfo : public fnd::Object {
  FND_CLASS(YRKLTRequeryFetchTicketInfo)

 public:
  int64_t recordCount = 0;
  std::vector<std::shared_ptr<YRKLTFetchTicketItem>> recordArray;
};

template <class T>
using YRKLTInfoList = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

class YRKLTInterface209SubType130 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface209SubType130)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  // Takes over a following page of the same list: its total and menus, its entries after these.
  // A page without entries (or none) changes nothing.
  void appendOtherObject(const std::shared_ptr<YRKLTInterface209SubType130>& other);

  YRKLTInfoList<YRKLTInformationMenuItem> menuList;
  YRKLTInfoList<YRKLTInformationListItem> dataList;
  uint32_t total = 0;
};

class YRKLTInterface209SubType131 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface209SubType131)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<YRKLTInformationDetail> detailInfo;
};

class YRKLTInterface210SubType901 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface210SubType901)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<YRKLTSendActivateCodeInfo> activateCodeInfo;
};

class YRKLTInterface210SubType902 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface210SubType902)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<YRKLTReceiveActivateCodeInfo> reactivateCodeInfo;
};

class YRKLTInterface210SubType903 : public YRKLTSubInterfaceBase {
  FND_CLASS(YRKLTInterface210SubType903)

 public:
  void parserFromData(const fnd::Value& data, const fnd::Value& header) override;
  std::shared_ptr<YRKLTRequeryFetchTicketInfo> requeryTicketInfo;
};

namespace YRKLTInterfaceCommonFunc {
// The menus ("code", "name") and the articles ("NewsId", "Title", "Time"; not read yet) of an
// information list: one entity per object element, none when no element is an object.
YRKLTInfoList<YRKLTInformationMenuItem> getLTInformationMenuList(const fnd::Value& list);
YRKLTInfoList<YRKLTInformationListItem> getLTInformationList(const fnd::Value& list);
// The filling operations read the keys listed at the top; an absent or non-object `dict` fills
// empty texts (and a record count of 0).
void setLTInformationDetailInfo(const fnd::Value& dict, YRKLTInformationDetail& detailInfo);
void setLTActivateCodeInfo(const fnd::Value& dict, YRKLTSendActivateCodeInfo& activateCodeInfo);
void setLTReactivateCodeInfo(const fnd::Value& dict, YRKLTReceiveActivateCodeInfo& activateCodeInfo);
void setLTRequeryFetchTicketInfo(const fnd::Value& dict, YRKLTRequeryFetchTicketInfo& ticketInfo);
}  // namespace YRKLTInterfaceCommonFunc

// The information categories whose lists have a reply class (209/<1000 * code + 130>).
inline constexpr int64_t kLTInformationCategories[] = {0, 1, 2, 4, 5, 101, 111, 121};

// Registers the classes above and the category aliases of 209/130.
void registerInformationReplyClasses(fnd::ClassRegistry& registry);

}  // namespace yrk
