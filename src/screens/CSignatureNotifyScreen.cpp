/*
 * Takes a single chip and builds a notice from its picture and name. Taking happens inside init,
 * so a chip must be waiting by then, and a second init would ask for another one.
 */
#include "CSignatureNotifyScreen.h"

#include "CGameApp.h"
#include "CGameDisplay.h"
#include "SignatureChipResources.h"

Result CSignatureNotifyScreen::init() {
    const SignatureChip chip = takeChip();
    debugAssert(chip != SignatureChip::None);
    const SignatureChipResources resources(chip);

    CPageComposer page = beginNotice();
    page.addImage(resources.picture);
    page.addSpacer();
    page.addText(TEXT_NEW_CHIP_LINE);
    page.addText(resources.name);
    return page.getResult();
}

SignatureChip CSignatureNotifyScreen::takeChip() {
    CGameDisplay& display = app().getGameDisplay();
    // The display's queue goes first; the career is asked only when that queue is empty.
    return display.hasQueuedChip() ? display.takeQueuedChip()
                                   : app().getGameStructure().getCareer().takePendingChip();
}
