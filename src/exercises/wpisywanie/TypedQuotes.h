#pragma once

#include <string>
#include <string_view>

// A pupil types the Polish quotation marks as plain double quotes ("), while accepted answers
// write them as "<" and ">". The quotes are turned alternately into "<" and ">", the first into
// "<", left to right. After a closing quote the character that follows is passed over, so a
// quote right behind a closing one stays a plain quote.
std::string TypedQuotesToMarks(std::string_view typed);
