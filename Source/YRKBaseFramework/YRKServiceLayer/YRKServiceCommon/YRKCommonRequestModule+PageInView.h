#pragma once
// Where the usage statistics learn the page in view when the application becomes active: the
// stock page container resumes its own duration (20131), a root tab below 5 its tab's (20125 +
// index). The service layer cannot name the application's pages, so the composition root
// installs the source; a module made with a visiblePage option of its own keeps that one.
// Without a source no page is in view and becoming active resumes duration 0.

#include <functional>

#include "YRKCommonRequestModule.h"

namespace yrk::YRKCommonRequestModule_PageInView {

// Replaces the source (null: none). Any thread.
void setVisiblePageSource(std::function<YRKCommonRequestModule::VisiblePage()> source);

}  // namespace yrk::YRKCommonRequestModule_PageInView
