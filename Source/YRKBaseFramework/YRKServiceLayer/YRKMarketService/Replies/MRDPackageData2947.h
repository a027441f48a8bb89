#pragma once
// MRDPackageData2947: the prompt texts. resultData holds YRKPromptTextItem objects.

#include "MRDNormalDataResult1.h"
#include "YRKPromptTextItem.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2947 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2947)
 public:
  // resultData's rows, typed.
  std::vector<std::shared_ptr<YRKPromptTextItem>> prompts() const;

  // Unsigned 16-bit count; per prompt a 16-bit id (kept as its low 8 bits, signed) and a text.
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
