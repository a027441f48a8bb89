// Fuzz target for the web reply parsers. The first input byte picks the parser (modulo their
// number), the rest is the reply: a body for the HTTP parsers, text for the marquee, slot push
// and live-room parsers, and parsed JSON for the parsers handed a value by their page.
// Besides memory safety it checks that a parser only ever stores the done mark 1.
//
// Seeds: testdata/fuzz/WebReplyParsers (a selector byte followed by a fixture reply).

#include "MRDWebIndividuationNewsResult.h"
#include "MRDWebNewsMenuResult.h"
#include "MRDWeDodEdarCreatRoomResult.h"
#include "MRDWeDodEdarSearchResult.h"
#include "MRDWeDodEdarStopRoomResult.h"
#include "WMDAdvertiseInfoMarqu.h"
#include "WMDAdvertiseInfoWbSock.h"
#include "WebReplyParsers.h"
#include "YRKWebMarketResponseDataBase.h"

#include "Foundation/ClassRegistry.h"
#include "Foundation/Json.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const char* const kHttpParsers[] = {
    "WMDAdvertiseInfo2988", "WMDRedPointInfo2988", "WMDAdvertiseInfoUpPull", "WMDAdvertiseInfo", "WMDSuqareApp",
    "MRDWebJPZXResult", "MRDWebTopicResult", "MRDWebNewsCollectionList", "MRDWebNewsContentResult",
    "MRDWebTodayNewsResult", "MRDWebLatestNewsResult", "MRDWebDifferentNewsResult", "MRDWebMainHomeResult",
    "MRDWebYDGCNewsResult", "MRDWebSelfStkNewsResult", "MRDWebNewStockResult", "MRDWebNewStockDetaileResult",
    "MRDWebNewsMenuResult", "MRDWebZXTouGuResult", "MRDWebZXTouGuUserResult", "MRDWebStockNewsParse",
    "MRDWebStockFundamentalSideParse", "MRDWebStockDataSideParse", "MRDWebDataSideDetailParse",
    "MRDWebLHDataSideDetailParse", "MRDWebYDZTParse", "MRDMinuteMenuParser", "MRDPlateLinkIntroduceParser",
    "MRDNewStockListParser", "WMDExpectedListInfo", "MRDTradeAcitvtyParse", "MRDTradeJZYAcitvtyParse",
};
constexpr size_t kHttpCount = sizeof(kHttpParsers) / sizeof(kHttpParsers[0]);
constexpr size_t kOtherCount = 8;

void check(bool ok) {
  if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool registered = [] {
    yrk::registerWebReplyParserClasses();
    return true;
  }();
  (void)registered;
  if (size == 0) return 0;
  const size_t pick = data[0] % (kHttpCount + kOtherCount);
  const fnd::Bytes reply(data + 1, data + size);
  const std::string text(reply.begin(), reply.end());

  if (pick < kHttpCount) {
    auto parser = fnd::ClassRegistry::shared().createAs<yrk::YRKWebMarketResponseDataBase>(kHttpParsers[pick]);
    check(parser != nullptr);
    fnd::Value rsp = fnd::Value::dictionary();
    parser->parseFromData(reply, rsp);
    const fnd::Value flag = rsp["responseFlag"];
    check(flag.isAbsent() || flag == fnd::Value(1));
    return 0;
  }
  switch (pick - kHttpCount) {
    case 0: {
      yrk::WMDAdvertiseInfoMarqu marquee;
      marquee.parseFromData(text);
      marquee.parseFromData(text);  // a second reply updates the first
      check(marquee.infos()->tradings().count() <= yrk::WMDAdvertiseInfoMarqu::kMaxTradings);
      break;
    }
    case 1: {
      yrk::WMDAdvertiseInfoWbSock push;
      std::shared_ptr<yrk::DLError> error;
      push.wbSockParseFromData("S1", 7, text, &error);
      check(push.adItem() != nullptr);
      break;
    }
    case 2: yrk::MRDWeDodEdarSearchResult().parseFromString(text); break;
    case 3: yrk::MRDWeDodEdarCreatRoomResult().parseFromString(text); break;
    case 4: yrk::MRDWeDodEdarStopRoomResult().parseFromString(text); break;
    case 5: yrk::MRDWebIndividuationNewsResult().parseFromWSData(fnd::json::parse(text)); break;
    case 6: yrk::MRDWebNewsMenuResult().parseFromData(fnd::json::parse(text)); break;
    default: yrk::MRDWebNewsMenuResult().parseFromFirstData(fnd::json::parse(text)); break;
  }
  return 0;
}
