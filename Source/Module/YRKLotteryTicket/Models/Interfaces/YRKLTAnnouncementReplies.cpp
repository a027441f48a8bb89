/*
 * Turns the data part of draw announcement replies into entities and registers the reply classes.
 * Each parserFromData hands its data to converters of YRKLTInterfaceCommonFunc and keeps the
 * result in the reply's own members. Result lists go through objects(), so that entries of
 * different classes fit the one announcementList type; draw details go through the fill()
 * overloads, picked by the template's detail type. Data of the wrong shape gives no list, while a
 * digital draw detail is made in either case.
 */
#include "YRKLTAnnouncementReplies.h"

#include "JSONFormatFunc/JSONFormatFunc.h"

namespace yrk {

namespace YRKLTAnnouncementReplies_detail {

// Null stays null, so a reader can still tell an absent list from a present one. The new vector
// holds the same entities under their base class: the pointers are copied, not the objects.
template <class T>
std::shared_ptr<std::vector<std::shared_ptr<fnd::Object>>> objects(const YRKLTInterfaceCommonFunc::List<T>& list) {
  if (!list) return nullptr;
  auto out = std::make_shared<std::vector<std::shared_ptr<fnd::Object>>>(list->begin(), list->end());
  return out;
}

// YRKLTDrawDetailReply calls these by a qualified name, which is looked up where the template is
// defined, so a further overload has to stand above the template.
void fill(YRKLTFC3DAnnouncementDetail& d, const fnd::Value& v) { YRKLTInterfaceCommonFunc::getAnnouncementFC3DDetailInfo(d, v); }
void fill(YRKLTP5AnnouncementDetail& d, const fnd::Value& v) { YRKLTInterfaceCommonFunc::getAnnouncementPL5DetailInfo(d, v); }
void fill(YRKLTSSQiuAnnouncementDetail& d, const fnd::Value& v) { YRKLTInterfaceCommonFunc::getAnnouncementSSQDetailInfo(d, v); }
void fill(YRKLTDLTAnnouncementDetail& d, const fnd::Value& v) { YRKLTInterfaceCommonFunc::getAnnouncementDLTDetailInfo(d, v); }

}  // namespace YRKLTAnnouncementReplies_detail

namespace LTAR = YRKLTAnnouncementReplies_detail;
namespace CF = YRKLTInterfaceCommonFunc;

void YRKLTInterface200SubType121118::parserFromData(const fnd::Value& data, const fnd::Value&) {
  announcementList = LTAR::objects(CF::getSportsAnnouncementListInfo(data));
}

void YRKLTInterface201SubType111118::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  games = CF::getSportsAnnouncementGameList(JSONFormatFunc::arrayValueForKey("games", data));
  matchs = CF::getSportsAnnouncementMatchList(JSONFormatFunc::arrayValueForKey("matchs", data));
}

void YRKLTInterface203SubType101118::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  const fnd::Value list = JSONFormatFunc::arrayValueForKey("list", data);
  // The bound equals the width of the target, so the cast cannot cut a larger number down to a
  // wrong count.
  total = static_cast<uint32_t>(CF::unsignedNumber(data, "total", UINT32_MAX));
  announcementList = LTAR::objects(CF::getFootballAnnouncementGameList(list));
}

void YRKLTInterface204SubType1118::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  const fnd::Value list = JSONFormatFunc::arrayValueForKey("list", data);
  // Repeated from the 203 reply because its parser is not called: that one would convert the
  // entries as football items.
  total = static_cast<uint32_t>(CF::unsignedNumber(data, "total", UINT32_MAX));
  announcementList = LTAR::objects(CF::getNumericLotteryListInfo(list));
}

void YRKLTInterface203SubType101119::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  const fnd::Value number = JSONFormatFunc::numberValueForKey("code", header);
  if (!number.isNumber()) return;
  // Set before the data is looked at: code 2 with an object as data leaves code "2" and retObj
  // without a value.
  code = std::to_string(number.intValue());
  if (code == "1" && data.isDictionary()) {
    auto detail = std::make_shared<YRKLTSportsAnnouncementDetail>();
    CF::getannouncementFootballDetailInfo(*detail, data);
    retObj = fnd::Value(std::static_pointer_cast<fnd::Object>(detail));
  } else if (code == "2" && data.isArray()) {
    if (auto list = CF::getLTFootballPKList(data)) {
      fnd::Value out = fnd::Value::array();
      for (const auto& item : *list) out.append(fnd::Value(std::static_pointer_cast<fnd::Object>(item)));
      retObj = out;
    }
  }
}

template <class Detail>
void YRKLTDrawDetailReply<Detail>::parserFromData(const fnd::Value& data, const fnd::Value&) {
  // Made whatever the data part: an absent one gives the empty detail the page shows as such.
  detailInfo = std::make_shared<Detail>();
  LTAR::fill(*detailInfo, data.isDictionary() ? data : fnd::Value::dictionary());
}

// The template's parserFromData is defined only in this source, so each detail type needs its
// instantiation here for the reply classes to link.
template class YRKLTDrawDetailReply<YRKLTFC3DAnnouncementDetail>;
template class YRKLTDrawDetailReply<YRKLTP5AnnouncementDetail>;
template class YRKLTDrawDetailReply<YRKLTQXCAnnouncementDetail>;
template class YRKLTDrawDetailReply<YRKLTSSQiuAnnouncementDetail>;
template class YRKLTDrawDetailReply<YRKLTDLTAnnouncementDetail>;

void registerAnnouncementReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKLTInterface200SubType121118, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface201SubType111118, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface203SubType101118, YRKLTInterface200SubType121118>();
  r.add<YRKLTInterface204SubType1118, YRKLTInterface203SubType101118>();
  r.add<YRKLTInterface203SubType101119, YRKLTSubInterfaceBase>();
  // The digital details name YRKLTSubInterfaceBase as their parent, since the template between
  // them has no FND_CLASS of its own.
  r.add<YRKLTInterface204SubType1119, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface204SubType6119, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface204SubType7119, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface205SubType2119, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface205SubType4119, YRKLTSubInterfaceBase>();
}

}  // namespace yrk
