/*
 * Renders a push history record as one line of text, with its extension turned into JSON first.
 */
#include "SubTypePulicInfoDataItem.h"

#include "Foundation/Json.h"
#include "Foundation/Text.h"

namespace yrk {

std::string SubTypePushHistoryDataItem::description() const {
  const std::string extension = extendDict().isDictionary() ? fnd::json::write(extendDict()) : std::string("(null)");
  // Arguments must stay in label order.
  return fnd::format("pd:%@,ud:%@,md:%@,mt:%@,mst:%@,res:%@,ct:%@,pt:%@,des:%@,extDic:%@", pd(), ud(), md(), mt(),
                     mst(), res(), ct(), pt(), des(), extension);
}

}  // namespace yrk
