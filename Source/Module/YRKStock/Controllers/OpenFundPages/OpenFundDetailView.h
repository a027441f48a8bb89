#pragma once
// OpenFundDetailView: the "概况" page of the fund pages: the fund's description drawn into the
// view's rectangle in the system font 15, wrapped by words, theme colour 40404. The page sizes the
// view to the text's height (sizeWithDetailStr: the text wrapped to the view's width, unlimited
// height) inside a vertical scroll view. setOpenFundDetail redraws. Main thread.

#include <string>

#include "CMView.h"
#include "Graphics/Font.h"

namespace yrk {

class OpenFundDetailView : public CMView {
  FND_CLASS(OpenFundDetailView)

 public:
  static constexpr double kFontSize = 15;
  static constexpr uint64_t kTextColorID = 40404;

  explicit OpenFundDetailView(const gfx::Rect& frame = {});

  const std::string& openFundDetail() const { return openFundDetail_; }
  void setOpenFundDetail(std::string text);
  gfx::Size sizeWithDetailStr(const std::string& text) const;

  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;
  void vcMsgThemeChange(const fnd::Notification& notification) override;

 private:
  std::string openFundDetail_;
};

}  // namespace yrk
