// The stock page configuration of each security kind: tabs, price information layout, chart
// areas and right panel, and what the user's Level-2 rights change.

#include "YRKIntrospectionManager.h"

#include <gtest/gtest.h>

#include "DLUserManagementTestSupport.h"

#include <string>
#include <vector>

#include "YRKStockModel.h"

namespace yrk {
namespace YRKIntrospectionManager_test {

using Tabs = std::vector<int32_t>;

struct Kind {
  const char* what;
  std::string code;
  int32_t stockType;
  Tabs tabs;
  int32_t infoType;
  double axis;
  int32_t minuteType, volumeType, minuteLevel2Type, rightType;
  std::string right;
  int32_t klineTecType, klineLevel2Type;
  bool mainIndex, riseFall, capital, exRight, disableAutoRefresh;
};

// clang-format off
const Kind kKinds[] = {
  // what              code          type tabs                  info axis mT vT m2 rT right                              kT kL2 main  rise   cap    exR    noAuto
  {"A share",         "SH600000",    1, {1, 2, 5, 3, 4, 9},      0, 30, 0, 1, 3, 1, "CMMinuteRightStockLevel1View",   0, 1, false, false, false, true,  false},
  {"SZ A share",      "SZ000001",   16, {1, 2, 5, 3, 4, 9},      0, 30, 0, 1, 3, 1, "CMMinuteRightStockLevel1View",   0, 1, false, false, false, true,  false},
  {"main index",      "SH000001",    0, {1, 2, 5, 4, 9},         4, 50, 2, 0, 4, 0, "CMMinuteRightIndexView",         0, 1, true,  true,  true,  false, false},
  {"SZ main index",   "SZ399001",    0, {1, 2, 5, 4, 9},         4, 50, 2, 0, 4, 0, "CMMinuteRightIndexView",         0, 1, true,  true,  true,  false, false},
  {"growth index",    "SZ399006",    0, {1, 2, 5, 4, 8},         4, 50, 1, 0, 0, 0, "CMMinuteRightIndexView",         1, 2, false, true,  false, false, false},
  {"other index",     "SH000300",    0, {1, 2, 4},               4, 50, 1, 0, 0, 0, "CMMinuteRightIndexView",         1, 2, false, true,  false, false, false},
  {"SZ code in SH",   "SH399001",    0, {1, 2, 4},               4, 50, 1, 0, 0, 0, "CMMinuteRightIndexView",         1, 2, false, true,  false, false, false},
  {"fund",            "SH510050",    2, {1, 2, 3, 6},            9, 30, 0, 1, 3, 1, "CMMinuteRightStockLevel1View",   0, 1, false, false, false, false, false},
  {"fund type 10",    "SH501000",   10, {1, 2, 3, 6},            0, 30, 0, 1, 3, 1, "CMMinuteRightStockLevel1View",   0, 1, false, false, false, false, false},
  {"bond",            "SH010107",    3, {1, 2},                  8, 30, 0, 0, 0, 1, "CMMinuteRightStockView",         0, 0, false, false, false, false, false},
  {"type above 29",   "SZ100303",   30, {1, 2},                  8, 30, 0, 0, 0, 1, "CMMinuteRightStockView",         0, 0, false, false, false, false, false},
  {"negative type",   "SZ100303",   -3, {1, 2},                  8, 30, 0, 0, 0, 1, "CMMinuteRightStockView",         0, 0, false, false, false, false, false},
  {"Hong Kong",       "HK00700",     1, {1, 2, 3},               1, 30, 0, 0, 0, 3, "CMMinuteRightStockHKView",       0, 0, false, false, false, false, true},
  {"Hong Kong index", "HKHSI",       0, {1, 2},                  1, 50, 0, 0, 0, 3, "CMMinuteRightIndexHKView",       0, 0, false, false, false, false, true},
  {"world index",     "IXDJI",       0, {1, 2},                  5, 50, 0, 0, 0, 3, "CMMinuteRightIndexAbroadView",   0, 0, false, false, false, false, false},
  {"foreign exchange","FEUSDCNY",    0, {1, 2},                  3, 30, 0, 0, 0, 3, "CMMinuteRightFEView",            0, 0, false, false, false, false, false},
  {"open fund",       "OF000001",    2, {1, 2},                  3, 30, 0, 0, 0, 3, "CMMinuteRightFEView",            0, 0, false, false, false, false, false},
  {"plate",           "BI880001",    0, {1, 2, 7, 5},            6, 50, 1, 0, 0, 0, "CMMinuteRightIndexView",         1, 2, false, true,  false, false, false},
  {"futures",         "SFIF2406",   10, {1, 2, 3},               2, 50, 0, 0, 0, 3, "CMFuturesRightView",             0, 0, false, false, false, false, false},
  {"commodity",       "DCM2409",     7, {1, 2, 3},               2, 50, 0, 0, 0, 3, "CMFuturesRightView",             0, 0, false, false, false, false, false},
  {"option",          "SO10007000",  5, {1, 2, 3},               7, 30, 0, 0, 0, 1, "CMMinuteRightStockView",         0, 0, false, false, false, false, false},
  {"ZH",              "ZH000001",    1, {1, 2},                  1, 30, 0, 0, 0, 1, "CMMinuteRightStockView",         0, 0, false, false, false, false, false},
  {"HH",              "HH600000",    1, {1, 2, 3},               1, 30, 0, 0, 0, 2, "CMMinuteRightStockHKView",       0, 0, false, false, false, false, false},
  {"US",              "NSAAPL",      1, {1, 2},                  1, 30, 0, 0, 0, 2, "CMMinuteRightStockAbroadView",   0, 0, false, false, false, false, false},
  {"NY",              "NYIBM",       1, {1, 2},                  1, 30, 0, 0, 0, 2, "CMMinuteRightStockAbroadView",   0, 0, false, false, false, false, false},
  {"unknown prefix",  "XX123456",    1, {1, 2, 3},               2, 50, 0, 0, 0, 3, "CMFuturesRightView",             0, 0, false, false, false, false, false},
  {"unknown option",  "XX123456",    5, {1, 2},                 10, 30, 0, 0, 0, 1, "CMMinuteRightOptionView",        0, 0, false, false, false, false, false},
};
// clang-format on

TEST(YRKIntrospectionManagerTest, EachSecurityKindGetsItsPage) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.what);
    auto m = YRKIntrospectionManager::introspectionWithCode(k.code, k.stockType,
                                                           YRKStockModel::marketTypeForPrefix(k.code.substr(0, 2)),
                                                           YRKUserPowers{});
    ASSERT_TRUE(m);
    EXPECT_EQ(m->segmentTypes(), k.tabs);
    std::vector<std::string> titles;
    for (int32_t tab : k.tabs) titles.push_back(YRKIntrospectionManager::segmentTitle(tab));
    EXPECT_EQ(m->segmentTitles(), titles);
    EXPECT_EQ(m->infoType(), k.infoType);
    EXPECT_EQ(m->klineAxisWidth(), k.axis);
    EXPECT_EQ(m->minuteType(), k.minuteType);
    EXPECT_EQ(m->volumeType(), k.volumeType);
    EXPECT_EQ(m->minuteLevel2Type(), k.minuteLevel2Type);
    EXPECT_EQ(m->rightType(), k.rightType);
    EXPECT_EQ(m->rightInfoClazz(), k.right);
    EXPECT_EQ(m->klineTecType(), k.klineTecType);
    EXPECT_EQ(m->klineLevel2Type(), k.klineLevel2Type);
    EXPECT_EQ(m->isMainIndex(), k.mainIndex);
    EXPECT_EQ(m->showRiseFall(), k.riseFall);
    EXPECT_EQ(m->showCapital(), k.capital);
    EXPECT_EQ(m->showExRight(), k.exRight);
    EXPECT_EQ(m->disableAutoRefresh(), k.disableAutoRefresh);
    EXPECT_FALSE(m->enableSuperPower());
  }
  // No prefix maps to market 16 (options) yet; its row is reached by number.
  auto option = YRKIntrospectionManager::introspectionWithCode("XX10007000", 1, 16, {});
  EXPECT_EQ(option->infoType(), 10);
  EXPECT_EQ(option->rightInfoClazz(), "CMMinuteRightOptionView");
  EXPECT_EQ(option->segmentTypes(), (Tabs{1, 2}));
}

TEST(YRKIntrospectionManagerTest, TitlesAndTheMoreTab) {
  EXPECT_EQ(YRKIntrospectionManager::introspectionWithCode("SH000001", 0, 1, {})->segmentTitles(),
            (std::vector<std::string>{"分时", "K线", "资讯", "股吧", "更多"}));
  EXPECT_EQ(YRKIntrospectionManager::introspectionWithCode("SZ399006", 0, 2, {})->segmentTitles().back(), "龙虎榜");
  EXPECT_EQ(YRKIntrospectionManager::introspectionWithCode("BI880001", 0, 8, {})->segmentTitles()[2], "资金流");
  EXPECT_EQ(YRKIntrospectionManager::introspectionWithCode("SH501000", 10, 1, {})->segmentTitles(),
            (std::vector<std::string>{"分时", "K线", "F10", "公告"}));
  // Only the main indexes and stocks offer "更多".
  for (const Kind& k : kKinds) {
    const bool more = k.tabs.back() == YRKIntrospectionManager::kTabMore;
    EXPECT_EQ(more, k.mainIndex || std::string(k.what).find("A share") != std::string::npos) << k.what;
  }
  EXPECT_EQ(YRKIntrospectionManager::segmentTitle(0), "");
  EXPECT_EQ(YRKIntrospectionManager::segmentTitle(10), "");
}

TEST(YRKIntrospectionManagerTest, LevelTwoRightsUnlockTheirKinds) {
  struct Case {
    std::string code;
    int32_t type, market;
    YRKUserPowers powers;
    bool superPower, noAuto;
    int32_t rightType;
    std::string right;
  };
  const Case cases[] = {
      {"SH600000", 1, 1, {true, false}, true, false, 1, "CMMinuteRightStockLevel1View"},
      {"SH510050", 2, 1, {true, false}, true, false, 1, "CMMinuteRightStockLevel1View"},
      {"SH010107", 3, 1, {true, false}, true, false, 1, "CMMinuteRightStockView"},
      {"SH000001", 0, 1, {true, true}, false, false, 0, "CMMinuteRightIndexView"},
      {"HK00700", 1, 3, {false, true}, true, false, 1, "CMMinuteRightHKLevel2View"},
      {"HK00700", 1, 3, {true, false}, false, true, 3, "CMMinuteRightStockHKView"},
      {"HH600000", 1, 17, {false, true}, true, false, 2, "CMMinuteRightHKLevel2View"},
      {"HKHSI", 0, 3, {true, true}, false, true, 3, "CMMinuteRightIndexHKView"},
  };
  for (const Case& c : cases) {
    auto m = YRKIntrospectionManager::introspectionWithCode(c.code, c.type, c.market, c.powers);
    EXPECT_EQ(m->enableSuperPower(), c.superPower) << c.code;
    EXPECT_EQ(m->disableAutoRefresh(), c.noAuto) << c.code;
    EXPECT_EQ(m->rightType(), c.rightType) << c.code;
    EXPECT_EQ(m->rightInfoClazz(), c.right) << c.code;
  }
}

TEST(YRKIntrospectionManagerTest, RightsComeFromTheLoggedInUser) {
  test::ScopedUserManagement user;
  EXPECT_FALSE(YRKIntrospectionManager::introspectionWithCode("HK00700", 1, 3)->enableSuperPower());
  user.logIn("hk", fnd::Value::dictionary({{kUikUserPower, 0x80000}}));
  auto m = YRKIntrospectionManager::introspectionWithCode("HK00700", 1, 3);
  EXPECT_TRUE(m->enableSuperPower());
  EXPECT_EQ(m->rightInfoClazz(), "CMMinuteRightHKLevel2View");
  // Each call makes a new configuration.
  EXPECT_NE(YRKIntrospectionManager::introspectionWithCode("HK00700", 1, 3),
            YRKIntrospectionManager::introspectionWithCode("HK00700", 1, 3));
}

}  // namespace YRKIntrospectionManager_test
}  // namespace yrk
