#pragma once
// CMLabel: a label whose text sits at the top, the middle or the bottom of its bounds.
// verticalAlignment 0 top, 1 middle (the default), 2 bottom; any other value centres. Clear
// background. SmartLabel: a label drawn with fixed line, character and paragraph spacing.
// SmartView: an invisible view behind a tile's content that reports touch start, end and
// cancellation through callbacks (end and cancel 0.1 s later, on the main queue).

#include <cstdint>
#include <functional>
#include <memory>

#include "Graphics/AttributedString.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"

namespace yrk {

class CMLabel : public ui::Label {
  FND_CLASS(CMLabel)

 public:
  enum VerticalAlignment : int32_t { kVerticalAlignmentTop = 0, kVerticalAlignmentMiddle = 1, kVerticalAlignmentBottom = 2 };

  explicit CMLabel(const gfx::Rect& frame = {});

  int32_t verticalAlignment() const { return verticalAlignment_; }
  void setVerticalAlignment(int32_t alignment);

  // The text's rectangle in `bounds`: the full width, the text's height, placed by the alignment.
  gfx::Rect textRectForBounds(const gfx::Rect& bounds, int64_t numberOfLines) const;
  void drawTextInRect(gfx::Context& ctx, const gfx::Rect& rect);
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  int32_t verticalAlignment_ = kVerticalAlignmentMiddle;
};

// The text is laid out from the top of the bounds. "\r\n" counts as one line break. Kerning is
// the integer part of characterSpacing (none when it is 0); paragraph spacing is 15.
class SmartLabel : public ui::Label {
  FND_CLASS(SmartLabel)

 public:
  static constexpr double kParagraphSpacing = 15;

  explicit SmartLabel(const gfx::Rect& frame = {});

  double linesSpacing() const { return linesSpacing_; }
  void setLinesSpacing(double spacing);
  double characterSpacing() const { return characterSpacing_; }
  void setCharacterSpacing(double spacing);
  void setText(std::string text);

  // Rebuilds attributedString() from the label's text, font, colour and alignment.
  void initAttributedString();
  const gfx::AttributedString& attributedString() const { return attributedString_; }
  // Height of the text laid out at `width`: from the top to the bottom of the last line, plus 1
  // (0 for an empty text).
  int32_t getAttributedStringHeightWidthValue(int32_t width);

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  // Redraw requests made by the spacing setters (a value set again asks for none).
  uint64_t spacingRedrawCount() const { return spacingRedraws_; }

 private:
  gfx::AttributedString attributedString_;
  double linesSpacing_ = 4;
  double characterSpacing_ = 1;
  uint64_t spacingRedraws_ = 0;
};

class SmartView : public ui::View {
  FND_CLASS(SmartView)

 public:
  using Callback = std::function<void(const std::shared_ptr<SmartView>&)>;
  static constexpr double kReleaseDelay = 0.1;

  explicit SmartView(const gfx::Rect& frame = {});
  // A view of the superview's bounds, inserted behind all its subviews.
  static std::shared_ptr<SmartView> smartViewWithSuperView(const std::shared_ptr<ui::View>& superView);

  void bindTouchCallbacks(Callback start, Callback end) {
    startCallback_ = std::move(start);
    endCallback_ = std::move(end);
  }
  void bindTouchCallbacks(Callback start, Callback end, Callback cancel) {
    bindTouchCallbacks(std::move(start), std::move(end));
    cancelCallback_ = std::move(cancel);
  }
  const std::shared_ptr<ui::Button>& proxy() const { return proxy_; }
  void setProxy(std::shared_ptr<ui::Button> button) { proxy_ = std::move(button); }

  void touchesBegan(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesEnded(const ui::TouchSet& touches, const ui::Event* event) override;
  void touchesCancelled(const ui::TouchSet& touches, const ui::Event* event) override;

 private:
  void callLater(const Callback& callback);

  Callback startCallback_;
  Callback endCallback_;
  Callback cancelCallback_;
  std::shared_ptr<ui::Button> proxy_;
};

}  // namespace yrk
