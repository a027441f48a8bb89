#pragma once
// AdUpPullInfoItem: one item of the pull-down advertisement: its text (`content`), date text,
// the kind of list it belongs to (`type`), how its link opens (`view`: 2 the in-app browser,
// anything else the web alert panel), statistics id, link (`urlPage`) and item id (`Id`).
//
// Archive keys: "content", "dateTime", "type", "view", "countid", "urlPage" and "adUpId" (the
// id's key differs from the field name).

#include "YRKStockModel.h"  // YRK_RECORD_PROPERTY

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Value.h"

#include <cstdint>
#include <string>

namespace yrk {

class AdUpPullInfoItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(AdUpPullInfoItem)
  YRK_RECORD_PROPERTY(std::string, content, setContent)
  YRK_RECORD_PROPERTY(std::string, dateTime, setDateTime)
  YRK_RECORD_PROPERTY(int64_t, type, setType)
  YRK_RECORD_PROPERTY(int64_t, view, setView)
  YRK_RECORD_PROPERTY(int64_t, countid, setCountid)
  YRK_RECORD_PROPERTY(int64_t, Id, setId)
  YRK_RECORD_PROPERTY(std::string, urlPage, setUrlPage)

 public:
  AdUpPullInfoItem() : type_(0), view_(0), countid_(0), Id_(0) {}

  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;
};

}  // namespace yrk
