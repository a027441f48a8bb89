#pragma once
// YRKStockRelativeInfo: one item of related information of a security: the id of the next
// item, the text and its link. No reply fills it; the related-information reply keeps the
// same three fields on itself.

#include "YRKStockModel.h"

#include <string>

namespace yrk {

class YRKStockRelativeInfo : public fnd::Object {
  FND_CLASS(YRKStockRelativeInfo)

  YRK_RECORD_PROPERTY(int32_t, nextId, setNextId)
  YRK_RECORD_PROPERTY(std::string, content, setContent)
  YRK_RECORD_PROPERTY(std::string, infoUrl, setInfoUrl)
};

}  // namespace yrk
