/*
 * Builds a page of selectable items from either resource ids or ready strings, and keeps the id of
 * the item that was accepted. A setter must run before init, which lays out whichever list is
 * filled. Accepting or going back then settles the chosen id before the base class deals with the
 * event.
 */
#include "CMenuScreen.h"

#include "CGraphicFont.h"

void CMenuScreen::setTextItems(const ScreenFrame& frame, ResourceId header,
                               std::span<const ResourceId> items) {
    // Goes first because it clears the text items; storing them afterwards leaves at most one of
    // the two lists filled.
    setStringItems(frame, header, {});
    m_textItems = items;
}

void CMenuScreen::setStringItems(const ScreenFrame& frame, ResourceId header,
                                 std::span<const char16_t* const> items) {
    setParams(frame);
    m_header = header;
    m_textItems = {};
    m_stringItems = items;
}

Result CMenuScreen::init() {
    debugAssert(!m_textItems.empty() || !m_stringItems.empty());
    m_chosenId = 0;

    CPageComposer page = beginPage();
    if (m_header != kNoResource) {
        const CFont* font = context().font();
        page.addText(m_header);
        page.addSpacer(font ? font->getLineHeight() : 0);
    }
    if (m_stringItems.empty())
        page.addMenu(m_textItems, m_style);
    else
        page.addMenu(m_stringItems, m_style);
    return page.getResult();
}

bool CMenuScreen::onAccept(CWidget* sender) {
    // Under a header that fills the screen no item has the focus yet, and the page itself reports the key.
    if (!sender || sender->getClassId() != CSelectItemWidget::kClassId)
        return true;
    m_chosenId = sender->getId();
    return CFramedScreen::onAccept(sender);
}

bool CMenuScreen::onBack() {
    m_chosenId = 0;
    return CFramedScreen::onBack();
}
