#pragma once
// The lottery account forms' input rules, checked on the device before anything is sent:
//
// - Identity numbers (validateIDCardNumber): white space and line breaks at both ends are
//   trimmed; 15 or 18 characters; the first two digits one of the 35 region codes; an 18-digit
//   number carries its birth date at characters 7-14 (years 1900 to 2099) and ends with the
//   ISO 7064 MOD 11-2 check character ("10X98765432"; a lower-case x is taken as X); a 15-digit
//   number carries a date of 19YY at characters 7-12 and has no check character. Dates follow
//   the calendar: February 29 exists only in leap years (divisible by 4, centuries only when
//   divisible by 400, so 1900 has none and 2000 has one).
// - Nicknames (nickNameWeight, nickNameProblem): every UTF-16 unit of U+4E00 to U+9FFF (the
//   Chinese characters, both ends included) weighs 2, any other unit 1; at most 12. Allowed are
//   those characters, ASCII letters and digits, "-" and "_"; the length is checked first.
// - Passwords (passwordLengthOk): 6 to 20 UTF-16 units, of any kind.
// - Bank card numbers (isCardNumber): 12 to 19 ASCII digits and nothing else.
// Stateless; any thread.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace yrk::YRKLTAccountChecks {

inline constexpr size_t kMinPasswordLength = 6;
inline constexpr size_t kMaxPasswordLength = 20;
inline constexpr size_t kMaxNickNameWeight = 12;

bool validateIDCardNumber(std::string_view text);

size_t nickNameWeight(std::string_view text);
enum class NickNameProblem { Empty, TooLong, SpecialCharacter };
// None when the nickname may be sent.
std::optional<NickNameProblem> nickNameProblem(std::string_view text);

bool passwordLengthOk(std::string_view password);
bool isCardNumber(std::string_view text);

}  // namespace yrk::YRKLTAccountChecks
