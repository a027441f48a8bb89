#pragma once
// MRDPackageData2987: the option list, either the options of one underlying (sorted and paged)
// or the options of an explicit code list. resultData holds OptionListItem rows, or is absent
// when the page has no row.
//
// Body: fieldType (32-bit, the field mask of the rows), totalCount (16-bit unsigned), row count
// N (16-bit unsigned), then N rows as OptionListItem::readRow reads them: code and name, then
// every field group whose bit is set in fieldType, in bit order (see OptionListItem.h); the
// fields of clear bits stay 0.
//
// Head fields missing at the end of the body read as 0; resultData keeps the whole rows the
// body holds (absent when none is whole), and no partly read row is kept.

#include "MRDNormalDataResult1.h"
#include "OptionListItem.h"

#include <memory>
#include <vector>

namespace yrk {

class MRDPackageData2987 : public MRDNormalDataResult1 {
  FND_CLASS(MRDPackageData2987)

  YRK_RECORD_PROPERTY(int32_t, fieldType, setFieldType)
  YRK_RECORD_PROPERTY(uint16_t, totalCount, setTotalCount)

 public:
  MRDPackageData2987() { resultData_ = fnd::Value(); }

  // resultData's rows, typed (empty when resultData is absent).
  std::vector<std::shared_ptr<OptionListItem>> rows() const;

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
