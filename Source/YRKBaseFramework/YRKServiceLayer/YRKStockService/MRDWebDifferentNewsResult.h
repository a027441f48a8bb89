#pragma once
// MRDWebDifferentNewsResult: a news list in the layout of MRDWebLatestNewsResult whose entries
// also carry their counting id ("countid"); elements that are no objects are skipped.

#include "MRDWebLatestNewsResult.h"

namespace yrk {

class MRDWebDifferentNewsResult : public MRDWebLatestNewsResult {
  FND_CLASS(MRDWebDifferentNewsResult)

 protected:
  std::shared_ptr<fnd::Object> makeItem(const fnd::Value& element) const override;
};

}  // namespace yrk
