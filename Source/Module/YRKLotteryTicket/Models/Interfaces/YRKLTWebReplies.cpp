/*
 * Reads downloaded lottery pages into typed reply objects and starts the downloads that fetch
 * them. A list reply passes its bytes to a base class reader, which calls parseLotteryDetialInfo
 * back to make each entry; typed() then narrows the entries to the reply's own list type, and the
 * response is marked done last. The home configuration goes another way: its header is checked
 * first and a refused one leaves the response unmarked. Requests pass the host check before a
 * descriptor exists, and the descriptor names the reply class, which registerWebReplyClasses makes
 * known.
 */
#include "YRKLTWebReplies.h"

#include "CMLogMessage.h"
#include "DLDataRequestModule+JsonDownload.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"
#include "YRKLTWebDataInterface.h"

namespace yrk {

namespace YRKLTWebReplies_detail {

namespace CF = YRKLTInterfaceCommonFunc;

// The entries as T (every entry of a list reply is of its class's own entry kind).
template <class T>
YRKLTWebList<T> typed(const YRKLTWebResponseDataDefine::EntriesPtr& entries) {
  if (!entries) return nullptr;
  auto out = std::make_shared<std::vector<std::shared_ptr<T>>>();
  // The cast tests the real class of the entry. One that is not a T is left out silently, so an
  // override that makes the wrong kind shows up as a missing list, not as an error.
  for (const auto& entry : *entries)
    if (auto t = std::dynamic_pointer_cast<T>(entry)) out->push_back(std::move(t));
  // An empty result becomes null, so a caller that finds a list can take its front() without a
  // further check.
  return out->empty() ? nullptr : out;
}

// Makes an entry of class T and has `fill` write the dictionary into it, called with the entry
// first and the dictionary second. The result goes back as a plain object because the reader
// handles all entry kinds alike; typed() recovers the class.
template <class T, class Fill>
std::shared_ptr<fnd::Object> filled(const fnd::Value& dict, Fill fill) {
  auto entity = std::make_shared<T>();
  fill(*entity, dict);
  return entity;
}

}  // namespace YRKLTWebReplies_detail

namespace LTWR = YRKLTWebReplies_detail;

// ---- home configuration ----

std::shared_ptr<YRKLTHomeConfigItem> YRKLTHomeConfigInfo::getHomeConfigItemInfo(const fnd::Value& d) {
  // An item is made whatever `d` holds, so the result is never null and the readers below can pass
  // on an absent object without a check.
  auto item = std::make_shared<YRKLTHomeConfigItem>();
  item->awayTeam = LTWR::CF::text(d, "Away");
  item->awayTeamIco = LTWR::CF::text(d, "AwayIco");
  item->globalSurplus = LTWR::CF::text(d, "GlobalSurplus");
  item->homeTeam = LTWR::CF::text(d, "Home");
  item->homeTeamIco = LTWR::CF::text(d, "HomeIco");
  item->href = LTWR::CF::text(d, "Href");
  item->src = LTWR::CF::text(d, "Src");
  item->title = LTWR::CF::text(d, "Title");
  // The limit is applied before the cast. A Type of 65537 therefore reads as 0, where the cast
  // alone would cut it to 1 and make it look like a real type.
  item->type = static_cast<uint16_t>(LTWR::CF::unsignedNumber(d, "Type", UINT16_MAX));
  item->winedCount = static_cast<uint32_t>(LTWR::CF::unsignedNumber(d, "WinedCount", UINT32_MAX));
  item->isTonight = LTWR::CF::realNumber(d, "IsTonight") != 0;
  item->startTime = LTWR::CF::text(d, "StartTime");
  return item;
}

bool YRKLTHomeConfigInfo::acceptHeader(const fnd::Value& root) {
  const fnd::Value header = objectFor(root, "header");
  if (!header.isDictionary()) return false;
  // Stored before the error is looked at, so a refused reply still tells its vs. Without a header
  // object the earlier vs stays.
  setVs(textFor(header, "vs"));
  // Read as a number (absent or no number: 0), the whole of it.
  return doubleNumberFor(header, "error") == 0;
}

void YRKLTHomeConfigInfo::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  const fnd::Value root = boundedJson(data);
  // Returning here skips markDone, so a missing "responseFlag" is how the requester sees that
  // nothing was taken. The list replies differ: they mark even a page that gave no entries.
  if (!root.isDictionary() || !acceptHeader(root)) return;
  const fnd::Value body = objectFor(root, "data");
  adInfoData = getHomeConfigItemInfo(objectFor(body, "guanggao"));
  kuai3Info = getHomeConfigItemInfo(objectFor(body, "kuai3"));
  shuangSeQiuInfo = getHomeConfigItemInfo(objectFor(body, "sseqiu"));
  zuCaiInfo = getHomeConfigItemInfo(objectFor(body, "zucai"));
  tuiguangInfo = objectFor(body, "tuiguang");
  // Marked last, when all the fields are in place.
  markDone(rspData);
}

// Takes a document that is already parsed and has no response dictionary, so nothing is marked.
// The advertisements are emptied before reading, while a game item is only overwritten: without a
// matching game in the new document it keeps its earlier value.
void YRKLTHomeConfigInfo::parseFromData(const fnd::Value& root) {
  if (!root.isDictionary() || !acceptHeader(root)) return;
  const fnd::Value body = objectFor(root, "data");
  adInfoDataArray.clear();
  // Held in a named value for the length of the loop; a temporary in the range expression could be
  // destroyed before the first pass while its items are still being walked.
  const fnd::Value ads = listFor(body, "guanggao");
  for (const fnd::Value& element : ads.items())
    if (element.isDictionary()) adInfoDataArray.push_back(getHomeConfigItemInfo(element));
  const fnd::Value games = listFor(body, "games");
  for (const fnd::Value& element : games.items()) {
    if (!element.isDictionary()) continue;
    // Going through text first makes 121 and "121" choose the same slot.
    const int64_t type = integerOf(fnd::Value(textFor(element, "Type")));
    // Points at the member to replace, so that choosing and filling stay apart; null means the
    // game has no place here. 2 and 4 share one slot, so with both in the list the later one
    // remains.
    std::shared_ptr<YRKLTHomeConfigItem>* slot = nullptr;
    if (type == 2 || type == 4) slot = &shuangSeQiuInfo;
    else if (type == 121) slot = &zuCaiInfo;
    else if (type == 205) slot = &kuai3Info;
    if (slot) *slot = getHomeConfigItemInfo(element);
  }
}

// ---- announcement lists ----

void YRKLTAnnouncementHomePageInfo::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  // The list is set before the mark, and a null list is marked too: a done response doesn't
  // promise entries.
  ltAnnouncementData = LTWR::typed<YRKLTAnnouncementItem>(parseLotteryListData(data));
  markDone(rspData);
}

std::shared_ptr<fnd::Object> YRKLTAnnouncementHomePageInfo::parseLotteryDetialInfo(const fnd::Value& dict) {
  return LTWR::filled<YRKLTAnnouncementItem>(dict, LTWR::CF::getAnnouncementNormalInfo);
}

void YRKLTAnnouncementListInfo::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  // This reader also takes vs and the next page's address from the header of the first element,
  // which is what paging through a list relies on.
  ltAnnouncementList = LTWR::typed<YRKLTAnnouncementItem>(parseLotteryListDataWithHeader(data));
  markDone(rspData);
}

std::shared_ptr<fnd::Object> YRKLTAnnouncementListInfo::parseLotteryDetialInfo(const fnd::Value& dict) {
  return LTWR::filled<YRKLTAnnouncementItem>(dict, LTWR::CF::getAnnouncementNormalInfo);
}

// ---- detail lists ----

void YRKLTSSQAnnouncementDetailInfo::parseFromData(const fnd::Bytes& data, const fnd::Value& rspData) {
  // Shared by the detail classes: they inherit this reader and override only
  // parseLotteryDetialInfo. Since their entries differ, the list holds the common base, and a
  // caller casts an entry to the kind it expects.
  announcementDetailList = LTWR::typed<YRKLTAnnouncementBaseInfo>(parseLotteryListData(data));
  markDone(rspData);
}

std::shared_ptr<fnd::Object> YRKLTSSQAnnouncementDetailInfo::parseLotteryDetialInfo(const fnd::Value& dict) {
  return LTWR::filled<YRKLTSSQiuAnnouncementDetail>(dict, LTWR::CF::getAnnouncementSSQDetailInfo);
}
std::shared_ptr<fnd::Object> YRKLTQXCAnnouncementDetailInfo::parseLotteryDetialInfo(const fnd::Value& dict) {
  return LTWR::filled<YRKLTSSQiuAnnouncementDetail>(dict, LTWR::CF::getAnnouncementSSQDetailInfo);
}
std::shared_ptr<fnd::Object> YRKLTDLTAnnouncementDetailInfo::parseLotteryDetialInfo(const fnd::Value& dict) {
  return LTWR::filled<YRKLTDLTAnnouncementDetail>(dict, LTWR::CF::getAnnouncementDLTDetailInfo);
}
std::shared_ptr<fnd::Object> YRKLTFC3DAnnouncementDetailInfo::parseLotteryDetialInfo(const fnd::Value& dict) {
  return LTWR::filled<YRKLTFC3DAnnouncementDetail>(dict, LTWR::CF::getAnnouncementFC3DDetailInfo);
}
std::shared_ptr<fnd::Object> YRKLTPL3AnnouncementDetailInfo::parseLotteryDetialInfo(const fnd::Value& dict) {
  // Fills the same entry kind as its parent class, so readers of either can treat the entries
  // alike.
  return LTWR::filled<YRKLTFC3DAnnouncementDetail>(dict, LTWR::CF::getAnnouncementFC3DDetailInfo);
}
std::shared_ptr<fnd::Object> YRKLTPL5AnnouncementDetailInfo::parseLotteryDetialInfo(const fnd::Value& dict) {
  return LTWR::filled<YRKLTP5AnnouncementDetail>(dict, LTWR::CF::getAnnouncementPL5DetailInfo);
}
std::shared_ptr<fnd::Object> YRKLTFootballAnnouncementDetailInfo::parseLotteryDetialInfo(const fnd::Value& dict) {
  return LTWR::filled<YRKLTSportsAnnouncementDetail>(dict, LTWR::CF::getannouncementFootballDetailInfo);
}

// The second type names the parent and has to follow the inheritance in the header, as with PL3
// under FC3D. Parents from this file are added ahead of their children. A new reply class needs
// its line here before it can be created by name.
void registerWebReplyClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKLTWebResponseDataDefine, YRKWebMarketSubInterfaceResponseData>();
  registry.add<YRKLTHomeConfigItem>();
  registry.add<YRKLTHomeConfigInfo, YRKLTWebResponseDataDefine>();
  registry.add<YRKLTAnnouncementHomePageInfo, YRKLTWebResponseDataDefine>();
  registry.add<YRKLTAnnouncementListInfo, YRKLTWebResponseDataDefine>();
  registry.add<YRKLTSSQAnnouncementDetailInfo, YRKLTWebResponseDataDefine>();
  registry.add<YRKLTQXCAnnouncementDetailInfo, YRKLTSSQAnnouncementDetailInfo>();
  registry.add<YRKLTDLTAnnouncementDetailInfo, YRKLTSSQAnnouncementDetailInfo>();
  registry.add<YRKLTFC3DAnnouncementDetailInfo, YRKLTSSQAnnouncementDetailInfo>();
  registry.add<YRKLTPL3AnnouncementDetailInfo, YRKLTFC3DAnnouncementDetailInfo>();
  registry.add<YRKLTPL5AnnouncementDetailInfo, YRKLTSSQAnnouncementDetailInfo>();
  registry.add<YRKLTFootballAnnouncementDetailInfo, YRKLTSSQAnnouncementDetailInfo>();
}

// ---- requests ----

bool YRKLTWebReplies::isOnConfiguredHost(const std::string& url) {
  // An empty configured origin matches nothing. Without that test, an unset server and an address
  // with no origin would compare as equal.
  const std::string host = YRKAccountLinks::originOf(YRKConfiguredServer("NewsWebServer"));
  return !host.empty() && YRKAccountLinks::originOf(url) == host;
}

std::optional<fnd::Value> YRKLTWebReplies::descriptorFor(const std::string& url, const std::string& rspClass) {
  // The check sits here and not only in download(), so that a caller who wants just the descriptor
  // is held to the same host.
  if (!isOnConfiguredHost(url)) return std::nullopt;
  return YRKLTWebDataInterface::makeRequestNormalDataRequestMethodPostDictRspClass(url, 0, fnd::Value(), rspClass);
}

bool YRKLTWebReplies::download(const std::shared_ptr<fnd::Object>& requester, const std::string& url,
                               const std::string& rspClass) {
  // The name of the reply class travels in the descriptor; the requester gets an object of that
  // class with the answer.
  auto descriptor = descriptorFor(url, rspClass);
  if (!descriptor) {
    CMLOG(CMLogLevelWarn, "lottery web reply: not fetching an address off the configured host");
    return false;
  }
  // True means that the request was handed over, not that it succeeded; the outcome arrives later
  // as a message to the requester.
  DLDataRequestModule_JsonDownload::downloadJsonDataDataSourceReqData(requester, kDataSource, *descriptor);
  return true;
}

}  // namespace yrk
