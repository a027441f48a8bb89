#pragma once
// The texts of XML property lists as the writers of this program write them: a text escaped for
// an element, and an element's plain content read back. fnd::plist's XML reader and writer use
// them, and so do the readers and writers of one fixed layout (the offline book's files), so that
// all of them agree on what a plain document is.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fnd::plist::xml {

// Appends `s` with "&", "<" and ">" written as entities.
void appendEscaped(std::string& out, std::string_view s);
// appendEscaped when canHold(s); false otherwise (`out` may then hold a part of `s`). One pass,
// for writers that check every text they write.
bool appendHeld(std::string& out, std::string_view s);
// Whether `s` can stand in an XML property list: valid UTF-8 without NUL or a control character
// other than tab, line feed and carriage return.
bool canHold(std::string_view s);
// An element's content with the five named entities read; nothing when it holds markup, another
// reference, a control character other than tab and line feed (a carriage return included) or
// invalid UTF-8, which a general XML reader reads by its own rules.
std::optional<std::string> plainText(std::string_view raw);
// plainText into `out` (its storage reused); false where plainText answers nothing (`out` is
// then unspecified).
bool readPlainText(std::string_view raw, std::string& out);
// A base-10 integer: an optional minus, digits without a leading zero, within 64 signed bits;
// nothing otherwise (libplist reads a leading zero as octal).
std::optional<int64_t> plainInteger(std::string_view digits);

}  // namespace fnd::plist::xml
