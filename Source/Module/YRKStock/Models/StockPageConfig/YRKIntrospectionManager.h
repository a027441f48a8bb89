#pragma once
// YRKIntrospectionManager: makes the stock page configuration (YRKIntrospectionModel) of one
// security from its code, security type and market type (the market number of the code's prefix).
//
// The market selects the group; within Shanghai and Shenzhen the security type (and for indexes
// the code), within Hong Kong the security type, select the row:
//   SH000001 / SZ399001   tabs 分时 K线 资讯 股吧 更多, main index chart, Level-2 area 4
//   SZ399006              tabs 分时 K线 资讯 股吧 龙虎榜, index chart
//   other index (type 0)  tabs 分时 K线 股吧
//   stock (1, 4, 16)      tabs 分时 K线 资讯 F10 股吧 更多, Level-1 right panel, ex-rights
//   fund-like (2, 10, 11, 27-29)  tabs 分时 K线 F10 公告, info type 0 for type 10 else 9
//   any other type        tabs 分时 K线, info type 8
//   Hong Kong stock       tabs 分时 K线 F10; Level-2 panel with the Hong Kong Level-2 right,
//                         else the plain Hong Kong panel with automatic correction off
//   ... one row for each other market; a market outside 1 to 18 is futures unless its type is 5
//   (option). Every field not named by the row keeps the model's default (off, 0).
//
// The user's Level-2 and Hong Kong Level-2 rights come from the rights provider (the account
// feature installs it; without one, neither right is held), or are passed in.
//
// Stateless; any thread (the provider must be safe to call from the caller's thread).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "YRKIntrospectionModel.h"

namespace yrk {

struct YRKUserPowers {
  bool level2 = false;    // Level-2 quotes
  bool hkLevel2 = false;  // Hong Kong Level-2 quotes
};

class YRKIntrospectionManager {
 public:
  // Tab numbers of the stock page's segment row.
  enum Tab : int32_t {
    kTabMinute = 1,
    kTabKLine = 2,
    kTabF10 = 3,
    kTabStockBar = 4,
    kTabNews = 5,
    kTabNotice = 6,
    kTabCapital = 7,
    kTabDragonTiger = 8,
    kTabMore = 9,
  };

  static std::shared_ptr<YRKIntrospectionModel> introspectionWithCode(const std::string& code, int32_t stockType,
                                                                      int32_t marketType);
  static std::shared_ptr<YRKIntrospectionModel> introspectionWithCode(const std::string& code, int32_t stockType,
                                                                      int32_t marketType, const YRKUserPowers& powers);

  // The title of a tab ("分时" ... "更多"; empty for another number).
  static std::string segmentTitle(int32_t tab);

  // The logged-in user's rights (DLUserManagement's isLevel2Power and isHKLevel2Power).
  static YRKUserPowers userPowers();
};

}  // namespace yrk
