#pragma once

#include "CResMgr.h"
#include "CWidgetScreen.h"
#include "Format.h"
#include "ScreenFrame.h"

#include <span>

class CGameApp;

/// The base of the game's widget screens: a page on the menu background, in the frame that the scene chose.
class CFramedScreen : public CWidgetScreen {
public:
    explicit CFramedScreen(CGameApp& app);

    /// Before `init`. A frame that is a box makes the screen an overlay.
    void setParams(const ScreenFrame& frame);
    const ScreenFrame& getFrame() const { return m_frame; }

    /// The first answer stands: a screen that has ended gets input until its scene removes it, a frame later,
    /// but takes no further accept or back.
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;

protected:
    /// For a screen that chooses its own title.
    void setTitle(ResourceId title) { m_frame.title = title; }

    /// Clears the result, and builds the frame with an empty page in it.
    CPageComposer beginPage(WidgetFlags extraFlags = WIDGET_FLAGS_NONE);
    /// A page for running text: it keeps clear of the title and the sides, and can be dragged.
    CPageComposer beginTextPage();
    /// Leaves a little room under the title, if there is one.
    void padTitle();

    /// Uses a text of the archive as a printf format, and answers the length of what it wrote.
    template <typename... Args>
    size_t formatResource(std::span<char16_t> destination, ResourceId formatId, const Args&... args) const {
        const StringRef format = context().resources().getString(formatId);
        return static_cast<size_t>(formatWideString(destination, format ? format.get() : u"", args...));
    }

    CGameApp& app() const { return m_app; }
    int word(LayoutWord word) const { return context().word(word); }

private:
    CGameApp& m_app;
    ScreenFrame m_frame;
};
