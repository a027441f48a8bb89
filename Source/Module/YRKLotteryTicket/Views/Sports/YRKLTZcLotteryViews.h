#pragma once
// The football pools' rows and controls (widths for a 320-point screen, scaled to the screen):
//   YRKLTZcLotteryCathecticItemView  one option: title (home: rank then name; away: name then
//       rank; draw "VS" in red), odds "%.2f" below; chosen: white texts on red. Its tag is the
//       option tag (0, 1, 2).
//   YRKLTZcLotteryCathecticCell  a 58-high match row: a grey left column (order, start "HH:mm开始",
//       competition on its colour, arrow; a tap flips the expand state and tells the delegate),
//       then the three options. An option tap asks the delegate first, then toggles and reports.
//   YRKLTZcLotteryDropDown  the issue list hanging under the issue button (rows 30 high, the
//       chosen one red); choosing closes it, then tells the delegate.
//   YRKLTZcLotteryAnalysisCell  the 88-high analysis row: "投注比例", "历史交锋", "最新概率" for home
//       win, draw and away win, a spinner while loading, "详细赛事分析 >>".
//   YRKLTZcLotteryTransferCell  a 28-high confirmation row: order, (pick-9) the "胆" button, home
//       "VS" away, the chosen codes "3 1 0" in that order. The banker button asks its delegate
//       (which refuses a ninth) before it changes the match's mark.
// Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/ActivityIndicator.h"
#include "UIKit/Button.h"
#include "UIKit/Control.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "YRKLTZcLotteryModels.h"

namespace yrk {

class YRKLTZcLotteryCathecticItemView : public ui::Control {
  FND_CLASS(YRKLTZcLotteryCathecticItemView)

 public:
  YRKLTZcLotteryCathecticItemView(const gfx::Rect& frame, int32_t appendType);
  void setCathecticItem(const YRKLTZcLotteryCathecticItem& item, bool selected);
  void setTitle(const std::string& title, const std::string& odds, const std::string& append, bool selected);
  void setSelected(bool on) override;
  void toggle() { setSelected(!isSelected()); }
  // Colours of the normal and the selected state; any other state is ignored.
  void setTitleColor(gfx::Color c, ui::ControlState state) { setColor(title_c_, c, state); }
  void setAppendColor(gfx::Color c, ui::ControlState state) { setColor(append_c_, c, state); }
  void setOddsColor(gfx::Color c, ui::ControlState state) { setColor(odds_c_, c, state); }
  void setBackgroundColor(gfx::Color c, ui::ControlState state) { setColor(background_c_, c, state); }
  using ui::Control::setBackgroundColor;
  void setTitleNColor(gfx::Color c) { setTitleColor(c, ui::ControlState::Normal); }
  const YRKLTZcLotteryCathecticItemPtr& item() const { return item_; }
  void setItem(YRKLTZcLotteryCathecticItemPtr item) { item_ = std::move(item); }
  // What a test reads.
  std::string titleText() const;
  std::string oddsText() const { return odds_; }
  std::optional<gfx::AttributedString> titleAttributedText() const { return titleLabel_->attributedText(); }
  gfx::Color oddsColor() const { return oddsLabel_->textColor(); }
  const std::shared_ptr<ui::ImageView>& cathecticImageView() const { return cathecticImageView_; }

 private:
  // [0] not chosen, [1] chosen.
  using Pair = gfx::Color[2];
  void setColor(Pair& pair, gfx::Color c, ui::ControlState state);
  void reload();

  int32_t appendType_;
  std::string title_, append_, odds_;
  gfx::Color title_c_[2] = {gfx::Color::fromRGB(55, 55, 55), gfx::Color::white()};
  gfx::Color append_c_[2] = {gfx::Color::fromRGB(140, 140, 140), gfx::Color::white()};
  gfx::Color odds_c_[2] = {gfx::Color::fromRGB(140, 140, 140), gfx::Color::white()};
  gfx::Color background_c_[2] = {gfx::Color::clear(), gfx::Color::clear()};
  YRKLTZcLotteryCathecticItemPtr item_;
  std::shared_ptr<ui::ImageView> cathecticImageView_;
  std::shared_ptr<ui::Label> titleLabel_, oddsLabel_;
};

class YRKLTZcLotteryCathecticCell;

class YRKLTZcLotteryCathecticCellDelegate {
 public:
  virtual ~YRKLTZcLotteryCathecticCellDelegate() = default;
  virtual void onExpand(YRKLTZcLotteryCathecticCell& cell, ui::Button& button) {}
  virtual bool shouldCathectic(YRKLTZcLotteryCathecticCell& cell, YRKLTZcLotteryCathecticItemView& view) {
    return true;
  }
  virtual void onCathectic(YRKLTZcLotteryCathecticCell& cell, YRKLTZcLotteryCathecticItemView& view) {}
};

class YRKLTZcLotteryCathecticCell : public ui::TableViewCell {
  FND_CLASS(YRKLTZcLotteryCathecticCell)

 public:
  static constexpr double kHeight = 58;
  explicit YRKLTZcLotteryCathecticCell(const std::string& reuseIdentifier);
  void setDelegate(const std::shared_ptr<YRKLTZcLotteryCathecticCellDelegate>& d) { delegate_ = d; }
  bool expand() const { return expand_; }
  void setExpand(bool on);
  size_t indexInModel() const { return index_; }
  void setIndexInModel(size_t index) { index_ = index; }
  // Fills the row from a match (options, start line, order, competition) and its expand state.
  void setMatch(const YRKLTZcLotteryMatchModel& match, bool expanded);
  const std::shared_ptr<YRKLTZcLotteryCathecticItemView>& optionView(size_t tag) const { return options_.at(tag); }
  const std::shared_ptr<ui::Button>& expandButton() const { return expandButton_; }
  std::string orderText() const { return orderLabel_->text(); }
  std::string deadLineText() const { return deadLineLabel_->text(); }
  void onExpandTap();
  void onOptionTap(size_t tag);

 private:
  void setArrow(bool up);

  std::weak_ptr<YRKLTZcLotteryCathecticCellDelegate> delegate_;
  bool expand_ = false;
  size_t index_ = 0;
  std::shared_ptr<ui::Button> expandButton_;
  std::shared_ptr<ui::Label> orderLabel_, deadLineLabel_, competitionLabel_;
  std::shared_ptr<ui::ImageView> angleView_;
  std::vector<std::shared_ptr<YRKLTZcLotteryCathecticItemView>> options_;
};

class YRKLTZcLotteryDropDown : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(YRKLTZcLotteryDropDown)

 public:
  using Chosen = std::function<void(size_t row)>;
  YRKLTZcLotteryDropDown(const gfx::Rect& senderFrame, double rowHeight);
  void setChosen(Chosen chosen) { chosen_ = std::move(chosen); }
  void setTitles(std::vector<std::string> titles, size_t selected);
  // Opens with the marked row kept.
  void showDropDown() { showDropDownSelectedAtIndex(selected_); }
  void showDropDownSelectedAtIndex(size_t row);
  void hideDropDown();
  bool isDropDown() const { return open_; }
  const std::vector<std::string>& list() const { return list_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return table_; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(list_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return height_; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;

 private:
  gfx::Rect sender_;
  double height_;
  bool open_ = false;
  size_t selected_ = 0;
  std::vector<std::string> list_;
  std::shared_ptr<ui::TableView> table_;
  Chosen chosen_;
};

class YRKLTZcLotteryAnalysisCell : public ui::TableViewCell {
  FND_CLASS(YRKLTZcLotteryAnalysisCell)

 public:
  static constexpr double kHeight = 88;
  explicit YRKLTZcLotteryAnalysisCell(const std::string& reuseIdentifier);
  void setAnalysis(const YRKLTZcLotteryAnalysisPtr& analysis);
  const YRKLTZcLotteryAnalysisPtr& analysis() const { return analysis_; }
  size_t indexInModel() const { return index_; }
  void setIndexInModel(size_t index) { index_ = index; }
  // Line 0-2, column 0-2.
  std::string figureText(size_t line, size_t column) const { return figures_[line * 3 + column]->text(); }
  const std::shared_ptr<ui::ActivityIndicator>& indicator() const { return indicator_; }

 private:
  YRKLTZcLotteryAnalysisPtr analysis_;
  size_t index_ = 0;
  std::vector<std::shared_ptr<ui::Label>> figures_;
  std::shared_ptr<ui::ActivityIndicator> indicator_;
};

class YRKLTZcLotteryTransferCell;

class YRKLTZcLotteryTransferCellDelegate {
 public:
  virtual ~YRKLTZcLotteryTransferCellDelegate() = default;
  virtual bool shouldSelectedMark(YRKLTZcLotteryTransferCell& cell) { return true; }
  virtual void didSelectedMark(YRKLTZcLotteryTransferCell& cell) {}
};

class YRKLTZcLotteryTransferCell : public ui::TableViewCell {
  FND_CLASS(YRKLTZcLotteryTransferCell)

 public:
  static constexpr double kHeight = 28;
  // The chosen codes in the fixed order 3, 1, 0, one blank between.
  static std::string optionsText(const YRKLTZcLotteryMatchModel& match);

  YRKLTZcLotteryTransferCell(int32_t lotteryType, const std::string& reuseIdentifier);
  void setDelegate(const std::shared_ptr<YRKLTZcLotteryTransferCellDelegate>& d) { delegate_ = d; }
  void setMatchModel(const YRKLTZcLotteryMatchModelPtr& match);
  const YRKLTZcLotteryMatchModelPtr& matchModel() const { return match_; }
  const std::shared_ptr<ui::Button>& markButton() const { return markButton_; }
  std::string cathecticText() const { return cathecticLabel_->text(); }
  void onMark();

 private:
  void paintMark();

  std::weak_ptr<YRKLTZcLotteryTransferCellDelegate> delegate_;
  YRKLTZcLotteryMatchModelPtr match_;
  std::shared_ptr<ui::Label> orderLabel_, homeLabel_, awayLabel_, cathecticLabel_;
  std::shared_ptr<ui::Button> markButton_;
};

}  // namespace yrk
