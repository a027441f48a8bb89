#include "LHBExtendObject.h"

#include "CMMatrixCellView.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "MRDPackageData2955.h"
#include "UIColor+Util.h"
#include "UIKit/Screen.h"
#include "YRKAppContext.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKStockListItem+Tools.h"
#include "YRKStockPageEntry.h"

namespace yrk {

namespace LHBExtendObject_detail {

constexpr char kHeaderThemeChange[] = "ThemeChangeNotification";

double tabWidth() { return ui::Screen::main().bounds().width(); }

std::shared_ptr<ui::Label> centredLabel(const gfx::Rect& frame, double fontSize) {
  return ui::makeLabel(frame, gfx::Font::systemFont(fontSize), gfx::Color::black(), {}, gfx::TextAlignment::Center);
}

template <class View>
void followTheme(const std::shared_ptr<View>& view) {
  View* raw = view.get();
  fnd::NotificationCenter::defaultCenter().addObserver(view, kHeaderThemeChange, nullptr,
                                                       [raw](const fnd::Notification&) { raw->recolour(); });
}

}  // namespace LHBExtendObject_detail
using namespace LHBExtendObject_detail;

// ---- StockListHeader

std::shared_ptr<StockListHeader> StockListHeader::make(const gfx::Rect& frame) {
  auto header = std::make_shared<StockListHeader>(frame);
  followTheme(header);
  return header;
}

StockListHeader::StockListHeader(const gfx::Rect& frame) : ui::View(frame) {
  const double w = frame.width();
  setBackgroundColor(matrixThemeColor(365));
  struct Column {
    double x, width;
    const char* title;
  };
  const Column columns[] = {{0, 0.25, "名称代码"}, {0.25, 0.15, "涨幅"}, {0.4, 0.3, "5日涨幅"}, {0.7, 0.3, "关注原因"}};
  for (const Column& c : columns) {
    auto label = centredLabel({{c.x * w, 0}, {c.width * w, 30}}, 13);
    label->setText(c.title);
    addSubview(label);
    labels_.push_back(label);
    if (c.x > 0) {
      auto bar = std::make_shared<ui::View>(gfx::Rect{{c.x * w, 5}, {1, 20}});
      addSubview(bar);
      imgViewArray_.push_back(bar);
    }
  }
  recolour();
}

void StockListHeader::recolour() {
  for (const auto& l : labels_) l->setTextColor(matrixThemeColor(206));
  for (const auto& v : imgViewArray_) v->setBackgroundColor(matrixThemeColor(209));
}

// ---- LHBStockListCell

std::shared_ptr<LHBStockListCell> LHBStockListCell::make() {
  auto cell = std::make_shared<LHBStockListCell>();
  followTheme(cell);
  return cell;
}

LHBStockListCell::LHBStockListCell() : ui::TableViewCell(ui::TableViewCellStyle::Default, kIdentifier) {
  const double w = tabWidth();
  setFrame({{0, 0}, {w, 49}});
  setBackgroundColor(gfx::Color::clear());
  auto selected = std::make_shared<ui::View>(gfx::Rect{{0, 0}, {w, 49}});
  selected->setBackgroundColor(gfx::Color::clear());
  setSelectedBackgroundView(selected);
  nameLabel_ = centredLabel({{0, 0}, {0.25 * w, 40}}, 15);
  codeLabel_ = centredLabel({{0, 30}, {0.25 * w, 19}}, 12);
  zfLabel_ = centredLabel({{0.25 * w, 0}, {0.15 * w, 49}}, 15);
  fiveZFLabel_ = centredLabel({{0.4 * w, 0}, {0.3 * w, 49}}, 15);
  resonLabel_ = centredLabel({{0.7 * w, 0}, {0.3 * w, 49}}, 15);
  for (const auto& l : {nameLabel_, codeLabel_, zfLabel_, fiveZFLabel_, resonLabel_}) contentView()->addSubview(l);
  nameLabel_->setTextColor(matrixThemeColor(12));
  codeLabel_->setTextColor(matrixThemeColor(208));
}

void LHBStockListCell::recolour() {
  nameLabel_->setTextColor(matrixThemeColor(12));
  codeLabel_->setTextColor(matrixThemeColor(15));
}

void LHBStockListCell::setData(const YRKStockListItem& item, const fnd::Value& entry) {
  namespace T = YRKStockListItemTools;
  nameLabel_->setText(item.name());
  codeLabel_->setText(item.code());
  zfLabel_->setText(T::getZFString(item));
  zfLabel_->setTextColor(T::getZFColor(item).color());
  fiveZFLabel_->setText(T::getZF7DayString(item));
  fiveZFLabel_->setTextColor(T::getZF7DayColor(item).color());
  const fnd::Value reason = entry["sszt"];
  resonLabel_->setText(reason.isString() ? reason.str() : std::string());
  resonLabel_->setTextColor(UIColor_RGB::color255WithRed(128, 128, 128));
}

// ---- LHBExtendObject

std::shared_ptr<LHBExtendObject> LHBExtendObject::initWithModel(std::shared_ptr<YRKStockModel> model) {
  auto block = std::make_shared<LHBExtendObject>();
  block->setStockItem(std::move(model));
  block->socketRequest_ = YRKDataRequest::create<YRKSocketDataRequest>();
  return block;
}

std::optional<std::vector<fnd::Value>> LHBExtendObject::entriesFromDocument(std::string_view text) {
  fnd::Value document = JSONDeserializing::objectByJSONString(text);
  if (document.isArray()) document = document.count() > 0 ? document.at(0) : fnd::Value();
  if (!document.isDictionary()) return std::nullopt;
  const fnd::Value data = document["data"];
  if (!data.isArray()) return std::nullopt;
  std::vector<fnd::Value> entries;
  for (const fnd::Value& entry : data.items())
    if (entry.isDictionary() && entry["stockcode"].isString() && !entry["stockcode"].str().empty())
      entries.push_back(entry.deepCopy());
  return entries;
}

ui::ViewPtr LHBExtendObject::sectionHeaderView(int64_t) { return StockListHeader::make({{0, 0}, {tabWidth(), 30}}); }

fnd::Value LHBExtendObject::entryForRow(size_t row) const {
  if (row >= listArray_.size()) return fnd::Value();
  const std::string& code = listArray_[row]->code();
  for (const fnd::Value& entry : dicArray_)
    if (entry["stockcode"].stringValue() == code) return entry;
  return row < dicArray_.size() ? dicArray_[row] : fnd::Value();
}

ui::TableViewCellPtr LHBExtendObject::tableViewCellForRowAtIndex(ui::TableView& table, const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<LHBStockListCell>(table.dequeueReusableCellWithIdentifier(LHBStockListCell::kIdentifier));
  if (!cell) cell = LHBStockListCell::make();
  const size_t row = size_t(indexPath.row);
  if (indexPath.row >= 0 && row < listArray_.size()) cell->setData(*listArray_[row], entryForRow(row));
  return cell;
}

void LHBExtendObject::tableViewDidSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.row < 0 || size_t(indexPath.row) >= listArray_.size()) return;
  const std::string code = listArray_[size_t(indexPath.row)]->code();
  if (auto container = YRKTrendManager::trendForMinuteFrom(1)) container->resetWithStockListCurrentCode(listArray_, code);
}

void LHBExtendObject::loadData() {
  const std::string url = (newsServer_.empty() ? YRKConfiguredServer("NewsWebServer") : newsServer_) + kListPath;
  std::weak_ptr<LHBExtendObject> weak = std::static_pointer_cast<LHBExtendObject>(shared_from_this());
  fnd::DispatchQueue::globalQueue(fnd::DispatchQueue::Priority::High).async([weak, url] {
    std::string error;
    const std::optional<fnd::Bytes> body = JSONFormatFunc::synGetDataFromUrl(url, &error);
    // nullopt: the download failed (the entries stay); a value: the document's entries or none.
    std::optional<std::optional<std::vector<fnd::Value>>> outcome;
    if (body) outcome = entriesFromDocument(std::string_view(reinterpret_cast<const char*>(body->data()), body->size()));
    // The entries are only ever touched on the main queue.
    fnd::DispatchQueue::mainQueue().async([weak, outcome = std::move(outcome)] {
      auto self = weak.lock();
      if (!self) return;
      if (outcome) self->dicArray_ = outcome->value_or(std::vector<fnd::Value>());
      const bool asks = !self->dicArray_.empty();
      self->refreshStockList();
      // No quote reply will end a pull-down when nothing is asked: end it here.
      if (!asks) self->tellReceived();
    });
  });
}

void LHBExtendObject::refreshStockList() {
  if (dicArray_.empty() || !socketRequest_) return;
  std::vector<std::string> codes;
  for (const fnd::Value& entry : dicArray_) codes.push_back(entry["stockcode"].str());
  const fnd::Value request =
      YRKMarketDataInterfaceList::makeRequestStockListInfo(kListType, kFieldType, 0, 0, 0, 0, codes, 1, 0, true);
  std::weak_ptr<LHBExtendObject> weak = std::static_pointer_cast<LHBExtendObject>(shared_from_this());
  socketRequest_->sendRequestCompletionSuccessFailure(
      request, [](const fnd::Value&) {},
      [weak](const fnd::Value& response) {
        auto self = weak.lock();
        if (!self) return;
        auto reply = response.objectAs<MRDPackageData2955>();
        if (!reply) return;
        self->listArray_ = reply->rows();
        if (auto d = self->delegate()) {
          if (auto table = d->marketTableView()) table->reloadData();
          d->onReceiveData();
        }
      },
      [weak](const fnd::Value&) {
        if (auto self = weak.lock()) self->tellReceived();
      });
}

void LHBExtendObject::onMemoryWarning() {
  CMextendBaseObject::onMemoryWarning();
  listArray_.clear();
  dicArray_.clear();
}

}  // namespace yrk
