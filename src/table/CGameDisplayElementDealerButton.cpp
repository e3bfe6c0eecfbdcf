/*
 * Draws the button at the place of whoever holds it, adding the slide's shift for the human and
 * subtracting it for the opponent, so that shifts of equal sign move opposite ways.
 */
#include "CGameDisplayElementDealerButton.h"

#include "CGameDisplay.h"

void CGameDisplayElementDealerButton::draw() {
    using enum LayoutWord;
    if (getState() == MenuMode::Hidden)
        return;
    if (getDisplay().doesHumanHaveButton()) {
        const int x = getWord(HumanButtonX) + getShift(getWord(HumanButtonShift));
        getPainter().drawImage(IMAGE_PLAYER_DEALER_BUTTON, x, getWord(HumanButtonY));
    } else {
        const int x = getWord(OpponentButtonX) - getShift(getWord(OpponentButtonShift));
        getPainter().drawImage(IMAGE_OPPONENT_DEALER_BUTTON, x, getWord(OpponentButtonY));
    }
}
