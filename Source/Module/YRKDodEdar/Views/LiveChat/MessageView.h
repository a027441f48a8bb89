#pragma once
// MessageView: one line of a room's chat list. The sender's name and the text form one wrapped
// paragraph "name：text" (the text alone without a name) in the 17-point system font with 3 of
// line spacing; the name and its colon take the name colour, the text (found from the end) the
// text colour. The text is shown as it came, never read as markup.
//
// With a level badge (DodEdarLevelView at (7, 3.5, 29, 15)) the paragraph starts with nine spaces
// that leave room for it. The label's height is a whole number of lines: one line is what "测试"
// measures with the spacing under it, and the paragraph's height (each line with its spacing)
// is rounded to the nearest number of lines. A red-envelope
// line carries a button under the label, 1.5 lines high and 270/70 as wide, and the line grows by
// that height plus 5.
//
// The line's frame is (0, 0, width, lineHeight) once built. A tap on the name (the transparent
// button over it) calls the delegate's messageViewButtonClick, a tap on the red envelope its
// briberyButtonClick; both only while a delegate is set. Main thread.

#include <memory>
#include <string>

#include "DodEdarLevelView.h"
#include "Graphics/Color.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/View.h"

namespace yrk {

class MessageView;

class MessageViewDelegate {
 public:
  virtual ~MessageViewDelegate() = default;
  virtual void messageViewButtonClick(MessageView&) {}
  virtual void briberyButtonClick(MessageView&) {}
};

class MessageView : public ui::View {
  FND_CLASS(MessageView)

 public:
  static constexpr double kFontSize = 17;
  static constexpr double kLineSpacing = 3;
  static constexpr double kInset = 7;
  static constexpr char kBadgeRoom[] = "         ";

  MessageView() = default;
  static std::shared_ptr<MessageView> initWithMessage(const std::string& message, const std::string& userid,
                                                      const std::string& user, const std::string& level,
                                                      bool isshowlevel, gfx::Color usercolor, gfx::Color textcolor,
                                                      double width, const std::string& briberyUrl);

  // The height of one line of chat text in a box `width` wide.
  static double oneLineHeight(double width);
  // The label's height for a paragraph measuring `measured` with lines `line` high.
  static double roundedHeight(double measured, double line);

  const std::string& userId() const { return userId_; }
  const std::string& briberyUrl() const { return briberyUrl_; }
  double date() const { return date_; }
  void setDelegate(const std::shared_ptr<MessageViewDelegate>& d) { delegate_ = d; }
  const std::shared_ptr<ui::Label>& messageLabel() const { return messageLabel_; }
  const std::shared_ptr<ui::Button>& userClick() const { return userClick_; }
  const std::shared_ptr<DodEdarLevelView>& levelView() const { return levelView_; }
  const std::shared_ptr<ui::Button>& briberyClick() const { return briberyClick_; }

  void buttonClick();
  void briberyClickAction();

 private:
  void build(const std::string& message, const std::string& user, const std::string& level, bool isshowlevel,
             gfx::Color usercolor, gfx::Color textcolor, double width);

  std::string userId_, briberyUrl_;
  double date_ = 0;
  std::weak_ptr<MessageViewDelegate> delegate_;
  std::shared_ptr<ui::Label> messageLabel_;
  std::shared_ptr<ui::Button> userClick_, briberyClick_;
  std::shared_ptr<DodEdarLevelView> levelView_;
};

}  // namespace yrk
