#pragma once
// YRKPlateItemInfo: one plate with its leading constituent (reply 2984). A new record has
// infoType -102.

#include "YRKStockListItem.h"

#include <memory>
#include <string>

namespace yrk {

class YRKPlateItemInfo : public YRKStockListItem {
  FND_CLASS(YRKPlateItemInfo)

  YRK_RECORD_PROPERTY(std::string, chengfenCode, setChengfenCode)  // the constituent
  YRK_RECORD_PROPERTY(std::string, chengfenName, setChengfenName)
  YRK_RECORD_PROPERTY(int32_t, plantZF, setPlantZF)  // the plate's rise, hundredths of a percent
  YRK_RECORD_PROPERTY(int32_t, chengfenNewPrice, setChengfenNewPrice)  // scaled by chengfenBit
  YRK_RECORD_PROPERTY(int32_t, chengfenZF, setChengfenZF)  // hundredths of a percent
  YRK_RECORD_PROPERTY(int16_t, pid, setPid)                // plate identifier
  YRK_RECORD_PROPERTY(int16_t, chengfenBit, setChengfenBit)
  YRK_RECORD_PROPERTY(int32_t, infoType, setInfoType)

 public:
  YRKPlateItemInfo() { infoType_ = -102; }

  // code, name (texts), decimal (8-bit), newprice, plantZF (32-bit), pid (16-bit), chengfenCode,
  // chengfenName (texts), chengfenBit (8-bit), chengfenNewPrice, chengfenZF (32-bit). Null when
  // the data ends inside the row.
  static std::shared_ptr<YRKPlateItemInfo> readRow(const fnd::Bytes& data, int32_t& pos);
};

}  // namespace yrk
