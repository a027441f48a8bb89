#pragma once
// YRKIntrospectionModel: the stock page configuration of one security kind, made by
// YRKIntrospectionManager and read by the stock page and its chart pages.

#include <cstdint>
#include <string>
#include <vector>

#include "Foundation/Object.h"

namespace yrk {

// The stock page configuration of a security kind (YRKIntrospectionManager makes it from the
// security's code, type and market): the tabs of the page's segment row, the layout of its price
// information, and what the time-share and K-line pages show.
class YRKIntrospectionModel : public fnd::Object {
  FND_CLASS(YRKIntrospectionModel)

 public:
  // --- What the stock page reads
  // Tab numbers of the segment row in display order, and their titles in the same order.
  const std::vector<int32_t>& segmentTypes() const { return segmentTypes_; }
  void setSegmentTypes(std::vector<int32_t> types) { segmentTypes_ = std::move(types); }
  const std::vector<std::string>& segmentTitles() const { return segmentTitles_; }
  void setSegmentTitles(std::vector<std::string> titles) { segmentTitles_ = std::move(titles); }

  bool disableAutoRefresh() const { return disableAutoRefresh_; }
  void setDisableAutoRefresh(bool on) { disableAutoRefresh_ = on; }

  // --- What the time-share page reads
  // 0 stocks and other securities, 1 indexes and sectors, 2 main indexes.
  int32_t minuteType() const { return minuteType_; }
  void setMinuteType(int32_t type) { minuteType_ = type; }
  // 0 none; 2 and more have the Level-2 minute studies.
  int32_t minuteLevel2Type() const { return minuteLevel2Type_; }
  void setMinuteLevel2Type(int32_t type) { minuteLevel2Type_ = type; }
  // 1 shows the volume tip over the lower pane.
  int32_t volumeType() const { return volumeType_; }
  void setVolumeType(int32_t type) { volumeType_ = type; }
  // 0 no right column, 1 the stock column (with quick trade).
  int32_t rightType() const { return rightType_; }
  void setRightType(int32_t type) { rightType_ = type; }
  // The class name of the right column (empty: none).
  const std::string& rightInfoClazz() const { return rightInfoClazz_; }
  void setRightInfoClazz(std::string clazz) { rightInfoClazz_ = std::move(clazz); }
  bool showCapital() const { return showCapital_; }
  void setShowCapital(bool on) { showCapital_ = on; }
  bool showRiseFall() const { return showRiseFall_; }
  void setShowRiseFall(bool on) { showRiseFall_ = on; }
  // "SH000001" and "SZ399001".
  bool isMainIndex() const { return isMainIndex_; }
  void setIsMainIndex(bool on) { isMainIndex_ = on; }
  // The detail data kind: 2 and 10 futures, 9 graded fund; 4 and 6 shown without decimals.
  int32_t infoType() const { return infoType_; }
  void setInfoType(int32_t type) { infoType_ = type; }
  // Level-2 data for the security (from the user's Level-2 rights).
  bool enableSuperPower() const { return enableSuperPower_; }
  void setEnableSuperPower(bool on) { enableSuperPower_ = on; }

  // --- What the K-line page reads
  // Width of the price labels.
  double klineAxisWidth() const { return klineAxisWidth_; }
  void setKlineAxisWidth(double width) { klineAxisWidth_ = width; }
  // Non-zero: a second volume pane, and the Level-2 area cannot be switched.
  int32_t klineTecType() const { return klineTecType_; }
  void setKlineTecType(int32_t type) { klineTecType_ = type; }
  // 0 no Level-2 area, 1 Level-2 studies, 2 the chosen indicator there (with the second volume pane).
  int32_t klineLevel2Type() const { return klineLevel2Type_; }
  void setKlineLevel2Type(int32_t type) { klineLevel2Type_ = type; }
  bool showExRight() const { return showExRight_; }
  void setShowExRight(bool on) { showExRight_ = on; }

 private:
  std::vector<int32_t> segmentTypes_;
  std::vector<std::string> segmentTitles_;
  bool disableAutoRefresh_ = false;
  int32_t minuteType_ = 0;
  int32_t minuteLevel2Type_ = 0;
  int32_t volumeType_ = 0;
  int32_t rightType_ = 0;
  std::string rightInfoClazz_;
  bool showCapital_ = false;
  bool showRiseFall_ = false;
  bool isMainIndex_ = false;
  int32_t infoType_ = 0;
  bool enableSuperPower_ = false;
  double klineAxisWidth_ = 45;
  int32_t klineTecType_ = 0;
  int32_t klineLevel2Type_ = 0;
  bool showExRight_ = false;
};

}  // namespace yrk
