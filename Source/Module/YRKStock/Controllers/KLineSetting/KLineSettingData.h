#pragma once
// KLineSettingData: one row of the indicator list: the indicator's name as the order list keeps
// it and the type the parameter page is opened with (see YRKKLineSpecSettingViewController).

#include <string>

namespace yrk {

struct KLineSettingData {
  std::string title;
  int type = 0;
};

}  // namespace yrk
