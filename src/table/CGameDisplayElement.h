#pragma once

#include "CGameDisplayInterpolation.h"
#include "CTablePainter.h"
#include "MenuMode.h"

#include <utility>

class CGameApp;
class CGameDisplay;
class Dealer;

/// One piece of the table, which animates and draws itself. It reads the engine and the layout table as it
/// goes and keeps no positions, so the screen may turn at any moment.
class CGameDisplayElement {
public:
    explicit CGameDisplayElement(CGameApp& app) : m_app(app), m_painter(app) {}
    virtual ~CGameDisplayElement() = default;
    CGameDisplayElement(const CGameDisplayElement&) = delete;
    CGameDisplayElement& operator=(const CGameDisplayElement&) = delete;

    virtual void draw() = 0;
    virtual void update(int /*elapsedMs*/) {}
    virtual void setMode(MenuMode mode);
    /// Jumps to where a running transition would have ended.
    virtual void finishTransition();

    MenuMode getState() const { return m_state; }
    void invalidate() { m_dirty = true; }

protected:
    /// Whether the element must be drawn again, which the caller then does.
    bool takeDirty() { return std::exchange(m_dirty, false); }

    CGameApp& getApp() const { return m_app; }
    CGameDisplay& getDisplay() const;
    Dealer& getDealer() const;
    const CTablePainter& getPainter() const { return m_painter; }
    int32_t getWord(LayoutWord word) const { return m_painter.getWord(word); }

private:
    CGameApp& m_app;
    CTablePainter m_painter;
    MenuMode m_state = MenuMode::Hidden;
    bool m_dirty = true;
};

/// An element that slides or fades as the menu comes and goes.
class CMenuFollower : public CGameDisplayElement {
public:
    using CGameDisplayElement::CGameDisplayElement;

    void update(int elapsedMs) override;
    void setMode(MenuMode mode) override;
    void finishTransition() override;

    /// From 0 without the menu to `fullShift` with it, as the display has it at this step of the slide.
    int getShift(int fullShift) const;

protected:
    /// From transparent without the menu to opaque with it.
    int getAlpha() const;

private:
    CGameDisplayInterpolationFade m_transition;
};
