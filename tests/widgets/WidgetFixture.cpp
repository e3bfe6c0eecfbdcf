/*
 * Builds a small resource archive in memory, starts the toolkit on the scripted platform and reads
 * the drawn pixels back. Platform events enter through handleEvent(): stylus events go to the
 * touch regions, which send keys back through the same method, and the others go to the node in
 * top. Every frame updates and draws that node. The blitter draws into the platform's back buffer,
 * so fitScreen() has to run before the first drawing and again after the screen changes its size.
 */
#include "WidgetFixture.h"

#include "ArchiveBuilder.h"
#include "CDrawUtil.h"
#include "CUtility.h"
#include "FileUtil.h"
#include "ICCore.h"

#include <utility>

namespace {

// Archive pictures and captured frames hold colours without alpha, while the constants carry it
// for the widgets. Both sides go through here so that they compare equal.
constexpr uint32_t rgb(uint32_t argb) {
    return argb & 0xFFFFFF;
}

// The sheet has two cells, ink on the left and dots on the right, and the glyphs from '!' to '~'
// point at one of them. The space is a blank: it takes a glyph's width but leaves no pixels. The
// second font borrows the first one's glyph table and has a sheet of its own, so the two can be
// told apart by their images.
void addFonts(pack::ArchiveBuilder& archive) {
    constexpr uint32_t kInkEntry = 1;
    constexpr uint32_t kDotEntry = 3;
    pack::Bitmap sheet = pack::Bitmap::filled(2 * kGlyphWidth, kGlyphHeight, kInkEntry,
                                              {pack::kTransparent, rgb(kInk), 0xA58E79, rgb(kDot)});
    for (int y = 0; y < kGlyphHeight; ++y)
        std::fill_n(&sheet.at(kGlyphWidth, y), kGlyphWidth, kDotEntry);

    pack::GlyphTable table{.height = kGlyphHeight, .blanks = {{u' ', kGlyphWidth}}};
    for (char16_t code = u'!'; code <= u'~'; ++code)
        table.glyphs.push_back(
            {code, code == u'.' ? kGlyphWidth : 0, 0, kGlyphWidth, kGlyphHeight, 0, 0, kGlyphWidth});

    archive.addGlyphTable(DATA_FONT_0_GLYPHS, table)
        .addImage(IMAGE_FONT_0_SHEET, sheet)
        .addImage(IMAGE_FONT_1_SHEET, sheet)
        .addRedirectAlias(ALIAS_FONT_1_GLYPHS, DATA_FONT_0_GLYPHS)
        .addRedirectAlias(ALIAS_FONT_1_SHEET, IMAGE_FONT_1_SHEET);
}

pack::Bytes buildArchive() {
    pack::ArchiveBuilder archive;
    const auto add = [&](ResourceId id, int width, int height, uint32_t colour) {
        archive.addImage(id, pack::Bitmap::filled(width, height, rgb(colour)));
    };
    add(IMAGE_MENU_BACKGROUND_PORTRAIT, 240, 320, kBackground);
    add(IMAGE_MENU_BACKGROUND_LANDSCAPE, 320, 240, kBackground);
    add(IMAGE_FOCUS_RULE, 160, 1, kRule);
    add(IMAGE_NAVIGATOR_LEFT, 10, 14, kLeftArrow);
    add(IMAGE_NAVIGATOR_RIGHT, 10, 14, kRightArrow);
    add(IMAGE_SOFT_KEY_BACK, 20, 18, kBackLabel);
    add(IMAGE_SOFT_KEY_CONFIRM, 20, 18, kConfirmLabel);
    for (const ResourceId id : {IMAGE_FRAME_TOP, IMAGE_FRAME_BOTTOM, IMAGE_FRAME_LEFT, IMAGE_FRAME_RIGHT})
        add(id, 4, 4, kFrameEdge);
    for (const ResourceId id :
         {IMAGE_FRAME_TOP_LEFT, IMAGE_FRAME_TOP_RIGHT, IMAGE_FRAME_BOTTOM_LEFT, IMAGE_FRAME_BOTTOM_RIGHT})
        add(id, 4, 4, kFrameCorner);

    // As in the game, the bar itself takes only rows 17 to 37.
    pack::Bitmap titleBar = pack::Bitmap::filled(200, 42, pack::kTransparent);
    // Pixels lie row after row, so the start of row 38 is the end of the filled range. The rows
    // above and below stay transparent and leave no colour on the screen.
    std::fill(&titleBar.at(0, 17), &titleBar.at(0, 38), rgb(kTitleBar));
    archive.addImage(IMAGE_TITLE_BAR, titleBar);

    addFonts(archive);
    archive.addLanguage("en", "English",
                        {{TEXT_WELCOME, "Welcome"},
                         {TEXT_YES, "Yes"},
                         {TEXT_NO, "No"},
                         {TEXT_NO_LIMIT, "No Limit"},
                         {TEXT_POT_LIMIT, "Pot Limit"},
                         {TEXT_LIMIT, "Limit"}});
    return archive.build();
}

// Visits exact matches only. A blended or tinted pixel counts as a different colour.
template <typename Visitor>
void forEachPixelOf(const host::scripted::Frame& frame, uint32_t colour, Visitor visit) {
    for (int y = 0; y < frame.mode.size.height; ++y) {
        for (int x = 0; x < frame.mode.size.width; ++x) {
            if (frame.getPixel(x, y) == rgb(colour))
                visit(x, y);
        }
    }
}

} // namespace

// The archive has to be in the storage before it is opened, and open before its language can be
// selected. A tapped region's key runs beforeTappedKey first, which lets a test change the widgets
// while the tap is still being handled.
WidgetFixture::WidgetFixture()
    : platform({{240, 320}, host::kLayout888}), touchRegions([this](EventId id, uint16_t p1, intptr_t p2) {
          if (beforeTappedKey)
              beforeTappedKey();
          handleEvent(id, p1, p2);
      }),
      builder(*ICCore::getInstance(), resources, fonts, layoutTable, touchRegions) {
    fitScreen();
    touchRegions.setTouchEnabled(true);
    platform.handset.storage.put("fixture.big", buildArchive());
    EXPECT_TRUE(resources.open(makeAppPath(u"fixture.big")));
    resources.selectLanguage(0);

    platform.app.onEvent = [this](EventId id, uint16_t p1, intptr_t p2) { handleEvent(id, p1, p2); };
    platform.app.onUpdate = [this](int elapsedMs) {
        if (top)
            top->update(elapsedMs);
    };
    platform.app.onDraw = [this] {
        if (top)
            top->draw();
    };
}

WidgetFixture::~WidgetFixture() {
    // The application outlives everything else here, and still has its last event to hand on.
    platform.app.onEvent = nullptr;
    // The node usually belongs to a derived fixture or to the test body and is already destroyed
    // here. The update and draw callbacks test this pointer, so clearing it stops them.
    top = nullptr;
}

// The blitter keeps the address and pitch it is given, and a turn exchanges width and height, so
// both are fetched again together with the size for the layout table.
void WidgetFixture::fitScreen() {
    const LockedPixels pixels = platform.lockBackBuffer();
    blitter.init(PIXELFORMAT_XRGB8888, pixels.bits.data(), pixels.pitch);
    layoutTable.setScreenSize(CUtility::getScreenWidth(), CUtility::getScreenHeight());
}

void WidgetFixture::handleEvent(EventId id, uint16_t p1, intptr_t p2) {
    // The screen is fitted before the node hears of the new size, so that its layout already works
    // with the new measurements.
    if (id == EVENT_SCREEN_RESIZED)
        fitScreen();
    if (id == EVENT_POINTER_DOWN || id == EVENT_POINTER_MOVE || id == EVENT_POINTER_UP)
        touchRegions.dispatchStylusEvent(id, p1, p2);
    else if (top)
        top->handleEvent(id, p1, p2);
}

// A deque keeps its elements in place while it grows and when it is moved, so pages can hold
// pointers to the blocks.
std::deque<Block> WidgetFixture::makeBlocks(int count, int height) {
    std::deque<Block> blocks;
    for (int id = 1; id <= count; ++id)
        blocks.emplace_back(context(), id, height).setSelectable(true);
    return blocks;
}

// A frame after every key delivers the events it posted and lays the widgets out again before the
// next key arrives.
void WidgetFixture::press(std::initializer_list<KeyCode> keys) {
    for (const KeyCode key : keys) {
        platform.driver.keyDown(key);
        platform.driver.keyUp(key);
        runFrame();
    }
}

void WidgetFixture::tap(int x, int y) {
    platform.driver.stylusDown(x, y);
    platform.driver.stylusUp(x, y);
    runFrame();
}

void WidgetFixture::turnScreen() {
    platform.driver.turn();
    runFrame();
}

std::vector<CSystemEvent> WidgetFixture::takePostedEvents() {
    // The platform records every event it delivers. Emptying the record first leaves only those of
    // this one frame in the answer.
    platform.app.events.clear();
    runFrame();
    return std::exchange(platform.app.events, {});
}

void WidgetFixture::clearScreen() {
    CDrawUtil::fillRect(CUtility::getScreenRect(), kBlack);
}

int WidgetFixture::count(uint32_t colour) const {
    int pixels = 0;
    forEachPixelOf(platform.capture(), colour, [&](int, int) { ++pixels; });
    return pixels;
}

// The box starts empty and grows by single pixels, so a colour that is nowhere on the screen gives
// an empty rectangle.
CRect WidgetFixture::bounds(uint32_t colour) const {
    CRect box;
    forEachPixelOf(platform.capture(), colour, [&](int x, int y) { box.unite({x, y, 1, 1}); });
    return box;
}
