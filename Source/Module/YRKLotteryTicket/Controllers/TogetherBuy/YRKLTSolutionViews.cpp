#include "YRKLTSolutionViews.h"

#include <cstdio>

#include "CommonFormatFunc.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "YRKLTPlanReplies.h"

namespace yrk {

namespace YRKLTSolutionViews_detail {

constexpr gfx::Color kPanel = gfx::Color::fromRGB(255, 233, 201);
constexpr gfx::Color kBand = gfx::Color::fromRGB(248, 219, 175);
constexpr gfx::Color kLine = gfx::Color::fromRGB(213, 171, 106);
constexpr gfx::Color kText = gfx::Color::fromRGB(64, 63, 59);
constexpr gfx::Color kButton = gfx::Color::fromRGB(240, 120, 20);

std::string money(double value) { return CommonFormatFunc::getMoneyFormatStringWith(static_cast<float>(value), true); }

}  // namespace YRKLTSolutionViews_detail

namespace SV = YRKLTSolutionViews_detail;

YRKLTSolutionPayView::YRKLTSolutionPayView(const gfx::Rect& frame,
                                           const std::shared_ptr<YRKLTSolutionPayViewDelegate>& delegate,
                                           const std::shared_ptr<ui::TextFieldDelegate>& fieldDelegate)
    : ui::View(frame), delegate_(delegate) {
  const double w = frame.width(), h = frame.height();
  setBackgroundColor(SV::kPanel);
  auto band = std::make_shared<ui::View>(gfx::Rect{0, 0, w, 35});
  band->setBackgroundColor(SV::kBand);
  addSubview(band);
  auto caption = std::make_shared<ui::Label>(gfx::Rect{5, 5, 35, 25});
  caption->setText("认购: ");
  caption->setFont(gfx::Font::systemFont(13));
  caption->setTextColor(SV::kText);
  addSubview(caption);
  buyTF_ = std::make_shared<ui::TextField>(gfx::Rect{40, 5, 85, 25});
  buyTF_->setFont(gfx::Font::systemFont(13));
  buyTF_->setTextColor(gfx::Color::black());
  buyTF_->setBackgroundColor(gfx::Color::white());
  buyTF_->setKeyboardType(ui::KeyboardType::NumberPad);
  buyTF_->setPlaceholder("0");
  buyTF_->setDelegate(fieldDelegate);
  addSubview(buyTF_);
  auto button = [&](const gfx::Rect& r, const char* title, int64_t tag, double size) {
    auto b = ui::Button::buttonWithType(ui::ButtonType::Custom);
    b->setFrame(r);
    b->setTag(tag);
    b->setTitle(std::string(title));
    b->setTitleColor(gfx::Color::white());
    b->titleLabel()->setFont(gfx::Font::systemFont(size));
    b->setBackgroundColor(SV::kButton);
    b->addTarget([this, tag](ui::Control&, const ui::Event*) { buttonAction(tag); }, ui::ControlEvents::TouchUpInside);
    addSubview(b);
  };
  button({130, 5, 60, 25}, "三分之一", 1011, 13);
  button({195, 5, 60, 25}, "半 包", 1012, 13);
  button({260, 5, 60, 25}, "全 包", 1013, 13);
  auto line = std::make_shared<ui::View>(gfx::Rect{0, 38, w, 1});
  line->setBackgroundColor(SV::kLine);
  addSubview(line);
  button({(w - 80) / 2, h - 35, 80, 30}, "付款", 1003, 20);
}

void YRKLTSolutionPayView::updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply) {
  if (!reply || !reply->projectInfo) return;
  maxCanBuy_ = reply->projectInfo->remainder();
}

void YRKLTSolutionPayView::buttonAction(int64_t tag) {
  const uint64_t m = maxCanBuy_;
  switch (tag) {
    case 1011: buyTF_->setText(std::to_string(third(m))); return;
    case 1012: buyTF_->setText(std::to_string(half(m))); return;
    case 1013: buyTF_->setText(std::to_string(m)); return;
    case 1003: {
      auto delegate = delegate_.lock();
      if (!delegate) return;
      const std::string text = buyTF_->text();
      uint64_t amount = 0;
      if (!text.empty() && text.size() <= 15 && text.find_first_not_of("0123456789") == std::string::npos)
        amount = std::stoull(text);
      delegate->solutionPayView(*this, amount, 0);
      return;
    }
    default: return;
  }
}

std::string YRKLTSolutionContentCell::messageFor(const YRKLTBetDescription& bet) {
  if (bet.isCanVisit) {
    if (bet.betTypeId == -1) return "此方案为先发后补，方案暂未补充！";
    if (bet.betTypeId == 3) return "此方案为单式投注，请登录网页查看！";
    return "";
  }
  if (bet.refuseCode == 2) return "此方案截止后才能查看！";
  if (bet.refuseCode == 3) return "此方案跟单后才能查看！";
  return "此方案保密！";
}

std::string YRKLTSolutionOrganizerCell::commissionText(const YRKLTInterface208SubType1101& reply) {
  const auto& p = reply.projectInfo;
  if (!p || p->sysProcessStepId <= 5) return "--";
  return SV::money(p->winAmount * p->commisionRate) + "元";
}

std::string YRKLTMySubscriptionHeaderView::subscriptionText(const YRKLTInterface208SubType1101& reply) {
  double sum = 0;
  if (reply.myJoinInfo)
    for (const auto& j : *reply.myJoinInfo) sum += j->amount;
  if (!(sum > 0)) return "未认购";
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.2f元", sum);
  return buf;
}

std::string YRKLTMySubscriptionHeaderView::bonusText(const YRKLTInterface208SubType1101& reply) {
  double won = 0;
  if (reply.myJoinInfo)
    for (const auto& j : *reply.myJoinInfo) won += j->winedAmount;
  const auto& p = reply.projectInfo;
  if (!p || p->sysProcessStepId <= 5 || !p->isWined) return "0.00元";
  return SV::money(won) + "元";
}

}  // namespace yrk
