#pragma once

#include "CNode.h"
#include "CWidgetContext.h"
#include "ResourceRef.h"

#include <memory>

class CGameApp;

/// A picture in the middle of a plain colour, for a limited time. A confirm key or a tap cuts it short.
class CImageScreen final : public CNode {
public:
    static constexpr uint32_t kBlack = 0xFF000000;

    explicit CImageScreen(CGameApp& app);

    /// The screen stays for at least `minimumMs`, whatever is pressed, unless that is a cancel key.
    void setParams(uint32_t fillColour, ResourceId image, int minimumMs, int maximumMs);
    void setImage(ResourceId image);

    Result init() override;
    void exit() override;
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;
    Result update(int elapsedMs) override;
    bool draw() override;

private:
    void loadImage();
    bool onKeyPressed(KeyCode key);

    CWidgetContext& m_context;
    uint32_t m_fillColour = kBlack;
    ResourceId m_imageId = kNoResource;
    int m_minimumMs = 0;
    int m_maximumMs = 0;
    int m_elapsedMs = 0;
    bool m_skipRequested = false;
    bool m_needsPaint = true;
    ImageRef m_image;
    std::unique_ptr<CTouchRegion> m_touchRegion;
};
