/*
 * Turns the data part of the information, activation-code and ticket replies into entities, and
 * registers the reply classes under the names by which they are created. Each parserFromData hands
 * its data to a conversion of YRKLTInterfaceCommonFunc, which reads the keys through text, and
 * then stores the finished list or entity in a field of the reply. The conversions keep nothing
 * between calls. Readers hold the results by shared pointer, so appendOtherObject replaces a list
 * instead of changing it.
 */
#include "YRKLTInformationReplies.h"

#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKLTInterfaceCommonFunc.h"
#include "YRKLTReplyClasses.h"

namespace yrk {

namespace YRKLTInformationReplies_detail {

namespace CF = YRKLTInterfaceCommonFunc;

// Filling operations take an absent or non-object value as an object without keys.
fnd::Value objectOrEmpty(const fnd::Value& v) { return v.isDictionary() ? v : fnd::Value::dictionary(); }

// Serves both shapes of the re-query answer, so a new ticket key has to be added only here. Both
// callers pass a value already known to be an object.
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

// ---- conversions ----

YRKLTInfoList<YRKLTInformationMenuItem> YRKLTInterfaceCommonFunc::getLTInformationMenuList(const fnd::Value& list) {
  return listOf<YRKLTInformationMenuItem>(list, [](YRKLTInformationMenuItem& m, const fnd::Value& v) {
    // text also renders numbers, so a code sent as 2 is stored as "2".
    m.code = text(v, "code");
    m.name = text(v, "name");
  });
}

YRKLTInfoList<YRKLTInformationListItem> YRKLTInterfaceCommonFunc::getLTInformationList(const fnd::Value& list) {
  return listOf<YRKLTInformationListItem>(list, [](YRKLTInformationListItem& i, const fnd::Value& v) {
    i.newsId = text(v, "NewsId");
    i.title = text(v, "Title");
    i.time = text(v, "Time");
  });
}

void YRKLTInterfaceCommonFunc::setLTInformationDetailInfo(const fnd::Value& dict, YRKLTInformationDetail& detail) {
  const fnd::Value v = LTIR::objectOrEmpty(dict);
  // Each field is assigned even when its key is missing, so filling a used entity again leaves no
  // older text behind.
  detail.newsId = text(v, "NewsId");
  detail.title = text(v, "Title");
  detail.time = text(v, "Time");
  detail.source = text(v, "Source");
  detail.nickName = text(v, "NickName");
  detail.content = text(v, "Content");
}

void YRKLTInterfaceCommonFunc::setLTActivateCodeInfo(const fnd::Value& dict, YRKLTSendActivateCodeInfo& info) {
  const fnd::Value v = LTIR::objectOrEmpty(dict);
  info.userId = text(v, "userId");
  info.userName = text(v, "userName");
  // The code is read from "receiveCode", not from a key named like the field; the title, words,
  // image and link keys differ from their fields too.
  info.activateCode = text(v, "receiveCode");
  info.activityTitle = text(v, "title");
  info.activityWords = text(v, "words");
  info.imgUrl = text(v, "img");
  info.linkUrl = text(v, "url");
  info.viewtype = text(v, "viewtype");
}

void YRKLTInterfaceCommonFunc::setLTReactivateCodeInfo(const fnd::Value& dict, YRKLTReceiveActivateCodeInfo& info) {
  const fnd::Value v = LTIR::objectOrEmpty(dict);
  // Both counts stay texts as received; whoever compares them has to convert them first.
  info.receiveMax = text(v, "receiveMax");
  info.receiveCount = text(v, "receiveCount");
  info.linkUrl = text(v, "url");
  info.viewtype = text(v, "viewtype");
}

void YRKLTInterfaceCommonFunc::setLTRequeryFetchTicketInfo(const fnd::Value& dict, YRKLTRequeryFetchTicketInfo& info) {
  const fnd::Value v = LTIR::objectOrEmpty(dict);
  // Going through text lets the number 1 and the text "1" give the same count, while "x" gives 0.
  info.recordCount = fnd::Value(text(v, "recordCount")).intValue();
  // A count below 1 ends the work here, even if the data carries records.
  if (info.recordCount < 1) return;
  const fnd::Value records = JSONFormatFunc::arrayValueForKey("records", v);
  if (records.isArray()) {
    for (const fnd::Value& record : records.items()) {
      // Skipped elements do not lower recordCount: a count of 2 with [{...}, {...}, 3] gives two
      // tickets, and a count that disagrees with the list is kept as sent.
      if (!record.isDictionary()) continue;
      auto ticket = std::make_shared<YRKLTFetchTicketItem>();
      LTIR::fillTicket(*ticket, record);
      // Tickets go behind those already in recordArray, so the caller has to pass an info whose
      // array is empty, as the 210/903 parser does.
      info.recordArray.push_back(std::move(ticket));
    }
  } else if (v["entityId"]) {
    auto ticket = std::make_shared<YRKLTFetchTicketItem>();
    LTIR::fillTicket(*ticket, v);
    info.recordArray.push_back(std::move(ticket));
  }
}

// ---- replies ----

void YRKLTInterface209SubType130::parserFromData(const fnd::Value& data, const fnd::Value&) {
  // A reply that was just created keeps null lists and a total of 0 here, so readers must check
  // the pointers.
  if (!data.isDictionary()) return;
  // The bound makes the cast lossless: a total above 32 bits becomes 0 instead of being cut to its
  // low bits.
  total = static_cast<uint32_t>(LTIR::CF::unsignedNumber(data, "total", UINT32_MAX));
  menuList = LTIR::CF::getLTInformationMenuList(JSONFormatFunc::arrayValueForKey("menus", data));
  dataList = LTIR::CF::getLTInformationList(JSONFormatFunc::arrayValueForKey("list", data));
}

void YRKLTInterface209SubType130::appendOtherObject(const std::shared_ptr<YRKLTInterface209SubType130>& other) {
  // This test comes before the total is taken, so a page with a total of 99 and no entries leaves
  // the old total in place.
  if (!other || !other->dataList || other->dataList->empty()) return;
  total = other->total;
  // The menus are shared with the other reply and replaced, not merged; they become null if that
  // page had none.
  menuList = other->menuList;
  if (!dataList) {
    // The vector is new but its items are the other reply's own objects.
    dataList = std::make_shared<std::vector<std::shared_ptr<YRKLTInformationListItem>>>(*other->dataList);
    return;
  }
  // A copy, so that a list handed out earlier (a table's rows) does not change under its reader.
  auto merged = std::make_shared<std::vector<std::shared_ptr<YRKLTInformationListItem>>>(*dataList);
  // Only pointers are copied, so setting hasRead on an item shows in the old list as well. Entries
  // are not compared: an article on both pages appears twice.
  merged->insert(merged->end(), other->dataList->begin(), other->dataList->end());
  dataList = std::move(merged);
}

// detailInfo is set for whatever data arrives, so after parsing it is non-null, unlike the lists
// of 209/130.
void YRKLTInterface209SubType131::parserFromData(const fnd::Value& data, const fnd::Value&) {
  auto detail = std::make_shared<YRKLTInformationDetail>();
  LTIR::CF::setLTInformationDetailInfo(data, *detail);
  detailInfo = std::move(detail);
}

void YRKLTInterface210SubType901::parserFromData(const fnd::Value& data, const fnd::Value&) {
  auto info = std::make_shared<YRKLTSendActivateCodeInfo>();
  LTIR::CF::setLTActivateCodeInfo(data, *info);
  activateCodeInfo = std::move(info);
}

void YRKLTInterface210SubType902::parserFromData(const fnd::Value& data, const fnd::Value&) {
  auto info = std::make_shared<YRKLTReceiveActivateCodeInfo>();
  LTIR::CF::setLTReactivateCodeInfo(data, *info);
  reactivateCodeInfo = std::move(info);
}

void YRKLTInterface210SubType903::parserFromData(const fnd::Value& data, const fnd::Value&) {
  // A fresh info for each parse keeps tickets of an earlier parse out of recordArray.
  auto info = std::make_shared<YRKLTRequeryFetchTicketInfo>();
  LTIR::CF::setLTRequeryFetchTicketInfo(data, *info);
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
    // Category 0 would give 0 * 1000 + 130 = 130, the name of the class itself, which needs no
    // alias.
    if (category == 0) continue;
    // Category 101 gives type 101 * 1000 + 130 = 101130, category 5 gives 5130.
    const std::string name = YRKLTReplyClasses::className(209, static_cast<uint32_t>(category * 1000 + 130));
    // The check leaves a name that is already taken as it is, also when registration runs again.
    if (!registry.contains(name)) registry.addAlias(name, target);
  }
}

}  // namespace yrk
