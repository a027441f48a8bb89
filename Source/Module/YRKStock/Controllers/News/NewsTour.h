#pragma once
// The news steps of the program's tour (YRKTour.h), order 700 on: the news tab on its columns
// (the headlines with their carousel, the express news, the flash column with a flash opened in
// place, the personalised news over the push service, a web column), a headline opened (the
// article page), the market tab's news pages (the market news list and the express column's
// more page through its function link), and the themes and fund pages from the news tab's menu,
// with a theme's detail page.

#include "YRKTour.h"

namespace yrk {

void registerNewsTourSteps(YRKTour& tour);

}  // namespace yrk
