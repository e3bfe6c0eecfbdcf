#pragma once

#include "CContainerWidget.h"

#include <array>

/// One content widget inside a border of eight images, any of which may be missing.
class CFrameWidget : public CContainerWidget {
public:
    static constexpr ClassId kClassId = hashString("CFrameWidget");
    /// The id that marks a child as the content.
    static constexpr uint32_t kContentId = 0;

    /// The corners are drawn whole; the edges are tiled between them.
    enum class Piece { TopLeft, TopRight, BottomLeft, BottomRight, Top, Bottom, Left, Right };

    explicit CFrameWidget(CWidgetContext& context) : CContainerWidget(context, kClassId) {}

    const CImage* getBorderImage(Piece piece) const { return m_border[static_cast<size_t>(piece)]; }
    void setBorderImage(Piece piece, const CImage* image);

    CWidget* getContent() const { return findChildById(kContentId); }
    void setContent(CWidget* content);

private:
    void layout() override;
    void draw() override;
    void drawEdges() const;
    void drawCorners() const;
    int width(Piece piece) const;
    int height(Piece piece) const;

    std::array<const CImage*, 8> m_border{};
};
