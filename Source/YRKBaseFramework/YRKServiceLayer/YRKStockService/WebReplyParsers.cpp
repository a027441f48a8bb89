/*
 * Enters the item models and the reply parsers into a class registry, and writes today's date as
 * text in two ways. After registration a requester needs just a class name to obtain a parser, and
 * the registry can also answer which class derives from which. The two date functions are
 * independent of the registry and differ in the time zone that decides which day it is.
 */
#include "WebReplyParsers.h"

#include "ADDataItem2988.h"
#include "ADDataStockItem2988.h"
#include "ADDataSubItem2988.h"
#include "AdDataItem.h"
#include "AdMarquAdvItem.h"
#include "AdMarquAdvSubItem.h"
#include "AdMarquInfoItem.h"
#include "AdUpPullInfoItem.h"
#include "DetailNewsDataItem.h"
#include "IndividuationDetailNews.h"
#include "JPZXDataItem.h"
#include "KLineFundamentalSideNewData.h"
#include "MRDMinuteMenuParser.h"
#include "MRDNewStockListParser.h"
#include "MRDPlateLinkIntroduceParser.h"
#include "MRDTradeAcitvtyParse.h"
#include "MRDTradeJZYAcitvtyParse.h"
#include "MRDWeDodEdarCreatRoomResult.h"
#include "MRDWeDodEdarSearchResult.h"
#include "MRDWeDodEdarStopRoomResult.h"
#include "MRDWebDataSideDetailParse.h"
#include "MRDWebDifferentNewsResult.h"
#include "MRDWebIndividuationNewsResult.h"
#include "MRDWebJPZXResult.h"
#include "MRDWebLHDataSideDetailParse.h"
#include "MRDWebLatestNewsResult.h"
#include "MRDWebMainHomeResult.h"
#include "MRDWebNewStockDetaileResult.h"
#include "MRDWebNewStockResult.h"
#include "MRDWebNewsCollectionList.h"
#include "MRDWebNewsContentResult.h"
#include "MRDWebNewsMenuResult.h"
#include "MRDWebSelfStkNewsResult.h"
#include "MRDWebStockDataSideParse.h"
#include "MRDWebStockFundamentalSideParse.h"
#include "MRDWebStockNewsParse.h"
#include "MRDWebTodayNewsResult.h"
#include "MRDWebTopicResult.h"
#include "MRDWebYDGCNewsResult.h"
#include "MRDWebYDZTParse.h"
#include "MRDWebZXTouGuResult.h"
#include "MRDWebZXTouGuUserResult.h"
#include "MainNewsDataItem.h"
#include "MinuteMenuItem.h"
#include "NewStockData.h"
#include "NewStockItem.h"
#include "NewsCollectionItem.h"
#include "NewsContentDataItem.h"
#include "NewsMenuEntity.h"
#include "SelfStkMessageDataItem.h"
#include "StockNewsData.h"
#include "WMDAdvertiseInfo.h"
#include "WMDAdvertiseInfo2988.h"
#include "WMDAdvertiseInfoMarqu.h"
#include "WMDAdvertiseInfoUpPull.h"
#include "WMDAdvertiseInfoWbSock.h"
#include "WMDExpectedListInfo.h"
#include "WMDExpectedListItem.h"
#include "WMDRedPointInfo2988.h"
#include "WMDSuqareApp.h"
#include "YDGCDetailNewsData.h"
#include "YDZTData.h"
#include "YRKAdvertiseItem.h"
#include "YRKSquareApp.h"
#include "YRKWebMarketResponseDataBase.h"

#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"

namespace yrk {

// The optional second argument of add names the base class, and it has to match the C++
// declaration for subclass questions to be answered correctly. A new parser or model needs its own
// line here before requesters or archives relying on this function can create it by name.
void registerWebReplyParserClasses(fnd::ClassRegistry& r) {
  // Item models first (keyed archives re-create them by name), bases before their subclasses.
  r.add<ADDataItem2988>();
  r.add<ADDataSubItem2988>();
  r.add<ADDataStockItem2988>();
  r.add<AdMarquAdvItem>();
  r.add<AdMarquAdvSubItem>();
  r.add<AdMarquInfoItem>();
  r.add<AdUpPullInfoItem>();
  r.add<YRKAdvertiseItem>();
  r.add<AdDataItem>();
  r.add<YRKSquareApp>();
  r.add<DetailNewsDataItem>();
  r.add<IndividuationDetailNews, DetailNewsDataItem>();
  r.add<YDGCDetailNewsData, DetailNewsDataItem>();
  r.add<MainNewsDataItem>();
  // Lets a JPZXDataItem be recognised as a MainNewsDataItem; the tests ask the registry for this
  // relation.
  r.add<JPZXDataItem, MainNewsDataItem>();
  r.add<NewsContentDataItem>();
  r.add<NewsCollectionItem>();
  r.add<NewsMenuEntity>();
  r.add<NewStockData>();
  r.add<SelfStkMessageDataItem>();
  r.add<StockNewsData>();
  r.add<YDZTData>();
  r.add<KLineFundamentalSideNewData>();
  r.add<NewStockItem>();
  r.add<MinuteMenuItem>();
  r.add<WMDExpectedListItem>();

  // Parsers, created by requesters from the class name of their request.
  r.add<YRKWebMarketResponseDataBase>();
  r.add<WMDAdvertiseInfo2988, YRKWebMarketResponseDataBase>();
  // Named under its direct base, not under the common one: the chain runs from here over
  // WMDAdvertiseInfo2988 to YRKWebMarketResponseDataBase.
  r.add<WMDRedPointInfo2988, WMDAdvertiseInfo2988>();
  // Derives straight from fnd::Object, so no base is given. It reads slot pushes through
  // wbSockParseFromData and cannot be used as a YRKWebMarketResponseDataBase.
  r.add<WMDAdvertiseInfoWbSock>();
  r.add<WMDAdvertiseInfoMarqu, YRKWebMarketResponseDataBase>();
  r.add<WMDAdvertiseInfoUpPull, YRKWebMarketResponseDataBase>();
  r.add<WMDAdvertiseInfo, YRKWebMarketResponseDataBase>();
  r.add<WMDSuqareApp, YRKWebMarketResponseDataBase>();
  r.add<MRDWebJPZXResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWebIndividuationNewsResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWebTopicResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWebNewsCollectionList, YRKWebMarketResponseDataBase>();
  r.add<MRDWebNewsContentResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWebTodayNewsResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWebLatestNewsResult, YRKWebMarketResponseDataBase>();
  // Reaches the common base through MRDWebLatestNewsResult, so that line has to stay ahead of this
  // one.
  r.add<MRDWebDifferentNewsResult, MRDWebLatestNewsResult>();
  r.add<MRDWebMainHomeResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWebYDGCNewsResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWebSelfStkNewsResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWebNewStockResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWebNewStockDetaileResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWebNewsMenuResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWebZXTouGuResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWebZXTouGuUserResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWebStockNewsParse, YRKWebMarketResponseDataBase>();
  r.add<MRDWebStockFundamentalSideParse, YRKWebMarketResponseDataBase>();
  r.add<MRDWebStockDataSideParse, YRKWebMarketResponseDataBase>();
  r.add<MRDWebDataSideDetailParse, YRKWebMarketResponseDataBase>();
  r.add<MRDWebLHDataSideDetailParse, YRKWebMarketResponseDataBase>();
  r.add<MRDWebYDZTParse, YRKWebMarketResponseDataBase>();
  r.add<MRDMinuteMenuParser, YRKWebMarketResponseDataBase>();
  r.add<MRDPlateLinkIntroduceParser, YRKWebMarketResponseDataBase>();
  r.add<MRDNewStockListParser, YRKWebMarketResponseDataBase>();
  r.add<WMDExpectedListInfo, YRKWebMarketResponseDataBase>();
  // The three live-room parsers share the common base but read their reply through
  // parseFromString. The tests expect std::logic_error when the HTTP form parseFromData is called
  // on them.
  r.add<MRDWeDodEdarSearchResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWeDodEdarCreatRoomResult, YRKWebMarketResponseDataBase>();
  r.add<MRDWeDodEdarStopRoomResult, YRKWebMarketResponseDataBase>();
  r.add<MRDTradeAcitvtyParse, YRKWebMarketResponseDataBase>();
  r.add<MRDTradeJZYAcitvtyParse, YRKWebMarketResponseDataBase>();
}

namespace WebReplyParsers {

// The device zone decides the day: at 02:00 UTC on 2016-06-25 a device in UTC+8 gets "2016-06-25",
// one in UTC-5 still gets "2016-06-24". The POSIX locale keeps the user's language and region
// settings out of the text.
std::string todayText() {
  return fnd::DateFormatter::format(fnd::Date::now(), "yyyy-MM-dd", fnd::Locale::posix(), fnd::TimeZone::local());
}

// Gives the same day on every device at the same instant. For example, 17:00 UTC on 2016-06-24
// plus 28800 seconds is 01:00 UTC on 2016-06-25, which is written as "2016-06-25".
std::string todayString() {
  constexpr double kChinaOffset = 8 * 3600;
  // The shifted date is no true instant and serves this text alone. It must be written in UTC, as
  // a local zone would add a second offset: 10:00 UTC shifted to 18:00 and then written in UTC+8
  // would already fall on the next day.
  return fnd::DateFormatter::format(fnd::Date::now() + kChinaOffset, "yyyy-MM-dd", fnd::Locale::posix(),
                                    fnd::TimeZone::utc());
}

}  // namespace WebReplyParsers

}  // namespace yrk
