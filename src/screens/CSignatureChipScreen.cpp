/*
 * Shows the chips earned in the career through a sliding navigator, with pictures that the screen
 * itself draws over the page. init collects one exhibit for each earned chip, and the navigator's
 * index selects the exhibit for both description and picture. With no chip earned there is only a
 * text, and the null carousel keeps draw away from the empty collection. exit empties the
 * collection, since init appends to it.
 */
#include "CSignatureChipScreen.h"

#include "CGameApp.h"
#include "CUtility.h"
#include "SignatureChipResources.h"
#include "WidgetImages.h"

namespace {

constexpr uint32_t kCarouselId = 0;

} // namespace

Result CSignatureChipScreen::init() {
    const std::vector<ResourceId> names = collectChips();
    if (names.empty()) {
        CPageComposer page = beginPage(WIDGET_FLAG_CENTRE_Y);
        page.addText(TEXT_NO_CHIPS_YET);
        return page.getResult();
    }

    CPageComposer page = beginPage();
    page.wrapFocus();
    page.addSpacer(word(LayoutWord::SignatureChipSpacerHeight));
    m_carousel = page.addNavigator(kCarouselId, names, 0, WIDGET_FLAG_SLIDE);
    page.addSpacer();
    // Created without a text; describe fills it now and again whenever the carousel's value
    // changes.
    m_descriptionLine = page.addText(kNoResource);
    if (m_descriptionLine)
        describe(0);
    return page.getResult();
}

std::vector<ResourceId> CSignatureChipScreen::collectChips() {
    std::vector<ResourceId> names;
    for (int32_t number = 0; number < kSignatureChipCount; ++number) {
        const auto chip = static_cast<SignatureChip>(number);
        if (!app().getGameStructure().getCareer().hasChip(chip))
            continue;
        const SignatureChipResources resources(chip);
        // Exhibit and name are added in the same pass, so a position in the navigator and the same
        // position in the collection mean the same chip.
        m_collection.push_back({context().resources().getImage(resources.picture), resources.description});
        names.push_back(resources.name);
    }
    return names;
}

void CSignatureChipScreen::exit() {
    CFramedScreen::exit();
    m_collection.clear();
    m_carousel = nullptr;
    m_descriptionLine = nullptr;
}

bool CSignatureChipScreen::onValueChanged(CWidget* sender) {
    describe(widgetCast<CNavigatorWidget>(sender).getSelectedIndex());
    return true;
}

void CSignatureChipScreen::describe(int index) {
    CUtility::loadText(context().resources(), m_description, m_collection[index].description);
    m_descriptionLine->setText(m_description.data());
}

bool CSignatureChipScreen::draw() {
    CFramedScreen::draw();
    if (m_carousel)
        drawCarousel();
    return true;
}

void CSignatureChipScreen::drawCarousel() const {
    const CRect screen = CUtility::getScreenRect();
    const int y = word(LayoutWord::SignatureChipY);
    const auto atRest = [&](const CImage* picture) { return (screen.width - widthOf(picture)) >> 1; };

    const CImage* shown = m_collection[m_carousel->getSelectedIndex()].picture.get();
    const SlideDirection direction = m_carousel->getSlideDirection();
    if (direction == SlideDirection::None) {
        drawImage(shown, screen, atRest(shown), y);
        return;
    }

    // While a slide runs, the selected chip is the one that leaves, and its neighbour in that
    // direction comes in.
    const CImage* coming = m_collection[m_carousel->getNeighbourIndex(direction)].picture.get();
    const bool leftwards = direction == SlideDirection::ToNext;
    // Towards the next chip on a screen 240 wide, a picture 60 wide moves from 90 to -60, while
    // another of that width comes in from 240 to 90.
    const int exitX = leftwards ? -widthOf(shown) : screen.width;
    const int entryX = leftwards ? screen.width : -widthOf(coming);
    const int progress = m_carousel->getSlideProgress();
    drawImage(shown, screen, interpolate(atRest(shown), exitX, progress), y);
    drawImage(coming, screen, interpolate(entryX, atRest(coming), progress), y);
}
