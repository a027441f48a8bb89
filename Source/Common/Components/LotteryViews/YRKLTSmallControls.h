#pragma once
// The lottery's small controls.
//
// YRKLTToggleButton: a two-state button (pass modes, play options, filters) with a text colour,
// background colour and background picture per state, and a disabled picture. Built from its
// Look: a background picture view fills it (the normal picture, else the normal colour as the
// button's background); with a border colour and a width above 0 the button has that border,
// clipped, corner radius 3; a label (textLabel, centred, clear, the font) lies above; the text
// colour comes at the first layout. A tap asks the delegate (ToggleButtonDelegate) and flips the
// state unless it answers no; the layout then applies the state's colours and picture.
// setEnabled shows the disabled picture until the next layout.
//
// YRKLTCountdownLabel: counts down from startTime to endTime once a second, as "HH:MM:SS"
// (hours, minutes, seconds of the remaining whole seconds), on a thread timer of its own that
// fires at once: a 10-second countdown shows 00:00:09 at once. At zero it shows "00:00:00" and
// tells its delegate countdownEnd once, on the timer's thread; later ticks do nothing until the
// next startCountdown. The text is set on the main queue. Times are texts of a date pattern
// ("HH:mm:ss" unless given); startCountdown needs both. A reused label (endCountdown, new
// times, startCountdown) shows only the new countdown, even when the old timer was mid-tick.
//
// NODataView: the empty order list: "您暂无订单", a game icon, the slogan of its type and a
// "立即体验" button that opens game 205 (types 1, 2) or 2 (types 0, 3) through the game opener
// the lottery module installs. Types outside 0-3 keep the texts.
//
// YRKLTTableSectionHeaderView: a white header with a title and an arrow that turns sideways
// (0.3 s) when closed; a tap tells the delegate. YRKLTCollapseViewSection: a tappable header
// (arrow, background, title) that tells its delegate its table and section.
// Main thread, except the countdown's ticks.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "CMButton.h"
#include "CMView.h"
#include "Graphics/Image.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"

namespace ui {
class Button;
class TableView;
}

namespace yrk {

class YRKLTToggleButton : public ToggleButton {
  FND_CLASS(YRKLTToggleButton)

 public:
  struct Look {
    gfx::Font textFont = gfx::Font::systemFont(14);
    std::optional<gfx::Color> normalColor, selectedColor;
    std::optional<gfx::Color> normalBgColor, selectedBgColor;
    gfx::Image normalBgImage, selectedBgImage, disabledImage;
    std::optional<gfx::Color> borderColor;
    double borderWidth = 0;
  };

  YRKLTToggleButton(const gfx::Rect& frame, const std::shared_ptr<ToggleButtonDelegate>& delegate, Look look);

  // The class constructors of the colour, picture and bordered forms.
  static std::shared_ptr<YRKLTToggleButton> toggleButtonWithFrameColors(
      const gfx::Rect& frame, const std::shared_ptr<ToggleButtonDelegate>& delegate, const gfx::Font& font,
      gfx::Color normalColor, gfx::Color selectedColor, gfx::Color normalBgColor, gfx::Color selectedBgColor);
  static std::shared_ptr<YRKLTToggleButton> toggleButtonWithFrameImages(
      const gfx::Rect& frame, const std::shared_ptr<ToggleButtonDelegate>& delegate, const gfx::Font& font,
      gfx::Color normalColor, gfx::Color selectedColor, const gfx::Image& normalBgImage,
      const gfx::Image& selectedBgImage);
  static std::shared_ptr<YRKLTToggleButton> toggleButtonWithFrameColorsBorder(
      const gfx::Rect& frame, const std::shared_ptr<ToggleButtonDelegate>& delegate, const gfx::Font& font,
      gfx::Color normalColor, gfx::Color selectedColor, gfx::Color normalBgColor, gfx::Color selectedBgColor,
      gfx::Color borderColor, double borderWidth);

  const std::shared_ptr<ui::Label>& textLabel() const { return textLabel_; }
  const Look& look() const { return look_; }
  void setDisabledImage(const gfx::Image& image) { look_.disabledImage = image; }
  const std::shared_ptr<ui::ImageView>& backgroundImageView() const { return background_; }
  void setEnabled(bool on) override;

 protected:
  void onSelect() override;
  void onDeSelect() override;

 private:
  void show(std::optional<gfx::Color> text, const gfx::Image& image, std::optional<gfx::Color> background);

  Look look_;
  std::shared_ptr<ui::ImageView> background_;
  std::shared_ptr<ui::Label> textLabel_;
};

class YRKLTCountdownLabel;

class YRKLTCountdownLabelDelegate {
 public:
  virtual ~YRKLTCountdownLabelDelegate() = default;
  virtual void countdownEnd(YRKLTCountdownLabel& label) = 0;
};

class YRKLTCountdownLabel : public ui::Label {
  FND_CLASS(YRKLTCountdownLabel)

 public:
  using ui::Label::Label;
  ~YRKLTCountdownLabel() override;

  // Parses with the pattern ("HH:mm:ss" when empty); a text that does not parse clears the time.
  void setStartTimeWithString(const std::string& text, const std::string& format = {});
  void setEndTimeWithString(const std::string& text, const std::string& format = {});
  void setStartTimeEndTime(const std::string& start, const std::string& end, const std::string& format = {});
  std::optional<double> startTime() const { return startTime_; }
  std::optional<double> endTime() const { return endTime_; }

  void setDelegate(const std::shared_ptr<YRKLTCountdownLabelDelegate>& delegate);
  void startCountdown();
  void endCountdown();
  bool isCounting() const { return countdownTimer_ != nullptr; }
  // The running thread timer's holder (none when idle).
  const std::shared_ptr<fnd::Object>& countdownTimer() const { return countdownTimer_; }

  // The text of `remaining` seconds ("00:00:00" at or below 0).
  static std::string countdownText(double remaining);

 private:
  // One countdown's state, shared with its timer thread only. A timer that was ended may still
  // be in a tick; the generation keeps that tick off the label once a newer countdown (or the
  // end) has come.
  struct Run {
    uint64_t generation = 0;
    double interval = 0;
    bool finished = false;
    uint64_t ticks = 0;
  };
  static std::optional<double> parse(const std::string& text, const std::string& format);
  void countdownCallback(Run& run);

  std::optional<double> startTime_, endTime_;
  mutable std::mutex delegateMutex_;
  std::weak_ptr<YRKLTCountdownLabelDelegate> delegate_;
  std::shared_ptr<fnd::Object> countdownTimer_;
  std::atomic<uint64_t> generation_{0};
};

class NODataView : public ui::View {
  FND_CLASS(NODataView)

 public:
  // Opens a lottery game (the lottery redirect handler's local redirect).
  using GameOpener = std::function<void(int64_t gameId)>;
  static void setGameOpener(GameOpener opener);

  NODataView(const gfx::Rect& frame, int64_t typeIndex);

  void updateView(int64_t typeIndex);
  const std::string& labelText() const { return labelText_; }
  const std::string& iconName() const { return iconName_; }
  int64_t idx() const { return idx_; }
  // The game the button opens now.
  int64_t gameToOpen() const { return idx_ == 1 || idx_ == 2 ? 205 : 2; }
  const std::shared_ptr<ui::Button>& button() const { return button_; }

 private:
  void setupView();
  bool takeType(int64_t typeIndex);

  std::string labelText_, iconName_;
  int64_t idx_ = 0;
  std::shared_ptr<ui::Label> title_, description_;
  std::shared_ptr<ui::ImageView> icon_;
  std::shared_ptr<ui::Button> button_;
};

class YRKLTTableSectionHeaderView;

class YRKLTTableSectionHeaderViewDelegate {
 public:
  virtual ~YRKLTTableSectionHeaderViewDelegate() = default;
  virtual void buttonClickWithOwnerInTableSectionHeaderView(YRKLTTableSectionHeaderView& header) = 0;
};

class YRKLTTableSectionHeaderView : public CMView {
  FND_CLASS(YRKLTTableSectionHeaderView)

 public:
  static constexpr gfx::Color kLineColor = gfx::Color::fromRGB(213, 171, 106);

  YRKLTTableSectionHeaderView(const gfx::Rect& frame, const std::string& title);
  void setDelegate(const std::shared_ptr<YRKLTTableSectionHeaderViewDelegate>& d) { delegate_ = d; }
  void setArrowDirection(bool open);
  void updateTitle(const std::string& title);
  bool isOpen() const { return isOpen_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::ImageView>& arrowIV() const { return arrowIV_; }

 private:
  std::weak_ptr<YRKLTTableSectionHeaderViewDelegate> delegate_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::ImageView> arrowIV_;
  bool isOpen_ = true;
};

class YRKLTCollapseViewSection;

class YRKLTCollapseViewSectionDelegate {
 public:
  virtual ~YRKLTCollapseViewSectionDelegate() = default;
  virtual void collapseViewSection(YRKLTCollapseViewSection& header, const std::shared_ptr<ui::TableView>& table,
                                   int64_t section) = 0;
};

class YRKLTCollapseViewSection : public CMView {
  FND_CLASS(YRKLTCollapseViewSection)

 public:
  YRKLTCollapseViewSection(const gfx::Rect& frame, const std::string& title,
                           const std::shared_ptr<ui::TableView>& tableView, int64_t section);
  void setDelegate(const std::shared_ptr<YRKLTCollapseViewSectionDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<ui::ImageView>& titleArrow() const { return titleArrow_; }
  const std::shared_ptr<ui::ImageView>& collapseBackView() const { return collapseBackView_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  std::shared_ptr<ui::TableView> tableView() const { return tableView_.lock(); }
  const std::shared_ptr<ui::Button>& button() const { return button_; }

 private:
  std::weak_ptr<YRKLTCollapseViewSectionDelegate> delegate_;
  std::shared_ptr<ui::ImageView> titleArrow_, collapseBackView_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::weak_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Button> button_;
};

}  // namespace yrk
