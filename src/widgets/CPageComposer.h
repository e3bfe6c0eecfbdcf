#pragma once

#include "CWidgetBuilder.h"

#include <span>

/// Fills the body of a screen with the usual rows, from the top down, in the primary font.
///
/// Like a stream it remembers its first failure and does nothing after it, so a screen adds all its rows and
/// checks once. The widgets and buffers that it hands out are null from then on.
///
///     CPageComposer page = composePage(TEXT_CAREER_TITLE, kNoResource, IMAGE_SOFT_KEY_CONFIRM, flags);
///     page.wrapFocus();
///     page.addText(TEXT_WELCOME);
///     page.addSpacer();
///     page.addMenu(kItems);
///     return page.getResult();
class CPageComposer {
public:
    enum class ItemStyle { Plain, Highlighted };

    /// Docks a new page as the layout's body. The flags apply to the page and to every row.
    CPageComposer(CWidgetBuilder& builder, CWidgetBuilder::OwnerTag owner, CLayoutWidget& layout,
                  WidgetFlags flags);
    /// Stands in for a page that could not be begun.
    CPageComposer(CWidgetBuilder& builder, Result failure);

    Result getResult() const { return m_result; }
    CPageWidget* getPage() const { return m_page; }

    /// Lets the focus, or the view, go round from one end of the page to the other.
    void wrapFocus();
    /// Lets the stylus drag the page.
    void allowDragging();
    void setSideMargin(int margin);

    /// The gap that usually separates rows.
    CSpacerWidget* addSpacer();
    CSpacerWidget* addSpacer(int height);
    /// A gap above the page, which does not scroll with it.
    CSpacerWidget* dockSpacer(int height);

    /// With kNoResource the text stays empty until the caller sets it.
    CTextWidget* addText(ResourceId textId, Alignment alignment = ALIGN_CENTRE);
    /// The text is not copied.
    CTextWidget* addString(const char16_t* text, Alignment alignment = ALIGN_CENTRE);
    /// A text for the caller to assemble, which it must do before the screen is first drawn.
    CTextBuf* addTextBuffer(int capacity, Alignment alignment = ALIGN_CENTRE);
    /// A centred text that can be focused, tapped and accepted.
    CTextWidget* addTextItem(uint32_t id, ResourceId textId);
    /// Centred.
    CImageWidget* addImage(ResourceId imageId);

    CNavigatorWidget* addNavigator(uint32_t id, std::span<const ResourceId> textIds, int index,
                                   WidgetFlags extraFlags = WIDGET_FLAGS_NONE);
    /// A menu that wraps around and can be tapped. An item's widget id is its text id.
    CSelectItemGroupWidget* addMenu(std::span<const ResourceId> textIds, ItemStyle style = ItemStyle::Plain);
    /// Likewise, but an item's widget id is its index. The texts are not copied.
    CSelectItemGroupWidget* addMenu(std::span<const char16_t* const> texts,
                                    ItemStyle style = ItemStyle::Plain);
    CTextEditWidget* addTextField(const char16_t* initialText, InputMode mode, int maxLength);

    /// A widget that stays the caller's.
    void add(CWidget& widget);

private:
    /// Calls one of the builder's create operations, unless an earlier one has failed.
    template <typename T, typename... Parameters, typename... Arguments>
    T* create(Result (CWidgetBuilder::*operation)(T*&, CWidgetBuilder::OwnerTag, Parameters...),
              Arguments... arguments);
    template <typename Widget>
    Widget* append(Widget* widget);
    CSpacerWidget* createSpacer(int height);
    CSelectItemGroupWidget* addMenuGroup();
    int word(LayoutWord word) const { return m_builder.getContext().word(word); }

    CWidgetBuilder& m_builder;
    CWidgetBuilder::OwnerTag m_owner = nullptr;
    WidgetFlags m_flags = WIDGET_FLAGS_NONE;
    Result m_result = RESULT_OK;
    CLayoutWidget* m_layout = nullptr;
    CPageWidget* m_page = nullptr;
};
