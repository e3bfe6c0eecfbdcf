/*
 * Offers opponents and game types in two navigators and passes each choice to the engine at once.
 * One index serves the opponent navigator, the candidate table and the loaded portraits, so all
 * three must keep the same order. init() applies index 0 of both lists before building the page,
 * which matches what the navigators show first. While the carousel slides, draw() blends the
 * portraits of the two opponents involved.
 */
#include "CVersusSetupScreen.h"

#include "CGameApp.h"
#include "CTablePainter.h"
#include "CUtility.h"
#include "GameTypeChoices.h"
#include "WidgetImages.h"

#include <vector>

namespace {

// These ids tell the senders apart in onAccept() and onValueChanged().
enum WidgetId : uint32_t { kGameTypeNavigator = 1, kOpponentNavigator = 2, kBackItem = 4 };

constexpr int32_t kStakesLevel = 0;

enum class Side { Left, Right };

struct Candidate {
    int32_t opponent;
    /// The career level that must have been reached, which is also the opponent's difficulty.
    int32_t level;
    ResourceId portrait;
    // The edge of the screen at which the portrait stands.
    Side side;
};

/// In rising order of level, so that those on offer are always the first few.
constexpr std::array<Candidate, kOpponentCount> kCandidates = {{
    {2, 0, IMAGE_PORTRAIT_2, Side::Right},
    {3, 0, IMAGE_PORTRAIT_3, Side::Left},
    {4, 0, IMAGE_PORTRAIT_4, Side::Right},
    {5, 1, IMAGE_PORTRAIT_5, Side::Left},
    {0, 2, IMAGE_PORTRAIT_0, Side::Right},
    {1, 2, IMAGE_PORTRAIT_1, Side::Left},
}};

} // namespace

Result CVersusSetupScreen::init() {
    chooseGameType(0);
    chooseOpponent(0);

    CPageComposer page = beginPage();
    page.wrapFocus();
    m_portraitRoom = page.addSpacer(word(LayoutWord::PortraitSpacerHeight));
    addCarousel(page);
    page.addNavigator(kGameTypeNavigator, kGameTypeChoiceTexts, 0);
    page.addTextItem(kBackItem, TEXT_CAREER_BACK);
    return page.getResult();
}

void CVersusSetupScreen::addCarousel(CPageComposer& page) {
    const int32_t highestLevel = app().getGameStructure().getCareer().highestLevel;
    std::vector<ResourceId> names;
    for (const Candidate& candidate : kCandidates) {
        // Stopping at the first locked candidate relies on the table's rising levels. A highest
        // level of 0 offers three opponents, 1 offers four, and 2 or more offers all six.
        if (candidate.level > highestLevel)
            break;
        // The count of names so far is this candidate's index, so it has to be read before the
        // name is added.
        m_portraits[names.size()] = context().resources().getImage(candidate.portrait);
        names.push_back(AIPlayer::getOpponentInfo(candidate.opponent).captionNameId);
    }
    m_carousel = page.addNavigator(kOpponentNavigator, names, 0, WIDGET_FLAG_SLIDE);
}

void CVersusSetupScreen::exit() {
    CFramedScreen::exit();
    // draw() and handleEvent() test these pointers, so clearing them keeps both away from widgets
    // of a page that is gone.
    m_portraitRoom = nullptr;
    m_carousel = nullptr;
    m_portraits = {};
}

void CVersusSetupScreen::chooseGameType(int index) {
    // The stakes level is fixed, whatever the career has reached.
    app().getGameStructure().setupGame(kGameTypeChoices[index], kStakesLevel, /*rememberOpponent=*/true);
}

void CVersusSetupScreen::chooseOpponent(int index) {
    app().getAIPlayer().setDifficulty(kCandidates[index].level);
    app().getAIPlayer().setOpponent(kCandidates[index].opponent);
}

bool CVersusSetupScreen::handleEvent(EventId id, uint16_t p1, intptr_t p2) {
    // The spacer keeps its height from init() unless told otherwise, and the layout's value may
    // differ for the new screen shape.
    if (id == EVENT_SCREEN_RESIZED && m_portraitRoom)
        m_portraitRoom->setHeight(word(LayoutWord::PortraitSpacerHeight));
    return CFramedScreen::handleEvent(id, p1, p2);
}

bool CVersusSetupScreen::onAccept(CWidget* sender) {
    // The back item is a line of the page, so its accept is turned into a back; other senders,
    // null included, take the usual way.
    return sender && sender->getId() == kBackItem ? onBack() : CFramedScreen::onAccept(sender);
}

bool CVersusSetupScreen::onValueChanged(CWidget* sender) {
    const auto& navigator = widgetCast<CNavigatorWidget>(sender);
    if (navigator.getId() == kGameTypeNavigator)
        chooseGameType(navigator.getSelectedIndex());
    else if (navigator.getId() == kOpponentNavigator)
        chooseOpponent(navigator.getSelectedIndex());
    else
        debugFail();
    return true;
}

bool CVersusSetupScreen::draw() {
    CFramedScreen::draw();
    if (!m_carousel)
        return true;

    constexpr int kOpaque = CTablePainter::kOpaque;
    const SlideDirection direction = m_carousel->getSlideDirection();
    if (direction == SlideDirection::None) {
        drawPortrait(m_carousel->getSelectedIndex(), kOpaque);
    } else {
        // The two alphas add up to kOpaque. A quarter of the way through the slide, the neighbour
        // has a quarter of it and the selected portrait, which is leaving, has the rest.
        const int arrived = fractionOf(kOpaque, m_carousel->getSlideProgress());
        drawPortrait(m_carousel->getSelectedIndex(), kOpaque - arrived);
        drawPortrait(m_carousel->getNeighbourIndex(direction), arrived);
    }
    return true;
}

void CVersusSetupScreen::drawPortrait(int index, int alpha) const {
    const CImage* portrait = m_portraits[index].get();
    const CRect screen = CUtility::getScreenRect();
    const int margin = word(LayoutWord::PortraitMarginX);
    // On the right, the portrait's own width is taken off too: a screen of 240, a portrait of 80
    // and a margin of 10 give 150.
    const int x = kCandidates[index].side == Side::Left ? margin : screen.width - widthOf(portrait) - margin;

    // The scope needs a name to last until the image is drawn.
    const CTablePainter::AlphaScope fade(CTablePainter(app()), alpha);
    // Measured up from a common bottom line, so portraits of different heights stand level.
    drawImage(portrait, screen, x, word(LayoutWord::PortraitBottom) - heightOf(portrait));
}
