/*
 * Picks the caption for an action, keeps it on screen for a fixed time and draws it as a bubble of
 * three images. showAction goes through showText, which fills m_text and restarts m_remainingMs;
 * update counts that down. getText turns empty once the time has run out, and draw leaves at that
 * point, so the old text may stay in m_text.
 */
#include "CGameDisplayElementBubbleCaption.h"

#include "CGameApp.h"

#include <algorithm>

namespace {

constexpr int kShownMs = 1600;
constexpr int kFadeMs = 300;

// Having no chips left overrides the wording of a call, bet or raise, but not of a check or a
// fold. An action without a caption gives kNoResource, which showText takes as no text.
ResourceId getCaption(ActionCode action, bool hasNoChips) {
    switch (action) {
    case ActionCode::Fold:
        return TEXT_BUBBLE_FOLD;
    case ActionCode::Check:
        return TEXT_BUBBLE_CHECK;
    case ActionCode::Call:
        return hasNoChips ? TEXT_BUBBLE_ALL_IN : TEXT_BUBBLE_CALL;
    case ActionCode::Bet:
        return hasNoChips ? TEXT_BUBBLE_ALL_IN : TEXT_BUBBLE_BET;
    case ActionCode::Raise:
        return hasNoChips ? TEXT_BUBBLE_ALL_IN : TEXT_BUBBLE_RAISE;
    case ActionCode::AllIn:
        return TEXT_BUBBLE_ALL_IN;
    default:
        return kNoResource;
    }
}

} // namespace

void CGameDisplayElementBubbleCaption::showAction(ActionCode action, int32_t amount) {
    // The bankroll is read at this moment, so the bet must already have left it for the caption to
    // become the all-in one.
    const ResourceId caption = getCaption(action, getDealer().getComputer().getBankroll() == 0);
    showText(caption);
    // The test is on the caption, not the action: a raise that became all-in gets no number.
    if (caption == TEXT_BUBBLE_BET || caption == TEXT_BUBBLE_RAISE)
        m_text.appendNumber(amount);
    if (getApp().getGameStructure().isCareerFinal())
        m_text.removeChar(u'$');
}

void CGameDisplayElementBubbleCaption::showText(ResourceId text) {
    const bool isText = static_cast<int32_t>(text) > 0;
    m_text = isText ? CTextLine(getPainter().getText(text)) : CTextLine();
    m_remainingMs = kShownMs;
}

std::u16string_view CGameDisplayElementBubbleCaption::getText() const {
    return m_remainingMs > 0 ? std::u16string_view(m_text) : std::u16string_view();
}

void CGameDisplayElementBubbleCaption::update(int elapsedMs) {
    countDown(m_remainingMs, elapsedMs);
}

void CGameDisplayElementBubbleCaption::draw() {
    const std::u16string_view text = getText();
    if (text.empty())
        return;
    const CTablePainter& painter = getPainter();
    // The pulse wants the age of the bubble, not what is left: with 1500 ms remaining it is 100 ms
    // old, a third of the way through the fade.
    const CTablePainter::AlphaScope fade(painter, getPulseAlpha(kShownMs - m_remainingMs, kShownMs, kFadeMs));
    const int textWidth = painter.getTextWidth(text);
    const int x = getWord(LayoutWord::BubbleX);
    const int y = getWord(LayoutWord::BubbleY);
    const int left = x + painter.getWidth(IMAGE_BUBBLE_LEFT);
    const int right = left + std::max(textWidth, getWord(LayoutWord::BubbleMinTextWidth));

    painter.drawImage(IMAGE_BUBBLE_LEFT, x, y);
    painter.tileImage(IMAGE_BUBBLE_MIDDLE, left, right, y);
    painter.drawImage(IMAGE_BUBBLE_RIGHT, right, y);
    // Centres the text between the end pieces: with left 20, right 80 and a text 40 wide it starts
    // at 30, leaving 10 on both sides.
    painter.drawText(text, (left + right - textWidth) / 2,
                     y + (painter.getHeight(IMAGE_BUBBLE_MIDDLE) - painter.getFontHeight()) / 2, Ink::White);
}
