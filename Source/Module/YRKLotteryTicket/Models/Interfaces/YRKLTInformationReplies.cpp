#include "YRKLTInformationReplies.h"

#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKLTInterfaceCommonFunc.h"
#include "YRKLTReplyClasses.h"

namespace yrk {

namespace YRKLTInformationReplies_detail {

namespace CF = YRKLTInterfaceCommonFunc;

using YRKLTInterfaceCommonFunc::listOf;

void fillTicket(YRKLTFetchTicketItem& t, const fnd::Value& v) {
  t.entityId = CF::text(v, "entityId");
  t.activityId = CF::text(v, "activityId");
  t.userId = CF::text(v, "userId");
  t.userName = CF::text(v, "userName");
  t.receiveTime = CF::text(v, "receiveTime");
  t.signInfo = CF::text(v, "signInfo");
}

}  // namespace YRKLTInformationReplies_detail

namespace LTIR = YRKLTInformationReplies_detail;

void YRKLTInterface209SubType130::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  total = static_cast<uint32_t>(LTIR::CF::unsignedNumber(data, "total", UINT32_MAX));
  menuList = LTIR::listOf<YRKLTInformationMenuItem>(JSONFormatFunc::arrayValueForKey("menus", data),
                                                    [](YRKLTInformationMenuItem& m, const fnd::Value& v) {
                                                      m.code = LTIR::CF::text(v, "code");
                                                      m.name = LTIR::CF::text(v, "name");
                                                    });
  dataList = LTIR::listOf<YRKLTInformationListItem>(JSONFormatFunc::arrayValueForKey("list", data),
                                                    [](YRKLTInformationListItem& i, const fnd::Value& v) {
                                                      i.newsId = LTIR::CF::text(v, "NewsId");
                                                      i.title = LTIR::CF::text(v, "Title");
                                                      i.time = LTIR::CF::text(v, "Time");
                                                    });
}

void YRKLTInterface209SubType130::appendOtherObject(const std::shared_ptr<YRKLTInterface209SubType130>& other) {
  if (!other || !other->dataList || other->dataList->empty()) return;
  total = other->total;
  menuList = other->menuList;
  if (!dataList) {
    dataList = std::make_shared<std::vector<std::shared_ptr<YRKLTInformationListItem>>>(*other->dataList);
    return;
  }
  // A copy, so that a list handed out earlier (a table's rows) does not change under its reader.
  auto merged = std::make_shared<std::vector<std::shared_ptr<YRKLTInformationListItem>>>(*dataList);
  merged->insert(merged->end(), other->dataList->begin(), other->dataList->end());
  dataList = std::move(merged);
}

void YRKLTInterface209SubType131::parserFromData(const fnd::Value& data, const fnd::Value&) {
  const fnd::Value object = data.isDictionary() ? data : fnd::Value::dictionary();
  auto detail = std::make_shared<YRKLTInformationDetail>();
  detail->newsId = LTIR::CF::text(object, "NewsId");
  detail->title = LTIR::CF::text(object, "Title");
  detail->time = LTIR::CF::text(object, "Time");
  detail->source = LTIR::CF::text(object, "Source");
  detail->nickName = LTIR::CF::text(object, "NickName");
  detail->content = LTIR::CF::text(object, "Content");
  detailInfo = std::move(detail);
}

void YRKLTInterface210SubType901::parserFromData(const fnd::Value& data, const fnd::Value&) {
  const fnd::Value v = data.isDictionary() ? data : fnd::Value::dictionary();
  auto info = std::make_shared<YRKLTSendActivateCodeInfo>();
  info->userId = LTIR::CF::text(v, "userId");
  info->userName = LTIR::CF::text(v, "userName");
  info->activateCode = LTIR::CF::text(v, "receiveCode");
  info->activityTitle = LTIR::CF::text(v, "title");
  info->activityWords = LTIR::CF::text(v, "words");
  info->imgUrl = LTIR::CF::text(v, "img");
  info->linkUrl = LTIR::CF::text(v, "url");
  info->viewtype = LTIR::CF::text(v, "viewtype");
  activateCodeInfo = std::move(info);
}

void YRKLTInterface210SubType902::parserFromData(const fnd::Value& data, const fnd::Value&) {
  const fnd::Value v = data.isDictionary() ? data : fnd::Value::dictionary();
  auto info = std::make_shared<YRKLTReceiveActivateCodeInfo>();
  info->receiveMax = LTIR::CF::text(v, "receiveMax");
  info->receiveCount = LTIR::CF::text(v, "receiveCount");
  info->linkUrl = LTIR::CF::text(v, "url");
  info->viewtype = LTIR::CF::text(v, "viewtype");
  reactivateCodeInfo = std::move(info);
}

void YRKLTInterface210SubType903::parserFromData(const fnd::Value& data, const fnd::Value&) {
  const fnd::Value v = data.isDictionary() ? data : fnd::Value::dictionary();
  auto info = std::make_shared<YRKLTRequeryFetchTicketInfo>();
  const std::string count = LTIR::CF::text(v, "recordCount");
  info->recordCount = fnd::Value(count).intValue();
  if (info->recordCount >= 1) {
    const fnd::Value records = JSONFormatFunc::arrayValueForKey("records", v);
    if (records.isArray()) {
      for (const fnd::Value& record : records.items()) {
        if (!record.isDictionary()) continue;
        auto ticket = std::make_shared<YRKLTFetchTicketItem>();
        LTIR::fillTicket(*ticket, record);
        info->recordArray.push_back(std::move(ticket));
      }
    } else if (v["entityId"]) {
      auto ticket = std::make_shared<YRKLTFetchTicketItem>();
      LTIR::fillTicket(*ticket, v);
      info->recordArray.push_back(std::move(ticket));
    }
  }
  requeryTicketInfo = std::move(info);
}

void registerInformationReplyClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKLTInterface209SubType130, YRKLTSubInterfaceBase>();
  registry.add<YRKLTInterface209SubType131, YRKLTSubInterfaceBase>();
  registry.add<YRKLTInterface210SubType901, YRKLTSubInterfaceBase>();
  registry.add<YRKLTInterface210SubType902, YRKLTSubInterfaceBase>();
  registry.add<YRKLTInterface210SubType903, YRKLTSubInterfaceBase>();
  const std::string target(YRKLTInterface209SubType130::staticClassName());
  for (int64_t category : kLTInformationCategories) {
    if (category == 0) continue;
    const std::string name = YRKLTReplyClasses::className(209, static_cast<uint32_t>(category * 1000 + 130));
    if (!registry.contains(name)) registry.addAlias(name, target);
  }
}

}  // namespace yrk
