/*
 * Decodes UTF-8 with GLib's fast converter, which does no validation, and copies the result before
 * its buffer is freed.
 */
#include "Unicode.h"

#include "Owned.h"

#include <glib.h>

namespace pack {

std::u32string decodeUtf8(const std::string& text) {
    glong length = 0;
    const Owned<gunichar, g_free> decoded(
        g_utf8_to_ucs4_fast(text.data(), static_cast<glong>(text.size()), &length));
    return {decoded.get(), decoded.get() + length};
}

} // namespace pack
