#pragma once

#include "CTouchRegion.h"
#include "CWidget.h"

#include <memory>

enum class Corner { TopLeft = 1, TopRight, BottomLeft, BottomRight };

/// The labels of the two soft keys, each an image or a text in a corner. A tap on a label acts as its key.
///
/// The corners follow the handset as it turns. From left to right they must be the bottom pair, or that
/// pair turned by some right angles.
class CSoftkeyWidget : public CWidget {
public:
    static constexpr ClassId kClassId = hashString("CSoftkeyWidget");

    explicit CSoftkeyWidget(CWidgetContext& context);

    // An image wins over a text. Texts are not copied.

    void setLeftImage(const CImage* image) { change(m_left.image, image); }
    void setLeftFont(CFont* font) { change(m_left.font, font); }
    void setLeftText(const char16_t* text) { change(m_left.text, text); }
    void setLeftCorner(Corner corner) { change(m_left.corner, corner); }
    bool hasLeftLabel() const { return m_left.hasLabel(); }

    void setRightImage(const CImage* image) { change(m_right.image, image); }
    void setRightFont(CFont* font) { change(m_right.font, font); }
    void setRightText(const char16_t* text) { change(m_right.text, text); }
    void setRightCorner(Corner corner) { change(m_right.corner, corner); }
    bool hasRightLabel() const { return m_right.hasLabel(); }

    /// Makes the two regions, if the handset has a stylus. Construction does so already.
    void addTouchZones();

    bool update(int /*elapsedMs*/) override { return false; }

private:
    struct Side {
        explicit Side(Corner place) : corner(place) {}
        bool hasLabel() const { return image || (font && text); }

        Corner corner;
        const CImage* image = nullptr;
        CFont* font = nullptr;
        const char16_t* text = nullptr;
        std::unique_ptr<CTouchRegion> touchRegion;
    };

    template <typename T>
    void change(T& field, T value) {
        field = value;
        requestLayout();
    }

    void layout() override;
    void draw() override;
    void drawLabel(const Side& side) const;
    /// Empty for a side without a label.
    CRect labelRect(const Side& side) const;

    Side m_left{Corner::BottomLeft};
    Side m_right{Corner::BottomRight};
};
