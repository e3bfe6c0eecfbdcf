/*
 * Words the refusals of command-line options, with the user's text quoted in them.
 */
#include "CommandLine.h"

#include <algorithm>
#include <cctype>

namespace host::posix {

std::string quote(std::string_view text) {
    std::string quoted = "'" + std::string(text) + "'";
    // A line break in the text becomes '?'. The parameter is unsigned because iscntrl is undefined
    // for negative characters.
    std::replace_if(
        quoted.begin(), quoted.end(), [](unsigned char c) { return std::iscntrl(c); }, '?');
    return quoted;
}

std::string refuseUnknown(std::string_view option) {
    return "There is no option " + quote(option) + "; --help lists them.";
}

} // namespace host::posix
