#pragma once
// MRDPackageData2928: the daily capital line of one security (the pane under the K-line chart),
// in the daily DDX layout: count, then points of date and value, parsed by MRDPackageData2918
// unchanged (a body cut short keeps the whole points it holds).

#include "MRDPackageData2918.h"

namespace yrk {

class MRDPackageData2928 : public MRDPackageData2918 {
  FND_CLASS(MRDPackageData2928)
};

}  // namespace yrk
