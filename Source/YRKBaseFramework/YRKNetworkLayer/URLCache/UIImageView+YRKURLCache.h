#pragma once
// UIImageView+YRKURLCache: image views that show a picture loaded by URL (through
// YRKURLCacheManager).
//
// yrk_setImageWithURL(view, url, placeholder, completed):
//   1. the view's running task (`yrk_task`) is cancelled and cleared;
//   2. an empty URL shows the placeholder (or nothing) and ends; `completed` is not called;
//   3. the manager is asked: a cached picture shows at once (and `completed` gets it with no
//      error); otherwise the placeholder shows until the load ends, which shows its picture, or
//      the placeholder again when it brings none, and calls `completed` with the view's image,
//      the error and the URL. A load that timed out calls nothing and leaves the placeholder.
// A view reused for another URL before its answers arrived never shows the earlier URL's
// picture: every callback checks that the view still wants the URL it was made for.
//
// Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Graphics/Image.h"
#include "UIKit/ImageView.h"
#include "YRKURLCacheManager.h"

namespace yrk::UIImageView_YRKURLCache {

using Completed = std::function<void(const gfx::Image& image, const std::optional<YRKURLError>& error,
                                     const std::string& url)>;

// `manager` null: the shared manager.
void yrk_setImageWithURL(const std::shared_ptr<ui::ImageView>& view, const std::string& url,
                         const gfx::Image& placeholder, Completed completed,
                         const std::shared_ptr<YRKURLCacheManager>& manager = nullptr);
inline void yrk_setImageWithURL(const std::shared_ptr<ui::ImageView>& view, const std::string& url) {
  yrk_setImageWithURL(view, url, gfx::Image(), nullptr);
}
inline void yrk_setImageWithURL(const std::shared_ptr<ui::ImageView>& view, const std::string& url,
                                const gfx::Image& placeholder) {
  yrk_setImageWithURL(view, url, placeholder, nullptr);
}
inline void yrk_setImageWithURL(const std::shared_ptr<ui::ImageView>& view, const std::string& url,
                                Completed completed) {
  yrk_setImageWithURL(view, url, gfx::Image(), std::move(completed));
}

// The task loading the view's picture now (null when none), kept under "yrk_task".
YRKURLImageTaskPtr yrk_task(const ui::ImageView& view);
void setYrk_task(ui::ImageView& view, const YRKURLImageTaskPtr& task);

}  // namespace yrk::UIImageView_YRKURLCache
