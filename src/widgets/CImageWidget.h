#pragma once

#include "CWidget.h"

#include <optional>

/// An image, or a part of one.
class CImageWidget : public CWidget {
public:
    static constexpr ClassId kClassId = hashString("CImageWidget");

    explicit CImageWidget(CWidgetContext& context) : CWidget(context, kClassId) {}

    const CImage* getImage() const { return m_image; }
    void setImage(const CImage* image);
    /// Shows only this part of the image from now on.
    void setSourceRect(const CRect& source);

    bool update(int /*elapsedMs*/) override { return false; }

private:
    void layout() override;
    void draw() override;
    CRect sourceRect() const;

    const CImage* m_image = nullptr;
    std::optional<CRect> m_source;
};
