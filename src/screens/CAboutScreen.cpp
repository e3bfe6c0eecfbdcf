/*
 * Fills one draggable text page with the version, set between two texts of the archive, and then
 * the credits.
 */
#include "CAboutScreen.h"

#include "CUtility.h"

#include <array>

Result CAboutScreen::init() {
    CPageComposer page = beginTextPage();
    // The pieces run on in the order they are appended; without a buffer none is written.
    if (CTextBuf* body = page.addTextBuffer(kLongTextCapacity, getFrame().getAlignment())) {
        std::array<char16_t, kShortTextCapacity> version{};
        CUtility::getVersionText(version);

        body->appendText(context().resources(), TEXT_ABOUT_BEFORE_VERSION);
        body->appendWide(version.data());
        body->appendText(context().resources(), TEXT_ABOUT_AFTER_VERSION);
        body->appendText(context().resources(), TEXT_ABOUT_CREDITS);
    }
    return page.getResult();
}
