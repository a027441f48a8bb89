#pragma once
// NewsArticleHtml: what the article page shows of an article document, as HTML for the web
// view that draws it (no scripts, no bridge).
//
// sanitize(html, maxImageWidth): the article body reduced to an allow-list:
//   - kept elements: text structure (p, br, div, span, h1-h6, b, strong, i, em, u, s, sub, sup,
//     small, big, font, center, blockquote, pre, code, hr), lists, tables, figures, a, img;
//   - elements dropped with everything inside: script, style, iframe, frame, frameset, object,
//     embed, applet, form, input, button, select, textarea, noscript, template, svg, math,
//     audio, video, canvas, link, meta, base, title, head; comments and declarations go too;
//   - any other element loses its tags and keeps its content;
//   - kept attributes: a href (http, https, or the application's "@min=" stock links), img src
//     (http and https only; a picture without one goes), width, height, alt, title, align,
//     colspan, rowspan; every "on..." handler, style, class, id and anything else goes. A
//     scheme is read after entities and blanks are undone, so "jav&#97;script:" is no way in;
//   - every picture wider than maxImageWidth is scaled down to it (height in proportion), a
//     picture without a size gets "max-width" of maxImageWidth, and each picture is wrapped in
//     the tap link "imgfunction:imgUrl=<src>&imgWidth=<w>imgHeight=<h>" (UIWebView+ImageScale)
//     unless it already sits in a link.
// Text and attribute values keep their entities; a stray "<" in text is written "&lt;".
//
// escapeText: a plain text (title, source) for HTML.
//
// page(title, sourceLine, body, fontSize, extra, textColour): the article document: a style
// element with the body, h3 and h5 rules (body x + extra, h3 x + 3 + extra, h5 x − 3 + extra,
// sizes printed as "%f" with the unit "px", which an engine in standards mode needs; title and
// body in `textColour`, "#000000" unless the page is dark, the source line "#919191"), then an
// h3 with the title, an h5 with the source line and a span "word-break:break-all" holding the
// body, all wrapped in <div id="webview_content_wrapper">.
// sourceLine(source, date): "来源:<source> <date>", or the date alone without a source.
//
// relatedStocks(content): the codes of the "href=\"@min=" links of the raw content: the 8
// characters after each, when at least one more character follows; each code once, in order.
//
// Thread-safe: pure functions.

#include <string>
#include <vector>

namespace yrk::NewsArticleHtml {

std::string sanitize(const std::string& html, double maxImageWidth);
std::string escapeText(const std::string& text);
std::string sourceLine(const std::string& source, const std::string& date);
std::string page(const std::string& title, const std::string& sourceLine, const std::string& body, double fontSize,
                 double extra, const std::string& textColour = "#000000");
std::vector<std::string> relatedStocks(const std::string& content);

}  // namespace yrk::NewsArticleHtml
