#pragma once
// MRDPackageData2970: the per-minute trade detail of one security, in the tick list layout
// (see MRDPackageData2941, whose parse it uses unchanged).

#include "MRDPackageData2941.h"

namespace yrk {

class MRDPackageData2970 : public MRDPackageData2941 {
  FND_CLASS(MRDPackageData2970)
};

}  // namespace yrk
