#pragma once
// YRKLTPassModeView: the pass-mode sheet of the sports confirmation pages. A grid of toggle
// buttons, four to a row: first the free passes (单关, 2串1, ...), then, 11 points lower, the
// combined ones (3串4, ...), as the ticket's matches, bankers and plays offer them
// (LotteryPassMode::passModesMergeWithCount). The page adds contentView() to its view and moves
// it into place; the sheet itself never animates.
//
// Layout (S screen width, w = (S - 60) / 4): button i of a list at (10 + (i mod 4)(w + 10),
// y + 40 (i div 4)), w x 30; y starts at 10 and grows by 40 a started row; 11 more before the
// combined passes. The content height H is the final y. With a height limit L (> 0) below H the
// sheet is L high and scrolls (content H); the container stands at (5, -H, S - 10, height) with a
// 12 x 11 arrow under its bottom edge at x 45, which adds 11 to its height.
// Buttons: white titles, yellow (252, 228, 42) when chosen, system font 14, corner radius 3; each
// carries its mode (its tag is the mode's code).
//
// passModes(): the chosen modes in the order chosen (the modes given at the start that the sheet
// offers come first, in the sheet's order); selectedPassModes(): the same sorted by code. Every
// tap switches its button and tells the delegate the new list. No matches: no content view.
// Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "CMButton.h"
#include "LotteryPassMode.h"
#include "UIKit/View.h"

namespace yrk {

class YRKLTPassModeView;
class YRKLTToggleButton;

class YRKLTPassModeViewDelegate {
 public:
  virtual ~YRKLTPassModeViewDelegate() = default;
  virtual void passModeViewDidChangePassMode(YRKLTPassModeView& sheet, const std::vector<LotteryPassModePtr>& modes) {}
};

class YRKLTPassModeView : public fnd::Object, public ToggleButtonDelegate {
  FND_CLASS(YRKLTPassModeView)

 public:
  YRKLTPassModeView(const std::vector<LotteryPassModePtr>& selected, uint64_t gameCount, uint64_t markCount,
                    const std::vector<int64_t>& types, double maxHeight);
  // Builds the buttons (they need the sheet as their delegate, so after the sheet is shared).
  static std::shared_ptr<YRKLTPassModeView> make(const std::vector<LotteryPassModePtr>& selected, uint64_t gameCount,
                                                 uint64_t markCount, const std::vector<int64_t>& types,
                                                 double maxHeight);
  ~YRKLTPassModeView() override;

  // What the sheet would offer: the free passes, then the combined ones.
  static std::vector<LotteryPassModePtr> passModesWithCount(uint64_t count, uint64_t danCount,
                                                            const std::vector<int64_t>& types);

  const std::vector<LotteryPassModePtr>& passModes() const { return passModes_; }
  std::vector<LotteryPassModePtr> selectedPassModes() const;
  const ui::ViewPtr& contentView() const { return contentView_; }
  double contentHeight() const { return contentHeight_; }
  void setDelegate(const std::shared_ptr<YRKLTPassModeViewDelegate>& d) { delegate_ = d; }
  // The button of a mode's name (what a test taps); none when not offered.
  std::shared_ptr<YRKLTToggleButton> buttonNamed(const std::string& name) const;

  bool answersDidSelect() const override { return true; }
  void toggleButtonDidSelect(ToggleButton& button, bool selected, const fnd::Value& userInfo) override;

 private:
  void build();

  std::vector<LotteryPassModePtr> initial_;
  uint64_t gameCount_, markCount_;
  std::vector<int64_t> types_;
  double maxHeight_;
  double contentHeight_ = 0;
  std::vector<LotteryPassModePtr> passModes_;
  std::vector<std::pair<LotteryPassModePtr, std::shared_ptr<YRKLTToggleButton>>> buttons_;
  ui::ViewPtr contentView_;
  std::weak_ptr<YRKLTPassModeViewDelegate> delegate_;
};

}  // namespace yrk
