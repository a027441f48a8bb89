#include "StockMenuBaseExtend.h"

#include <array>

#include "CMPlateExtendObject.h"
#include "LHBExtendObject.h"

namespace yrk {

namespace StockMenuBaseExtend_detail {
bool hasCapitalOverview(const std::string& code) {
  static constexpr std::array<const char*, 3> kIndices = {"SH000001", "SZ399001", "SZ399006"};
  for (const char* c : kIndices)
    if (code == c) return true;
  return false;
}
}  // namespace StockMenuBaseExtend_detail

StockMenuBaseExtend::StockMenuBaseExtend(std::shared_ptr<YRKStockModel> security, int32_t stockType,
                                         int32_t marketType)
    : security_(std::move(security)), stockType_(stockType), marketType_(marketType) {}

std::shared_ptr<CMextendBaseObject> StockMenuBaseExtend::makeBlock(int64_t tab) const {
  const std::string code = security_ ? security_->code() : std::string();
  switch (tab) {
    case kPlateTab:
      if (stockType_ == 0 && marketType_ == 8) return CMPlateExtendObject::initWithCode(code);
      if (StockMenuBaseExtend_detail::hasCapitalOverview(code))
        return CMPlateExtendObject::initWithType(CMPlateExtendObject::kCapitalOverview);
      return nullptr;
    case kPlateCapitalTab:
      return CMPlateExtendObject::initWithType(CMPlateExtendObject::kPlateCapital);
    case kDragonTigerTab: {
      auto block = LHBExtendObject::initWithModel(security_);
      block->setNewsServer(newsServer_);
      return block;
    }
    default:
      return nullptr;
  }
}

void StockMenuBaseExtend::setSelectSegmentType(int64_t tab) {
  selected_ = tab;
  auto it = blocks_.find(tab);
  if (it == blocks_.end()) {
    auto block = makeBlock(tab);
    if (!block) return;
    block->setStockItem(security_);
    block->setDelegate(page_);
    it = blocks_.emplace(tab, block).first;
  }
  if (tab == kPlateCapitalTab || tab == kDragonTigerTab) it->second->loadData();
}

std::shared_ptr<CMextendBaseObject> StockMenuBaseExtend::blockForTab(int64_t tab) const {
  const auto it = blocks_.find(tab);
  return it == blocks_.end() ? nullptr : it->second;
}

std::shared_ptr<CMextendBaseObject> StockMenuBaseExtend::selectedBlock() const { return blockForTab(selected_); }

std::shared_ptr<CMExtendContentObject> CMExtendContentObject::make(int64_t sectionType, const std::string& code,
                                                                   std::shared_ptr<YRKStockModel> security,
                                                                   std::weak_ptr<YRKExtendContentDelegate> page) {
  if (sectionType != kCapitalSection && sectionType != kPlateSection) return nullptr;
  auto content = std::make_shared<CMExtendContentObject>();
  content->setCode(code);
  content->setStockItem(security);
  content->setDelegate(page);
  std::weak_ptr<ExtendContentDelegate> self = content;
  content->block_ = sectionType == kCapitalSection
                        ? CMPlateExtendObject::initWithType(CMPlateExtendObject::kCapitalOverview, self)
                        : CMPlateExtendObject::initWithCode(code, self);
  content->block_->setStockItem(std::move(security));
  content->block_->setDelegate(std::move(page));
  return content;
}

std::shared_ptr<ui::TableView> CMExtendContentObject::marketTableView() {
  auto page = delegate();
  return page ? page->marketTableView() : nullptr;
}

}  // namespace yrk
