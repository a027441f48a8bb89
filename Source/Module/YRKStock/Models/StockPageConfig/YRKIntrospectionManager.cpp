#include "YRKIntrospectionManager.h"

#include "DLUserManagement.h"

#include <mutex>
#include <utility>
#include <vector>

namespace yrk {

namespace YRKIntrospectionManager_detail {

using Tab = YRKIntrospectionManager::Tab;

// The fields every row sets.
struct Row {
  std::vector<int32_t> tabs;
  int32_t infoType;
  double axis;
  int32_t minuteType;
  int32_t volumeType;
  int32_t minuteLevel2Type;
  int32_t rightType;
  const char* right;
};

void apply(YRKIntrospectionModel& m, const Row& row) {
  std::vector<std::string> titles;
  titles.reserve(row.tabs.size());
  for (int32_t tab : row.tabs) titles.push_back(YRKIntrospectionManager::segmentTitle(tab));
  m.setSegmentTypes(row.tabs);
  m.setSegmentTitles(std::move(titles));
  m.setInfoType(row.infoType);
  m.setKlineAxisWidth(row.axis);
  m.setMinuteType(row.minuteType);
  m.setVolumeType(row.volumeType);
  m.setMinuteLevel2Type(row.minuteLevel2Type);
  m.setRightType(row.rightType);
  m.setRightInfoClazz(row.right);
}

const Row& optionRow() {
  static const Row row{{Tab::kTabMinute, Tab::kTabKLine}, 10, 30, 0, 0, 0, 1, "CMMinuteRightOptionView"};
  return row;
}

const Row& futuresRow() {
  static const Row row{{Tab::kTabMinute, Tab::kTabKLine, Tab::kTabF10}, 2, 50, 0, 0, 0, 3, "CMFuturesRightView"};
  return row;
}

bool isFundLike(int32_t type) {
  switch (type) {
    case 2: case 10: case 11: case 27: case 28: case 29:
      return true;
    default:
      return false;
  }
}

// Shanghai and Shenzhen.
void homeMarket(YRKIntrospectionModel& m, const std::string& code, int32_t type, int32_t market,
                const YRKUserPowers& powers) {
  if (type == 0) {
    if ((market == 1 && code == "SH000001") || (market == 2 && code == "SZ399001")) {
      apply(m, {{Tab::kTabMinute, Tab::kTabKLine, Tab::kTabNews, Tab::kTabStockBar, Tab::kTabMore}, 4, 50, 2, 0, 4, 0,
                "CMMinuteRightIndexView"});
      m.setIsMainIndex(true);
      m.setShowCapital(true);
      m.setShowRiseFall(true);
      m.setKlineLevel2Type(1);
      return;
    }
    if (market == 2 && code == "SZ399006")
      apply(m, {{Tab::kTabMinute, Tab::kTabKLine, Tab::kTabNews, Tab::kTabStockBar, Tab::kTabDragonTiger}, 4, 50, 1, 0, 0,
                0, "CMMinuteRightIndexView"});
    else
      apply(m, {{Tab::kTabMinute, Tab::kTabKLine, Tab::kTabStockBar}, 4, 50, 1, 0, 0, 0, "CMMinuteRightIndexView"});
    m.setKlineTecType(1);
    m.setKlineLevel2Type(2);
    m.setShowRiseFall(true);
    return;
  }
  if (type == 1 || type == 4 || type == 16) {
    apply(m, {{Tab::kTabMinute, Tab::kTabKLine, Tab::kTabNews, Tab::kTabF10, Tab::kTabStockBar, Tab::kTabMore}, 0, 30, 0,
              1, 3, 1, "CMMinuteRightStockLevel1View"});
    m.setKlineLevel2Type(1);
    m.setShowExRight(true);
  } else if (isFundLike(type)) {
    apply(m, {{Tab::kTabMinute, Tab::kTabKLine, Tab::kTabF10, Tab::kTabNotice}, type == 10 ? 0 : 9, 30, 0, 1, 3, 1,
              "CMMinuteRightStockLevel1View"});
    m.setKlineLevel2Type(1);
  } else {
    apply(m, {{Tab::kTabMinute, Tab::kTabKLine}, 8, 30, 0, 0, 0, 1, "CMMinuteRightStockView"});
  }
  m.setEnableSuperPower(powers.level2);
}

}  // namespace YRKIntrospectionManager_detail

std::string YRKIntrospectionManager::segmentTitle(int32_t tab) {
  static const char* const kTitles[] = {"分时", "K线", "F10", "股吧", "资讯", "公告", "资金流", "龙虎榜", "更多"};
  return tab >= 1 && tab <= 9 ? kTitles[tab - 1] : "";
}

YRKUserPowers YRKIntrospectionManager::userPowers() {
  DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
  return {user.isLevel2Power(), user.isHKLevel2Power()};
}

std::shared_ptr<YRKIntrospectionModel> YRKIntrospectionManager::introspectionWithCode(const std::string& code,
                                                                                      int32_t stockType,
                                                                                      int32_t marketType) {
  return introspectionWithCode(code, stockType, marketType, userPowers());
}

std::shared_ptr<YRKIntrospectionModel> YRKIntrospectionManager::introspectionWithCode(const std::string& code,
                                                                                      int32_t stockType,
                                                                                      int32_t marketType,
                                                                                      const YRKUserPowers& powers) {
  using namespace YRKIntrospectionManager_detail;
  auto model = std::make_shared<YRKIntrospectionModel>();
  YRKIntrospectionModel& m = *model;
  m.setKlineAxisWidth(30);
  const char* hkRight = powers.hkLevel2 ? "CMMinuteRightHKLevel2View" : "CMMinuteRightStockHKView";
  switch (marketType) {
    case 1:
    case 2:
      homeMarket(m, code, stockType, marketType, powers);
      break;
    case 3:
      if (stockType == 1) {
        apply(m, {{kTabMinute, kTabKLine, kTabF10}, 1, 30, 0, 0, 0, powers.hkLevel2 ? 1 : 3, hkRight});
        m.setEnableSuperPower(powers.hkLevel2);
        m.setDisableAutoRefresh(!powers.hkLevel2);
      } else {
        apply(m, {{kTabMinute, kTabKLine}, 1, 50, 0, 0, 0, 3, "CMMinuteRightIndexHKView"});
        m.setDisableAutoRefresh(true);
      }
      break;
    case 4:
      apply(m, {{kTabMinute, kTabKLine}, 5, 50, 0, 0, 0, 3, "CMMinuteRightIndexAbroadView"});
      break;
    case 6:
    case 7:
      apply(m, {{kTabMinute, kTabKLine}, 3, 30, 0, 0, 0, 3, "CMMinuteRightFEView"});
      break;
    case 8:
      apply(m, {{kTabMinute, kTabKLine, kTabCapital, kTabNews}, 6, 50, 1, 0, 0, 0, "CMMinuteRightIndexView"});
      m.setKlineTecType(1);
      m.setKlineLevel2Type(2);
      m.setShowRiseFall(true);
      break;
    case 14:
      apply(m, {{kTabMinute, kTabKLine, kTabF10}, 7, 30, 0, 0, 0, 1, "CMMinuteRightStockView"});
      break;
    case 15:
      apply(m, {{kTabMinute, kTabKLine}, 1, 30, 0, 0, 0, 1, "CMMinuteRightStockView"});
      break;
    case 16:
      apply(m, optionRow());
      break;
    case 17:
      apply(m, {{kTabMinute, kTabKLine, kTabF10}, 1, 30, 0, 0, 0, 2, hkRight});
      m.setEnableSuperPower(powers.hkLevel2);
      break;
    case 18:
      apply(m, {{kTabMinute, kTabKLine}, 1, 30, 0, 0, 0, 2, "CMMinuteRightStockAbroadView"});
      break;
    case 5: case 9: case 10: case 11: case 12: case 13:
      apply(m, futuresRow());
      break;
    default:  // a market outside 1 to 18
      apply(m, stockType == 5 ? optionRow() : futuresRow());
      break;
  }
  return model;
}

}  // namespace yrk
