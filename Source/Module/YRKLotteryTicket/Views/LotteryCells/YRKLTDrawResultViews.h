#pragma once
// The one-line result views of the draw results list (tab 2 of the lottery).
//
// YRKLTDigitalLotteryView: a number game's latest draw on one line, from the view's left edge,
// 20 high. `refreshResult` shows its text in system font 19: without "|" all in red
// (255, 59, 60); with "|" every "|" becomes two blanks, the part before the first one red and
// the rest blue (23, 137, 236); the result label is as wide as the text. Beside it, 20 points
// right of the result and as wide as their texts in system font 14, grey (140, 140, 140):
// 3D's (game 1) "试机号:%@" (`updateTryNumber`), Quick3's (game 205) "和值:%d" and its pattern
// ("小 单" ... "大 双", `updateQuick3Data`). The other labels exist only for their games.
// `loadResultStringWithSpace` / `loadResultStringWithReplacing` give the texts the list feeds
// `refreshResult`: every character followed by a blank, every "," turned into a blank.
//
// YRKLTSportsLotteryView: a match on one line: home team, home score, ":", away score, away
// team (labels of 70, 30, 5, 30 and 70 points, centred, system font 16; teams grey
// 117, 117, 117, scores and colon 49, 49, 49). `loadHomeTeam` sets the names and the scores as
// "%d".
//
// YRKLTDigitalLotteryCell: one line of a bet record: the ball view (YRKLTDigitalLotteryAttributedView,
// 10, 0, w - 20, h - 25), under it the description ("%@  %d注  %d元": the line's bet type "单式",
// "复式" or "胆拖", its notes and 2 yuan a note) and a 1-point separator. updateData takes a
// plan in full and changes nothing without the plan, its bet description, the description's
// numbers or the line asked for. The ball view writes the red numbers, then the blue numbers
// beyond the red count, as 15 x 15 labels in one row (17 points apart, from x 10, y 10) rather
// than all on one spot; a new fill replaces the balls of the last one.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "CMView.h"
#include "UIKit/Label.h"
#include "UIKit/TableViewCell.h"

namespace yrk {

class YRKLTAttributedLabel;
class YRKLTInterface208SubType1101;

class YRKLTDigitalLotteryView : public CMView {
  FND_CLASS(YRKLTDigitalLotteryView)

 public:
  static constexpr gfx::Color kFrontColour = gfx::Color::fromRGB(255, 59, 60);
  static constexpr gfx::Color kBackColour = gfx::Color::fromRGB(23, 137, 236);
  static constexpr gfx::Color kNoteColour = gfx::Color::fromRGB(140, 140, 140);

  YRKLTDigitalLotteryView(const gfx::Rect& frame, int64_t gameTypeId);

  static std::string loadResultStringWithSpace(std::string_view text);
  static std::string loadResultStringWithReplacing(std::string_view text);
  // The digits' sum (a character that is not a digit adds 0) and its pattern.
  static int AndValues(std::string_view text);
  static std::string kuaiSanPattern(int sum);

  void refreshResult(const std::string& text);
  void updateTryNumber(const std::string& number);
  void updateQuick3Data(const std::string& digits);

  int64_t gameTypeId() const { return gameTypeId_; }
  const std::shared_ptr<YRKLTAttributedLabel>& resultLabel() const { return resultLabel_; }
  const std::shared_ptr<ui::Label>& tryNumberLabel() const { return tryNumberLabel_; }
  const std::shared_ptr<ui::Label>& valueLabel() const { return valueLabel_; }
  const std::shared_ptr<ui::Label>& patternLabel() const { return patternLabel_; }

 private:
  // Places `label` with `text` `gap` points right of `after`'s right edge.
  static void placeAfter(ui::Label& label, const std::string& text, const ui::View& after);

  int64_t gameTypeId_ = 0;
  std::shared_ptr<YRKLTAttributedLabel> resultLabel_;
  std::shared_ptr<ui::Label> tryNumberLabel_, valueLabel_, patternLabel_;
};

class YRKLTSportsLotteryView : public CMView {
  FND_CLASS(YRKLTSportsLotteryView)

 public:
  explicit YRKLTSportsLotteryView(const gfx::Rect& frame = {});
  void loadHomeTeam(const std::string& homeTeam, const std::string& awayTeam, int32_t homeScore, int32_t awayScore);

  const std::shared_ptr<ui::Label>& homeTeamLabel() const { return homeTeamLabel_; }
  const std::shared_ptr<ui::Label>& awayTeamLabel() const { return awayTeamLabel_; }
  const std::shared_ptr<ui::Label>& homeScoreLabel() const { return homeScoreLabel_; }
  const std::shared_ptr<ui::Label>& awayScoreLabel() const { return awayScoreLabel_; }

 private:
  std::shared_ptr<ui::Label> homeTeamLabel_, homeScoreLabel_, awayScoreLabel_, awayTeamLabel_;
};

class YRKLTDigitalLotteryAttributedView : public CMView {
  FND_CLASS(YRKLTDigitalLotteryAttributedView)

 public:
  static constexpr gfx::Color kRed = gfx::Color::fromRGB(255, 59, 60);
  static constexpr gfx::Color kBlue = gfx::Color::fromRGB(23, 137, 236);
  explicit YRKLTDigitalLotteryAttributedView(const gfx::Rect& frame = {});
  void updateData(const std::vector<std::string>& redBalls, const std::vector<std::string>& blueBalls,
                  const std::vector<std::string>& winBalls);
  void updateData(const std::vector<std::string>&, const std::vector<std::string>&) {}
  static double getViewHeight(const std::vector<std::string>&, const std::vector<std::string>&) { return 100; }
  // 25 for any game but 2; for 2, 30 x ceil(n / 10) + 25 with n the numbers of the last
  // "red|blue" text.
  static double getViewHeight(const std::vector<std::string>& betTexts, int64_t gameTypeId);
  const std::vector<std::shared_ptr<ui::Label>>& ballLabels() const { return balls_; }

 private:
  std::vector<std::shared_ptr<ui::Label>> balls_;
};

class YRKLTDigitalLotteryCell : public ui::TableViewCell {
  FND_CLASS(YRKLTDigitalLotteryCell)

 public:
  static constexpr gfx::Color kLineColour = gfx::Color::fromRGB(219, 219, 219);
  YRKLTDigitalLotteryCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier, double cellHeight);
  void updateData(const std::shared_ptr<YRKLTInterface208SubType1101>& record, int64_t index);
  // "单式", "复式", "胆拖"; empty for another type.
  static std::string betTypeName(int32_t betTypeId);

  const std::shared_ptr<YRKLTDigitalLotteryAttributedView>& digitalLotteryAttributedView() const { return balls_; }
  const std::shared_ptr<ui::Label>& descriptionLabel() const { return descriptionLabel_; }
  const std::shared_ptr<ui::View>& lineView() const { return lineView_; }

 private:
  std::shared_ptr<YRKLTDigitalLotteryAttributedView> balls_;
  std::shared_ptr<ui::Label> descriptionLabel_;
  std::shared_ptr<ui::View> lineView_;
};

}  // namespace yrk
