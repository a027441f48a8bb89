#include "YRKLTIndexChangeVC.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "UIKit/Label.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKLTSportsLotteryUtil.h"
#include "YRKLTUIUtil.h"

namespace yrk {

namespace YRKLTIndexChangeVC_detail {

gfx::Color colourOf(int8_t trend) {
  return trend == 1 ? gfx::Color::fromRGB(220, 40, 5) : trend == -1 ? gfx::Color::fromRGB(59, 82, 162) : gfx::Color(0, 0, 0);
}
std::string arrowOf(int8_t trend) { return trend == 1 ? "↑" : trend == -1 ? "↓" : ""; }
std::string markOf(int8_t trend) { return trend == 1 ? "升" : trend == -1 ? "降" : ""; }

std::shared_ptr<ui::Label> label(const gfx::Rect& f, int64_t tag) {
  auto l = std::make_shared<ui::Label>(f);
  l->setTag(tag);
  l->setFont(gfx::Font::systemFont(14));
  l->setTextAlignment(gfx::TextAlignment::Center);
  l->setBackgroundColor(gfx::Color::clear());
  l->setNumberOfLines(2);
  return l;
}

}  // namespace YRKLTIndexChangeVC_detail

namespace ICV = YRKLTIndexChangeVC_detail;

void YRKLTIndexChangeVC::initExtendedData() {
  YRKLotteryBaseViewController::initExtendedData();
  std::weak_ptr<YRKLTIndexChangeVC> weak = sharedAs<YRKLTIndexChangeVC>();
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock(); self && self->navigationController()) self->navigationController()->popViewController(true);
  }));
}

void YRKLTIndexChangeVC::setItem(const std::shared_ptr<YRKLTSportsIndexInfoItem>& item, const std::string& codeType,
                                 int32_t lotteryId, int32_t serviceType, const std::string& matchId) {
  item_ = item;
  codeType_ = codeType;
  corpid_ = item ? item->corpId : "";
  lotteryId_ = lotteryId;
  serviceType_ = serviceType;
  dMatchId_ = matchId;
  if (item) setTitle(item->corpName);
}

void YRKLTIndexChangeVC::loadUIData() {
  YRKLotteryBaseViewController::loadUIData();
  view()->setBackgroundColor(gfx::Color::fromRGB(255, 230, 200));
  createInfoPage();
}

void YRKLTIndexChangeVC::createInfoPage() {
  if (table_) return;
  const gfx::Rect b = view()->bounds();
  table_ = std::make_shared<ui::TableView>(gfx::Rect{10, 5, b.width() - 20, b.height() - 5}, ui::TableViewStyle::Plain);
  table_->layer()->setCornerRadius(4);
  table_->setClipsToBounds(true);
  table_->setBackgroundColor(gfx::Color::clear());
  table_->setDataSource(sharedAs<YRKLTIndexChangeVC>());
  table_->setTableDelegate(sharedAs<YRKLTIndexChangeVC>());
  table_->setTableFooterView(std::make_shared<ui::View>(gfx::Rect{}));
  view()->addSubview(table_);
  requestIndexLogInfo();
}

void YRKLTIndexChangeVC::requestIndexLogInfo() {
  doReqLotteryNormalData(YRKLTSportsLotteryUtil::headerDicWithServiceType(serviceType_),
                         fnd::Value::dictionary({{"type", static_cast<int64_t>(lotteryId_) * 1000 + 108},
                                                 {"code", codeType_},
                                                 {"corpid", corpid_},
                                                 {"dMatchId", dMatchId_}}));
}

void YRKLTIndexChangeVC::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  auto log = std::dynamic_pointer_cast<YRKLTInterface200SubType121108>(reply);
  // A refused answer leaves the list as it is.
  if (!log || (!log->error().empty() && log->error() != "0")) return;
  std::vector<std::shared_ptr<YRKLTSportsIndexLogInfoItem>> records = log->indexLogList ? *log->indexLogList
                                                                                        : std::vector<std::shared_ptr<YRKLTSportsIndexLogInfoItem>>();
  std::weak_ptr<YRKLTIndexChangeVC> weak = sharedAs<YRKLTIndexChangeVC>();
  fnd::DispatchQueue::mainQueue().async([weak, records = std::move(records)]() mutable {
    auto self = weak.lock();
    if (!self) return;
    self->records_ = std::move(records);
    if (self->table_) self->table_->reloadData();
  });
}

ui::TableViewCellPtr YRKLTIndexChangeVC::cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) {
  const std::string id = ip.row == 0 ? "CellIdentifier" : "Cell";
  auto cell = table.dequeueReusableCellWithIdentifier(id);
  const double w = table.bounds().width();
  if (!cell) {
    cell = std::make_shared<ui::TableViewCell>(ui::TableViewCellStyle::Default, id);
    cell->setSelectionStyle(ui::TableViewCellSelectionStyle::None);
    cell->setBackgroundColor(gfx::Color::fromRGB(255, 249, 242));
    cell->contentView()->setBackgroundColor(gfx::Color::fromRGB(255, 251, 243));
    if (ip.row == 0) {
      auto a = ICV::label({30, 0, 100, 44}, 1);
      a->setText("更新时间");
      a->setFont(gfx::Font::systemFont(15));
      auto b = ICV::label({160, 0, 100, 44}, 2);
      b->setText("盘口变化");
      b->setFont(gfx::Font::systemFont(15));
      b->setTextAlignment(gfx::TextAlignment::Right);
      cell->contentView()->addSubview(a);
      cell->contentView()->addSubview(b);
    } else {
      const double c = w / 4;
      for (int i = 0; i < 4; ++i) cell->contentView()->addSubview(ICV::label({c * i, 0, c, 44}, 10 + i));
      auto mark = ICV::label({c * 2 + c - 22, 14, 16, 16}, 20);
      mark->setFont(gfx::Font::systemFont(10));
      mark->setTextColor(gfx::Color(1, 1, 1));
      cell->contentView()->addSubview(mark);
    }
  }
  cell->setFrame({0, 0, w, 44});
  if (ip.row == 0 || static_cast<size_t>(ip.row - 1) >= records_.size()) return cell;
  const auto& r = *records_[static_cast<size_t>(ip.row - 1)];
  const auto set = [&](int64_t tag, const std::string& text, std::optional<gfx::Color> colour) {
    auto l = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(tag));
    if (!l) return;
    l->setText(text);
    l->setTextColor(colour.value_or(gfx::Color(0, 0, 0)));
  };
  set(10, r.updateTime, std::nullopt);
  set(11, r.v1 + ICV::arrowOf(r.v1Trend), ICV::colourOf(r.v1Trend));
  const bool kind1 = codeType_ == "1", kind2 = codeType_ == "2";
  set(12, r.v2 + (kind1 ? ICV::arrowOf(r.v2Trend) : ""), kind1 ? ICV::colourOf(r.v2Trend) : gfx::Color(0, 0, 0));
  set(13, r.v3 + ICV::arrowOf(r.v3Trend), ICV::colourOf(r.v3Trend));
  if (auto mark = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(20))) {
    mark->setText(kind2 ? ICV::markOf(r.v2Trend) : "");
    mark->setBackgroundColor(kind2 && r.v2Trend != 0 ? ICV::colourOf(r.v2Trend) : gfx::Color::clear());
  }
  return cell;
}

std::vector<std::string> YRKLTIndexChangeVC::rowTexts(int64_t r) {
  std::vector<std::string> out;
  if (!table_) return out;
  auto cell = cellForRowAtIndexPath(*table_, {0, r});
  for (int64_t tag : {10, 11, 12, 13, 20})
    if (auto l = std::dynamic_pointer_cast<ui::Label>(cell->contentView()->viewWithTag(tag))) out.push_back(l->text());
  return out;
}

}  // namespace yrk
