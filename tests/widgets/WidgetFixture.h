#pragma once

#include "CResMgr.h"
#include "CSoftwareBlitter.h"
#include "CWidgetScreen.h"
#include "TestPlatform.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <vector>

// Every picture of the fixture archive is one colour of its own, so a test can tell where it was drawn.
inline constexpr uint32_t kBlack = 0xFF000000;
inline constexpr uint32_t kRed = 0xFFFF0000;
inline constexpr uint32_t kGreen = 0xFF00C000;
inline constexpr uint32_t kBlue = 0xFF0000FF;
inline constexpr uint32_t kBackground = 0xFF302040;
inline constexpr uint32_t kTitleBar = 0xFF802020;
inline constexpr uint32_t kRule = 0xFFC0A040;
inline constexpr uint32_t kLeftArrow = 0xFF40C0C0;
inline constexpr uint32_t kRightArrow = 0xFF4080C0;
inline constexpr uint32_t kBackLabel = 0xFFC04080;
inline constexpr uint32_t kConfirmLabel = 0xFF80C040;
inline constexpr uint32_t kFrameEdge = 0xFF806020;
inline constexpr uint32_t kFrameCorner = 0xFFE0C080;

// Every character is a solid block: the full stop of kDot, the others of the ink.
inline constexpr uint32_t kInk = 0xFFFFFFFF;
inline constexpr uint32_t kDot = 0xFF808080;
inline constexpr int kGlyphWidth = 6;
inline constexpr int kGlyphHeight = 16;

inline std::ostream& operator<<(std::ostream& out, const CRect& rect) {
    return out << rect.width << 'x' << rect.height << " at " << rect.x << ',' << rect.y;
}

/// A plain widget of a given height, which may take one key.
class Block : public CWidget {
public:
    explicit Block(CWidgetContext& context, uint32_t id = 0, int height = WIDGET_SIZE_FILL)
        : CWidget(context, kClassId), m_height(height) {
        setId(id);
    }

    bool keyPress(KeyCode key, intptr_t /*arg*/) override {
        keysTaken += key == takenKey;
        return key == takenKey;
    }
    bool update(int /*elapsedMs*/) override { return false; }

    KeyCode takenKey = KEY_NONE;
    int keysTaken = 0;

private:
    void layout() override { setPreferredSize(WIDGET_SIZE_FILL, m_height); }
    void draw() override { drawBackground(); }

    int m_height;
};

/// The toolkit on a running platform, wired as the game wires it, with an archive of plain pictures.
class WidgetFixture : public testing::Test {
protected:
    WidgetFixture();
    ~WidgetFixture() override;

    CWidgetContext& context() { return builder.getContext(); }
    /// Selectable, with ids from 1.
    std::deque<Block> makeBlocks(int count, int height);

    // Input, each followed by a frame in which no time passes.
    void press(std::initializer_list<KeyCode> keys);
    void tap(int x, int y);
    void turnScreen();
    void runFrame(uint32_t elapsedMs = 0) { platform.driver.runFrame(elapsedMs); }

    /// Delivers the queued events, and answers them.
    std::vector<CSystemEvent> takePostedEvents();

    static void clearScreen();
    /// How many pixels have the colour.
    int count(uint32_t colour) const;
    /// The smallest rectangle around the pixels of the colour.
    CRect bounds(uint32_t colour) const;

    TestPlatform platform;
    CSoftwareBlitter blitter;
    CResMgr resources{blitter};
    CFontMgr fonts{resources};
    phone layoutTable;
    CTouchRegionMgr touchRegions;
    CWidgetBuilder builder;

    /// Receives the events, and is updated and drawn in every frame.
    CNode* top = nullptr;
    /// Runs in the middle of a stylus event, whenever a region sends a key.
    std::function<void()> beforeTappedKey;

private:
    void fitScreen();
    void handleEvent(EventId id, uint16_t p1, intptr_t p2);
};
