#pragma once
// YRKLTBreakevenAnalysisView: the trade tab's breakeven tool. From the amounts on home win, draw
// and away win (the market's traded volumes, "交易量", or the user's own, "自定义") and one company's
// odds (or the user's), it shows per result the bookmaker's gain or loss if that result comes
// true (total − amount × odds) and the result's share of the total.
//
// Layout for W x H (the page gives 300): the input grid of 4 rows of 30 at the top ("选项", the
// amount-source and company menus; "主胜", "平局", "客胜" with their amount and odds fields), the band
// (0, 120, W, 60) with "计算盈亏", and the result grid in the last 120 points ("庄家盈亏", "盈亏指数").
//
// The calculation (calculate): amounts are read as whole numbers for the total and the gains
// ("12.7" counts 12), as decimals for their own share; the texts are "%.2f". Mend: a total of 0
// gives no gain or share text ("--") instead of a division by zero.
//
// The input filter: a "." only when the field has none; otherwise digits only, or a deletion.
// Filling (updateEntityWithVolumnEntity) always takes the first entities and recalculates.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/TextField.h"
#include "YRKLTMatchAnalysisReplies.h"
#include "YRKLTMenus.h"

namespace yrk {

class YRKLTBreakevenAnalysisView;

class breakeventAnalysisDelegate {
 public:
  virtual ~breakeventAnalysisDelegate() = default;
  virtual void textBeginBreakevenView(YRKLTBreakevenAnalysisView&) {}
  virtual void textReturnBreakevenView(YRKLTBreakevenAnalysisView&) {}
};

namespace YRKLTBreakeven {
struct Result {
  std::array<std::string, 3> gains, shares;
};
// The texts of the three results from the six field texts.
Result calculate(const std::array<std::string, 3>& amounts, const std::array<std::string, 3>& odds);
// Whether a replacement may go into a field holding `current`.
bool accepts(const std::string& current, const std::string& replacement);
}  // namespace YRKLTBreakeven

class YRKLTBreakevenAnalysisView : public CMView, public TitlePopMenuViewDelegate, public ui::TextFieldDelegate {
  FND_CLASS(YRKLTBreakevenAnalysisView)

 public:
  static constexpr int64_t kVolumnTag = 1000, kHostTag = 1001, kCalculateTag = 1002;
  static constexpr int64_t kVolumnMenuTag = 1199, kHostMenuTag = 1200;

  static std::shared_ptr<YRKLTBreakevenAnalysisView> create(const gfx::Rect& frame);
  explicit YRKLTBreakevenAnalysisView(const gfx::Rect& frame = {});

  void updateEntityWithVolumnEntity(const std::vector<std::shared_ptr<YRKLTTradeAnalysisVolume>>& volumes,
                                    const std::vector<std::shared_ptr<YRKLTTradeAnalysisInfoItem>>& hosts);
  void doCalculate();
  void buttonAction(int64_t tag);
  void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) override;
  void chooseRow(int32_t index);  // the open menu's row
  void closePopView();

  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  void textFieldDidBeginEditing(ui::TextField&) override;
  bool textFieldShouldReturn(ui::TextField&) override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

  void setDelegate(const std::shared_ptr<breakeventAnalysisDelegate>& d) { delegate_ = d; }
  const std::array<std::shared_ptr<ui::TextField>, 3>& volFields() const { return vol_; }
  const std::array<std::shared_ptr<ui::TextField>, 3>& hostFields() const { return host_; }
  const std::array<std::shared_ptr<ui::Label>, 3>& breakevenLabels() const { return breakeven_; }
  const std::array<std::shared_ptr<ui::Label>, 3>& indexLabels() const { return index_; }
  const std::shared_ptr<ui::Label>& valueLabel() const { return valueLabel_; }
  const std::shared_ptr<ui::Label>& hostLabel() const { return hostLabel_; }
  const std::shared_ptr<ui::Button>& calculateButton() const { return calculate_; }
  const std::vector<std::string>& pick2Array() const { return pick2Array_; }
  int32_t popViewIndex() const { return popViewIndex_; }
  int32_t popView2Index() const { return popView2Index_; }
  std::shared_ptr<CancelPopMenuView> openMenu() const;

 private:
  void build();
  void returned();

  std::weak_ptr<breakeventAnalysisDelegate> delegate_;
  std::array<std::shared_ptr<ui::TextField>, 3> vol_, host_;
  std::array<std::shared_ptr<ui::Label>, 3> breakeven_, index_;
  std::shared_ptr<ui::Label> valueLabel_, hostLabel_;
  std::shared_ptr<ui::Button> volumnButton_, hostButton_, calculate_;
  std::vector<std::shared_ptr<YRKLTTradeAnalysisVolume>> volumes_;
  std::vector<std::shared_ptr<YRKLTTradeAnalysisInfoItem>> hosts_;
  std::vector<std::string> pick2Array_, volueArray_{"交易量", "自定义"};
  int32_t pickViewType_ = 0, popViewIndex_ = 0, popView2Index_ = 0;
  bool built_ = false;
};

}  // namespace yrk
