/*
 * Looks up the pending page's texts, sizes the box around them and composes the notice. The size
 * comes from wrapping the body in advance, so the text must be known before the box is fitted, and
 * the box is fitted before the page is composed. A resize repeats the fitting, as the line count
 * depends on the screen's width.
 */
#include "CTutorialScreen.h"

#include "CGameApp.h"
#include "CGraphicFont.h"
#include "CTextParser.h"
#include "CUtility.h"
#include "WidgetImages.h"

#include <algorithm>
#include <array>

namespace {

struct Page {
    ResourceId title;
    ResourceId body;
};

/// By TutorialPage.
constexpr std::array<Page, kTutorialPageCount> kPages = {{
    {TEXT_TUTORIAL_ACTION_MENU_TITLE, TEXT_TUTORIAL_ACTION_MENU_BODY},
    {TEXT_TUTORIAL_ODDS_BAR_TITLE, TEXT_TUTORIAL_ODDS_BAR_BODY},
    {TEXT_TUTORIAL_TILT_METER_TITLE, TEXT_TUTORIAL_TILT_METER_BODY},
    {TEXT_TUTORIAL_ON_TILT_TITLE, TEXT_TUTORIAL_ON_TILT_BODY},
}};

constexpr int kTextInset = 4;
/// Room for the title and the border, in lines of text.
constexpr int kExtraLines = 3;
constexpr int kSmallestMargin = 2;

} // namespace

Result CTutorialScreen::init() {
    GameStructure& structure = app().getGameStructure();
    debugAssert(structure.getTutorialPage() != TutorialPage::None);
    // The pending page is the index into the table, so it must be read before it is reset to None
    // below.
    const Page& texts = kPages[toInt(structure.getTutorialPage())];
    setTitle(texts.title);
    m_body = texts.body;
    fitBoxToText();
    structure.setTutorialPage(TutorialPage::None);

    CPageComposer page = beginNotice();
    if (CTextWidget* body = page.addText(m_body))
        body->addTouchZone();
    return page.getResult();
}

bool CTutorialScreen::handleEvent(EventId id, uint16_t p1, intptr_t p2) {
    if (id == EVENT_SCREEN_RESIZED)
        fitBoxToText();
    return CNoticeScreen::handleEvent(id, p1, p2);
}

void CTutorialScreen::fitBoxToText() {
    const CFont* font = context().font();
    const StringRef body = context().resources().getString(m_body);
    // Without a box, a font or a text there is nothing to measure, and the margins stay as they
    // were.
    if (!isOverlay() || !font || !body)
        return;

    const CRect screen = CUtility::getScreenRect();
    CTextParser parser;
    parser.setFont(font);
    parser.setText(body.get());
    // The width of the confirm key's image is taken off even though a box has no soft keys of its
    // own.
    parser.setWidth(screen.width - widthOf(context().image(IMAGE_SOFT_KEY_CONFIRM)) - kTextInset);
    parser.wrap();

    const int height =
        font->getHeight() * (parser.getLineCount() + kExtraLines) + word(LayoutWord::SpacerHeight);
    // Half of what is left goes above and below: 8 lines of height 16 and a spacer of 10 make 186,
    // which on a screen of 320 gives 67. A text taller than the screen would give a negative
    // margin, so the smallest one applies.
    setFrameMargins(0, std::max(kSmallestMargin, (screen.height - height) >> 1));
}
