#include "CMPlateExtendObject.h"

#include <algorithm>

#include "CMLogMessage.h"
#include "CMPlateExtendCells.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Screen.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKStockPageEntry.h"

namespace yrk {

namespace CMPlateExtendObject_detail {

constexpr int64_t kRowContainerTag = 1030;
constexpr int16_t kMembersCount = 20;
constexpr int16_t kGroupCount = 3;
constexpr int16_t kFirstPageCount = 30;
constexpr int16_t kPageCount = 20;
constexpr int32_t kNetAmountSort = 17;
constexpr int64_t kPreloadRowsLeft = 9;

// Kind 1's own rows: caption rows and the first row of each group.
constexpr int64_t kPlateCaptionRow = 0;
constexpr int64_t kStockCaptionRow = 7;

}  // namespace CMPlateExtendObject_detail
using namespace CMPlateExtendObject_detail;

std::shared_ptr<CMPlateExtendObject> CMPlateExtendObject::initWithType(int64_t type,
                                                                       std::weak_ptr<ExtendContentDelegate> delegate) {
  auto block = std::make_shared<CMPlateExtendObject>();
  block->setUpWithType(type, std::move(delegate));
  return block;
}

std::shared_ptr<CMPlateExtendObject> CMPlateExtendObject::initWithCode(const std::string& code,
                                                                       std::weak_ptr<ExtendContentDelegate> delegate) {
  auto block = std::make_shared<CMPlateExtendObject>();
  block->setUpWithCode(code, std::move(delegate));
  return block;
}

void CMPlateExtendObject::setUpWithType(int64_t type, std::weak_ptr<ExtendContentDelegate> delegate) {
  type_ = type;
  wdelegate_ = std::move(delegate);
  realService_ = std::make_shared<YRKQuoteDataModule>();
  plateStyle_ = std::make_shared<YRKQuoteListCapitalStyle>();
  stockStyle_ = std::make_shared<YRKQuoteListCapitalStyle>();
  plateCapitalStyle_ = std::make_shared<YRKQuteListTypePlateCapitalStyle>();
  if (type == kPlateCapital) {
    sortField_ = 1;
    installHeaderCallback(*plateCapitalStyle_);
  }
}

void CMPlateExtendObject::setUpWithCode(const std::string& code, std::weak_ptr<ExtendContentDelegate> delegate) {
  type_ = kPlateMembers;
  wdelegate_ = std::move(delegate);
  setCode(code);
  sortField_ = 1;
  realService_ = std::make_shared<YRKQuoteDataModule>();
  style_ = std::make_shared<YRKQuoteListPlateMinStyle>();
  installHeaderCallback(*style_);
}

void CMPlateExtendObject::installHeaderCallback(YRKSmallTableStyle& style) {
  std::weak_ptr<CMPlateExtendObject> weak = std::static_pointer_cast<CMPlateExtendObject>(shared_from_this());
  style.setCallback([weak](CMMatrixCellView& pressed) {
    if (auto self = weak.lock()) self->handleHeaderPressed(int64_t(pressed.idxCol()));
  });
}

// ---- data provider

double CMPlateExtendObject::heightForSectionView(int64_t) { return type_ == kPlateCapital ? 30 : 0; }

ui::ViewPtr CMPlateExtendObject::sectionHeaderView(int64_t) {
  if (type_ != kPlateCapital || !plateCapitalStyle_) return nullptr;
  // Kept, so that the sort arrow of the titles stays across table reloads.
  if (!capitalHeader_) {
    capitalHeader_ = std::make_shared<ui::View>(gfx::Rect{{0, 0}, {ui::Screen::main().bounds().width(), 30}});
    capitalHeader_->setTag(CMPlateHeaderCell::kTitleStripTag);
    capitalHeader_->setBackgroundColor(matrixThemeColor(365));
    plateCapitalStyle_->fillMatrixHeader(*capitalHeader_);
    std::weak_ptr<ui::View> weak = capitalHeader_;
    fnd::NotificationCenter::defaultCenter().addObserver(capitalHeader_, "ThemeChangeNotification", nullptr,
                                                         [weak](const fnd::Notification&) {
                                                           if (auto v = weak.lock()) v->setBackgroundColor(matrixThemeColor(365));
                                                         });
  }
  return capitalHeader_;
}

int64_t CMPlateExtendObject::numberOfRows(int64_t) {
  switch (type_) {
    case kPlateMembers: return int64_t(listArray_.size()) + 1;
    case kCapitalOverview: return 14;
    default: return int64_t(listArray_.size());
  }
}

double CMPlateExtendObject::heightForRowAtIndex(const ui::IndexPath& indexPath) {
  const int64_t row = ownRow(indexPath.row);
  switch (type_) {
    case kPlateMembers: return row == 0 ? 60 : 49;
    case kCapitalOverview:
      if (row == kPlateCaptionRow || row == kStockCaptionRow) return 60;
      if (row == 6 || row == 13) return 54;
      return 49;
    default: return 49;
  }
}

std::pair<std::shared_ptr<YRKStockListItem>, const CMPlateExtendObject::Items*>
CMPlateExtendObject::capitalItemForRow(int64_t row) const {
  const Items* group = nullptr;
  int64_t first = 0;
  if (row >= 1 && row <= 3) group = &plateUp_, first = 1;
  else if (row >= 4 && row <= 6) group = &plateDown_, first = 4;
  else if (row >= 8 && row <= 10) group = &stockUp_, first = 8;
  else if (row >= 11 && row <= 13) group = &stockDown_, first = 11;
  if (!group) return {nullptr, nullptr};
  const int64_t index = row - first;
  if (index >= int64_t(group->size())) return {nullptr, group};
  return {(*group)[size_t(index)], group};
}

ui::TableViewCellPtr CMPlateExtendObject::rowCell(ui::TableView& table, const char* identifier,
                                                  YRKSmallTableStyle* style,
                                                  const std::shared_ptr<YRKStockListItem>& item, int64_t row,
                                                  double inset) {
  auto reused = std::dynamic_pointer_cast<CMPlateViewCell>(table.dequeueReusableCellWithIdentifier(identifier));
  auto cell = reused ? reused : CMPlateViewCell::make(identifier);
  auto holder = cell->contentView()->viewWithTag(kRowContainerTag);
  if (!style) {  // after a memory warning: an empty row
    if (holder) holder->setHidden(true);
    return cell;
  }
  if (cell->matrixCells().empty()) {
    const gfx::Rect b = cell->bounds();
    auto holder = std::make_shared<ui::View>(gfx::Rect{{inset, 0}, {b.width() - 2 * inset, 48.5}});
    holder->setTag(kRowContainerTag);
    holder->setBackgroundColor(gfx::Color::clear());
    holder->setUserInteractionEnabled(false);
    cell->contentView()->addSubview(holder);
    cell->matrixCells() = style->createMatrixCellsForRow(*holder, uint64_t(std::max<int64_t>(row, 0)));
  }
  // A reused cell keeps the texts of its last row: a row without item hides them.
  if (auto shown = cell->contentView()->viewWithTag(kRowContainerTag)) shown->setHidden(!item);
  for (const auto& m : cell->matrixCells()) style->fillMatrixCellForStockListItem(*m, item.get());
  return cell;
}

ui::ViewPtr CMPlateExtendObject::columnTitles(YRKSmallTableStyle* style) {
  if (!style) return nullptr;
  ui::ViewPtr& titles = style == style_.get()        ? memberTitles_
                        : style == plateStyle_.get() ? plateTitles_
                                                     : stockTitles_;
  if (!titles) {
    titles = std::make_shared<ui::View>(gfx::Rect{{0, 0}, {ui::Screen::main().bounds().width(), 30}});
    titles->setBackgroundColor(gfx::Color::clear());
    style->fillMatrixHeader(*titles);
  }
  return titles;
}

void CMPlateExtendObject::dropColumnTitles() {
  // A cell that still shows them would call a released style on a press.
  for (ui::ViewPtr* titles : {&memberTitles_, &plateTitles_, &stockTitles_}) {
    if (*titles) (*titles)->removeFromSuperview();
    titles->reset();
  }
}

CMPlateExtendObject::~CMPlateExtendObject() { dropColumnTitles(); }

ui::TableViewCellPtr CMPlateExtendObject::headerCell(ui::TableView& table, const char* identifier,
                                                     YRKSmallTableStyle* style, const ui::IndexPath& indexPath,
                                                     int64_t moreTag) {
  auto cell = std::dynamic_pointer_cast<CMPlateHeaderCell>(table.dequeueReusableCellWithIdentifier(identifier));
  const ui::ViewPtr titles = columnTitles(style);
  if (!cell) {
    if (!style) return nullptr;
    // The caption is chosen by the block's own row (row 0: the plates), not the page's.
    cell = CMPlateHeaderCell::make(identifier, type_, titles, {indexPath.section, ownRow(indexPath.row)});
  } else {
    cell->showColumnTitlesForSection(titles, indexPath.section);
  }
  cell->setModel(stockItem());
  cell->moreBtn()->setTag(moreTag);
  return cell;
}

ui::TableViewCellPtr CMPlateExtendObject::tableViewCellForRowAtIndex(ui::TableView& table,
                                                                     const ui::IndexPath& indexPath) {
  const int64_t row = ownRow(indexPath.row);
  if (row < 0) return nullptr;
  switch (type_) {
    case kPlateMembers: {
      if (row == 0) return headerCell(table, kPlateNormalHeaderIdentifier, style_.get(), indexPath, 4);
      const size_t i = size_t(row - 1);
      return rowCell(table, kPlateCellIdentifier, style_.get(), i < listArray_.size() ? listArray_[i] : nullptr, row, 5);
    }
    case kCapitalOverview: {
      if (row == kPlateCaptionRow) return headerCell(table, kPlateHeaderIdentifier, plateStyle_.get(), indexPath, 2);
      if (row == kStockCaptionRow) return headerCell(table, kStockHeaderIdentifier, stockStyle_.get(), indexPath, 3);
      YRKSmallTableStyle* style = row < kStockCaptionRow ? static_cast<YRKSmallTableStyle*>(plateStyle_.get())
                                                          : static_cast<YRKSmallTableStyle*>(stockStyle_.get());
      return rowCell(table, kCapitalCellIdentifier, style, capitalItemForRow(row).first, row, 0);
    }
    default: {
      const size_t i = size_t(row);
      return rowCell(table, kPlateCapitalCellIdentifier, plateCapitalStyle_.get(),
                     i < listArray_.size() ? listArray_[i] : nullptr, row, 0);
    }
  }
}

void CMPlateExtendObject::tableViewDidSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  const int64_t row = ownRow(indexPath.row);
  std::shared_ptr<YRKStockListItem> item;
  Items list;
  if (type_ == kCapitalOverview) {
    auto [found, group] = capitalItemForRow(row);
    if (!found) return;
    item = found;
    list = *group;
  } else {
    const int64_t index = type_ == kPlateMembers ? row - 1 : row;
    if (index < 0 || index >= int64_t(listArray_.size())) return;
    item = listArray_[size_t(index)];
    list = listArray_;
  }
  if (auto container = YRKTrendManager::trendForMinuteFrom(0)) container->resetWithStockListCurrentCode(list, item->code());
}

// ---- loading

void CMPlateExtendObject::sendListRequest(const fnd::Value& request, DLCompletionBlock completion) {
  if (realService_) realService_->requestMarketCommonRequestWithReqData(request, std::move(completion));
}

void CMPlateExtendObject::requestList(uint16_t listType, int64_t fieldType, int32_t sortField, bool direction,
                                      int16_t begin, int16_t count, const std::string& code, int32_t fillType,
                                      std::function<void(const std::shared_ptr<MRDPackageData2955>&)> onReply) {
  std::vector<std::string> codes;
  if (!code.empty()) codes.push_back(code);
  const fnd::Value request = YRKMarketDataInterfaceList::makeRequestStockListInfo(
      listType, uint16_t(fieldType), int8_t(sortField), int8_t(direction ? 1 : 0), begin, count, codes, fillType, 0,
      true);
  std::weak_ptr<CMPlateExtendObject> weak = std::static_pointer_cast<CMPlateExtendObject>(shared_from_this());
  sendListRequest(request, [weak, onReply](const fnd::Value& data, const DLErrorPtr& error) {
    auto self = weak.lock();
    if (!self) return;
    auto reply = error ? nullptr : data.objectAs<MRDPackageData2955>();
    onReply(reply);
  });
}

std::function<void(const std::shared_ptr<MRDPackageData2955>&)> CMPlateExtendObject::replyHandler(ReplyBlock success) {
  return [success](const std::shared_ptr<MRDPackageData2955>& reply) {
    if (success) success(reply);
  };
}

void CMPlateExtendObject::loadDataSuccessCallBack(ReplyBlock success, ReplyBlock failure) {
  if (!realService_) return;
  auto self = std::static_pointer_cast<CMPlateExtendObject>(shared_from_this());
  std::weak_ptr<CMPlateExtendObject> weak = self;
  switch (type_) {
    case kPlateMembers:
      if (!style_ || code().empty()) return;
      requestList(YRKMarketDataInterfaceList::kListPlateMembers, style_->getStyleFieldType(), sortField_, isRose_, 0,
                  kMembersCount, code(), 1, [weak, success](const std::shared_ptr<MRDPackageData2955>& reply) {
                    auto block = weak.lock();
                    if (!block || !reply) return;
                    block->listArray_ = reply->rows();
                    block->hasList_ = true;
                    if (success) success(reply);
                  });
      break;
    case kCapitalOverview: {
      if (!plateStyle_ || !stockStyle_) return;
      struct Group {
        uint16_t listType;
        int64_t fieldType;
        bool direction;
        Items CMPlateExtendObject::*list;
      };
      const Group groups[] = {{YRKMarketDataInterfaceList::kListBoard, plateStyle_->getStyleFieldType(), false,
                               &CMPlateExtendObject::plateUp_},
                              {YRKMarketDataInterfaceList::kListBoard, plateStyle_->getStyleFieldType(), true,
                               &CMPlateExtendObject::plateDown_},
                              {0, stockStyle_->getStyleFieldType(), false, &CMPlateExtendObject::stockUp_},
                              {0, stockStyle_->getStyleFieldType(), true, &CMPlateExtendObject::stockDown_}};
      for (const Group& g : groups) {
        auto list = g.list;
        requestList(g.listType, g.fieldType, kNetAmountSort, g.direction, 0, kGroupCount, {}, 0,
                    [weak, success, list](const std::shared_ptr<MRDPackageData2955>& reply) {
                      auto block = weak.lock();
                      if (!block || !reply) return;
                      (*block).*list = reply->rows();
                      if (success) success(reply);
                    });
      }
      break;
    }
    default:
      loadPlateCapitalDataCallBack(std::move(success), std::move(failure));
      break;
  }
}

void CMPlateExtendObject::loadPlateCapitalDataCallBack(ReplyBlock success, ReplyBlock) {
  // One page at a time: a second request for the same begin would append its rows twice.
  const std::string plate = stockItem() ? stockItem()->code() : std::string();
  if (!isPreLoading_ || isLoading_ || !plateCapitalStyle_ || plate.empty()) return;
  CMLOG(CMLogLevelInfo, "plate capital load data code %@ totalcount %d  position %d  count %d ", plate, totalCount_,
        position_, requestCount_);
  requestCount_ = hasList_ ? kPageCount : kFirstPageCount;
  isLoading_ = true;
  const uint64_t generation = generation_;
  const int32_t begin = position_;
  std::weak_ptr<CMPlateExtendObject> weak = std::static_pointer_cast<CMPlateExtendObject>(shared_from_this());
  requestList(YRKMarketDataInterfaceList::kListPlateMembers, plateCapitalStyle_->getStyleFieldType(), sortField_,
              isRose_, int16_t(position_), int16_t(requestCount_), plate, 1,
              [weak, success, generation, begin](const std::shared_ptr<MRDPackageData2955>& reply) {
                auto block = weak.lock();
                if (!block || generation != block->generation_) return;
                block->isPreLoading_ = true;
                block->isLoading_ = false;
                if (!reply) return;
                block->totalCount_ = reply->total();
                const Items rows = reply->rows();
                block->listArray_.insert(block->listArray_.end(), rows.begin(), rows.end());
                block->hasList_ = true;
                block->position_ = int32_t(block->listArray_.size());
                if (begin + 1 == block->totalCount_ || rows.empty() || block->position_ >= block->totalCount_)
                  block->isPreLoading_ = false;
                if (success) success(reply);
                else block->askReload();
              });
}

void CMPlateExtendObject::loadData() {
  std::weak_ptr<CMPlateExtendObject> weak = std::static_pointer_cast<CMPlateExtendObject>(shared_from_this());
  auto reload = [weak](const std::shared_ptr<MRDPackageData2955>&) {
    if (auto self = weak.lock()) self->askReload();
  };
  loadDataSuccessCallBack(reload, reload);
}

void CMPlateExtendObject::refreshExtendContent() { loadData(); }

void CMPlateExtendObject::startOver() {
  ++generation_;
  isPreLoading_ = true;
  isLoading_ = false;
  position_ = 0;
  totalCount_ = kUnknownTotal;
  requestCount_ = kPageCount;
  // Emptied, not dropped: the pages after a start over ask for 20 rows.
  listArray_.clear();
}

void CMPlateExtendObject::pullRefreshContent() {
  if (type_ != kPlateCapital) return;
  startOver();
  std::weak_ptr<CMPlateExtendObject> weak = std::static_pointer_cast<CMPlateExtendObject>(shared_from_this());
  auto done = [weak](const std::shared_ptr<MRDPackageData2955>&) {
    if (auto self = weak.lock()) {
      self->tellReceived();
      self->askReload();
    }
  };
  loadPlateCapitalDataCallBack(done, done);
}

void CMPlateExtendObject::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (type_ != kPlateCapital || isLoading_) return;
  int64_t lastVisible = 0;
  if (auto* table = dynamic_cast<ui::TableView*>(&scrollView))
    for (const auto& ip : table->indexPathsForVisibleRows()) lastVisible = std::max(lastVisible, ip.row);
  if (int64_t(listArray_.size()) - lastVisible <= kPreloadRowsLeft) loadPlateCapitalDataCallBack(nullptr, nullptr);
}

void CMPlateExtendObject::handleHeaderPressed(int64_t column) {
  int32_t sortField = 0;
  if (type_ == kPlateMembers && column == 1) sortField = 4;
  else if (type_ == kPlateMembers && column == 2) sortField = 1;
  else if (type_ == kPlateMembers && column == 4) sortField = 21;
  else if (type_ == kPlateCapital && column == 1) sortField = 1;
  else return;
  if (column == selectField_) {
    isRose_ = !isRose_;
  } else {
    selectField_ = int32_t(column);
    isRose_ = false;
  }
  sortField_ = sortField;
  if (type_ == kPlateCapital) startOver();
  // The new order shows as soon as it arrives.
  std::weak_ptr<CMPlateExtendObject> weak = std::static_pointer_cast<CMPlateExtendObject>(shared_from_this());
  auto reload = [weak](const std::shared_ptr<MRDPackageData2955>&) {
    if (auto self = weak.lock()) self->askReload();
  };
  loadDataSuccessCallBack(reload, reload);
}

void CMPlateExtendObject::onMemoryWarning() {
  CMextendBaseObject::onMemoryWarning();
  ++generation_;
  listArray_.clear();
  hasList_ = false;
  plateUp_.clear();
  plateDown_.clear();
  stockUp_.clear();
  stockDown_.clear();
  style_.reset();
  plateStyle_.reset();
  stockStyle_.reset();
  plateCapitalStyle_.reset();
  dropColumnTitles();
  if (capitalHeader_) capitalHeader_->removeFromSuperview();
  capitalHeader_.reset();
  realService_.reset();
}

}  // namespace yrk
