#pragma once

#include "CNode.h"
#include "CWidgetBuilder.h"

#include <array>

class CGameApp;

/// A picture, a text and a progress bar on black. It ends when the bar is full, or on a cancel key.
class CProgressScreen : public CNode {
public:
    static constexpr int kComplete = 100;

    explicit CProgressScreen(CGameApp& app);
    ~CProgressScreen() override;

    /// Either may be kNoResource.
    void setParams(ResourceId image, ResourceId text);

    int getPercent() const { return m_percent; }
    /// The bar follows on the next update.
    void setPercent(int percent) { m_percent = percent; }

    /// Stops whatever drives the bar.
    virtual bool stop() { return true; }

    Result init() override;
    void exit() override;
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;
    Result update(int elapsedMs) override;
    bool draw() override;

protected:
    void setBarShown(bool shown);

private:
    Result createWidgets();
    void placeWidgets();
    /// Those that the screen lacks are null.
    std::array<CWidget*, 3> getWidgets() const { return {m_picture, m_text, m_bar}; }

    CWidgetBuilder& m_builder;
    ResourceId m_imageId = kNoResource;
    ResourceId m_textId = kNoResource;
    CImageWidget* m_picture = nullptr;
    CTextWidget* m_text = nullptr;
    CProgressWidget* m_bar = nullptr;
    int m_percent = 0;
    bool m_needsPaint = true;
};
