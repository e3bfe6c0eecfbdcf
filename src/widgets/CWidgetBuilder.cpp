/*
 * Makes widgets and their texts on behalf of an owner and gives them the standard settings. The
 * constructor registers a factory for each class; every create operation then goes through
 * createObject, which asks m_objects for an object by class id. The shared settings of applyBasics
 * come first and those of the particular widget after them, so the later ones win. Texts and
 * scroll bars get the same owner as the widget they serve, which lets one destroyObjectsOfOwner
 * call take them all. An error is handed up to the caller, and whatever was made before it stays
 * with the owner.
 */
#include "CWidgetBuilder.h"

#include "CGraphicFont.h"
#include "CUtility.h"
#include "CVector.h"
#include "Memory.h"

#include <type_traits>
#include <utility>

namespace {

using OptionTexts = CVector<const char16_t*>;

// Replaces kDefaultWidgetColours, so it has to be set after applyBasics has run. The same holds
// for the text field's colours.
constexpr WidgetColours kProgressColours{0xFF000000, 0xFFF4B901, 0xFF000000, 0xFF804000};
constexpr WidgetColours kTextFieldColours{0xFF000000, 0xFFFFFFFF, 0xFF7E9092, 0xFF804000};

// Select items share this image with the navigator's right arrow, so a change to it shows in both.
constexpr ResourceId kCheckMarkImage = IMAGE_NAVIGATOR_RIGHT;

// createFrameWidget walks the whole table, so a piece without a row here is given no image.
constexpr std::pair<CFrameWidget::Piece, ResourceId> kBorderImages[] = {
    {CFrameWidget::Piece::Top, IMAGE_FRAME_TOP},
    {CFrameWidget::Piece::Bottom, IMAGE_FRAME_BOTTOM},
    {CFrameWidget::Piece::Left, IMAGE_FRAME_LEFT},
    {CFrameWidget::Piece::Right, IMAGE_FRAME_RIGHT},
    {CFrameWidget::Piece::TopLeft, IMAGE_FRAME_TOP_LEFT},
    {CFrameWidget::Piece::BottomLeft, IMAGE_FRAME_BOTTOM_LEFT},
    {CFrameWidget::Piece::TopRight, IMAGE_FRAME_TOP_RIGHT},
    {CFrameWidget::Piece::BottomRight, IMAGE_FRAME_BOTTOM_RIGHT},
};

// True when the two share a bit, so ask for one flag at a time. With flags 0x42,
// WIDGET_FLAG_CENTRE_X (0x02) leaves 0x02 and is true, while WIDGET_FLAG_BORDER (0x08) leaves 0
// and is false.
bool has(WidgetFlags flags, WidgetFlags flag) {
    return (flags & flag) != 0;
}

Alignment centredIf(bool centred) {
    return centred ? ALIGN_CENTRE : ALIGN_START;
}

// Has to run before a widget's own settings, since it writes the colours and the fill whatever
// they were. Without WIDGET_FLAG_NO_FILL the widget is told to fill its background.
void applyBasics(CWidget& widget, uint32_t id, WidgetFlags flags) {
    widget.setId(id);
    widget.setColours(kDefaultWidgetColours);
    widget.setNoBackgroundFill(has(flags, WIDGET_FLAG_NO_FILL));
}

// Writes ALIGN_START when the flag is absent, so it would undo an alignment set earlier.
void applyCentring(CWidget& widget, WidgetFlags flags) {
    widget.setHorizontalAlignment(centredIf(has(flags, WIDGET_FLAG_CENTRE_X)));
}

// A widget's factory keeps a reference to the context, not a copy, so the context must outlive the
// manager that holds the factory. The builder declares m_context before m_objects for this:
// members are destroyed in reverse order.
template <typename T>
CObjectMgr::Factory factoryOf(CWidgetContext& context) {
    // The choice must be made at compile time, because a plain if would need both calls to compile
    // for every T, and the classes that are not widgets are made without a context.
    if constexpr (std::is_base_of_v<CWidget, T>)
        return [&context] { return tryMakeUnique<T>(context); };
    else
        return [] { return tryMakeUnique<T>(); };
}

} // namespace

/// Stops at the first failure. The create operations of the classes left out then report it.
template <typename... Classes>
bool CWidgetBuilder::registerClasses() {
    // The fold runs from left to right and && short-circuits: if the third class fails, the first
    // two stay registered and the rest are not tried.
    return (... && (m_objects.registerClass(Classes::kClassId, factoryOf<Classes>(m_context)) == RESULT_OK));
}

CWidgetBuilder::CWidgetBuilder(ICCore& core, CResMgr& resources, CFontMgr& fonts, const phone& layout,
                               CTouchRegionMgr& touchRegions)
    : m_context(core, resources, fonts, layout, touchRegions) {
    // createObject finds a class by its id, so every class it is used with must be listed here.
    // OptionTexts and CTextBuf are no widgets, but the object manager owns them in the same way.
    // By now m_context, which the factories refer to, has been constructed.
    m_ready = registerClasses<OptionTexts, CFrameWidget, CImageWidget, CNavigatorWidget, CLabelWidget,
                              CLayoutWidget, CProgressWidget, CSelectItemWidget, CSelectItemGroupWidget,
                              CSliderWidget, CSoftkeyWidget, CPageWidget, CSpacerWidget, CTextWidget,
                              CTextEditWidget, CTextBuf>();
}

// The downcast holds because registerClasses ties T::kClassId to a factory that makes a T. The
// caller's pointer is overwritten even on failure.
template <typename T>
Result CWidgetBuilder::createObject(T*& out, OwnerTag owner) {
    CClass* object = nullptr;
    const Result result = m_objects.createAnonymousObject(T::kClassId, owner, object);
    out = static_cast<T*>(object);
    return result;
}

// The basics are applied only on success, as there may be no object to apply them to otherwise.
template <typename Widget>
Result CWidgetBuilder::createWidget(Widget*& out, OwnerTag owner, uint32_t id, WidgetFlags flags) {
    const Result result = createObject(out, owner);
    if (result == RESULT_OK)
        applyBasics(*out, id, flags);
    return result;
}

// Makes the scroll bar as a second object of the same owner. If that fails, the widget still
// becomes selectable, but the error is returned, so the callers stop before their own settings.
template <typename Widget>
Result CWidgetBuilder::createScrollingWidget(Widget*& out, OwnerTag owner, uint32_t id, WidgetFlags flags) {
    // This form of test, used throughout, relies on RESULT_OK converting to false.
    if (const Result error = createWidget(out, owner, id, flags))
        return error;
    CSliderWidget* scrollBar = nullptr;
    const Result result = createSliderWidget(scrollBar, owner);
    out->setScrollBar(scrollBar);
    out->setSelectable(true);
    return result;
}

// Shared by text and label widgets. A failure to make the text comes last, so the widget then has
// its font and alignment but no text.
template <typename Widget>
Result CWidgetBuilder::createWidgetWithText(Widget*& out, OwnerTag owner, uint32_t id, ResourceId textId,
                                            int capacity, FontId font, WidgetFlags flags) {
    if (const Result error = createWidget(out, owner, id, flags))
        return error;
    applyCentring(*out, flags);
    out->setFont(m_context.font(font));
    return showText(*out, owner, textId, capacity);
}

// Puts the text in a buffer with the widget's owner, so that both are destroyed together. Without
// a text id, or with a capacity of zero or less, no buffer is made and the widget keeps the text
// it had.
template <typename Widget>
Result CWidgetBuilder::showText(Widget& widget, OwnerTag owner, ResourceId textId, int capacity) {
    if (textId == kNoResource || capacity <= 0)
        return RESULT_OK;
    CTextBuf* buffer = nullptr;
    const Result result = createTextBuf(buffer, owner, textId, capacity);
    if (result == RESULT_OK)
        widget.setText(buffer->getText());
    return result;
}

// Sets the text to null on failure. For kNoResource it still makes a buffer, to which nothing is
// appended, so the caller gets that buffer's text and not null.
Result CWidgetBuilder::loadShortText(const char16_t*& text, OwnerTag owner, ResourceId textId) {
    CTextBuf* buffer = nullptr;
    const Result result = createTextBuf(buffer, owner, textId, kShortTextCapacity);
    text = result == RESULT_OK ? buffer->getText() : nullptr;
    return result;
}

// The margins count only with WIDGET_FLAG_BORDER; without it they are ignored.
Result CWidgetBuilder::createFrameWidget(CFrameWidget*& out, OwnerTag owner, uint32_t id,
                                         int horizontalMargin, int verticalMargin, WidgetFlags flags) {
    if (const Result error = createWidget(out, owner, id, flags))
        return error;
    out->setRect(CUtility::getScreenRect());
    out->setSelectable(true);
    if (has(flags, WIDGET_FLAG_BORDER)) {
        for (const auto& [piece, imageId] : kBorderImages)
            out->setBorderImage(piece, m_context.image(imageId));
        out->setMargins(horizontalMargin, verticalMargin);
    }
    return RESULT_OK;
}

Result CWidgetBuilder::createLayoutWidget(CLayoutWidget*& out, OwnerTag owner, uint32_t id,
                                          WidgetFlags flags) {
    if (const Result error = createWidget(out, owner, id, flags))
        return error;
    out->setRect(CUtility::getScreenRect());
    out->setSelectable(true);
    return RESULT_OK;
}

// The vertical alignment is set only if the scroll bar could be made too.
Result CWidgetBuilder::createPageWidget(CPageWidget*& out, OwnerTag owner, uint32_t id, WidgetFlags flags) {
    if (const Result error = createScrollingWidget(out, owner, id, flags))
        return error;
    out->setVerticalAlignment(centredIf(has(flags, WIDGET_FLAG_CENTRE_Y)));
    return RESULT_OK;
}

Result CWidgetBuilder::createSelectItemGroupWidget(CSelectItemGroupWidget*& out, OwnerTag owner, uint32_t id,
                                                   SelectMode mode, int maxChecked, WidgetFlags flags) {
    if (const Result error = createScrollingWidget(out, owner, id, flags))
        return error;
    out->setMode(mode);
    out->setMaxChecked(maxChecked);
    return RESULT_OK;
}

// Serves both the texts of widgets and callers that want a buffer to fill themselves, who pass
// kNoResource.
Result CWidgetBuilder::createTextBuf(CTextBuf*& out, OwnerTag owner, ResourceId textId, int capacity) {
    if (const Result error = createObject(out, owner))
        return error;
    // The capacity has to be set before the text is appended. If this fails, out already points to
    // the buffer, which stays with the owner.
    if (const Result error = out->setCapacity(capacity))
        return error;
    if (textId != kNoResource)
        out->appendText(m_context.resources(), textId);
    return RESULT_OK;
}

Result CWidgetBuilder::createTextWidget(CTextWidget*& out, OwnerTag owner, uint32_t id, ResourceId textId,
                                        int capacity, FontId font, WidgetFlags flags) {
    return createWidgetWithText(out, owner, id, textId, capacity, font, flags);
}

Result CWidgetBuilder::createLabelWidget(CLabelWidget*& out, OwnerTag owner, uint32_t id, ResourceId textId,
                                         int capacity, FontId font, WidgetFlags flags) {
    return createWidgetWithText(out, owner, id, textId, capacity, font, flags);
}

Result CWidgetBuilder::createImageWidget(CImageWidget*& out, OwnerTag owner, uint32_t id, ResourceId imageId,
                                         WidgetFlags flags) {
    if (const Result error = createWidget(out, owner, id, flags))
        return error;
    applyCentring(*out, flags);
    out->setImage(m_context.image(imageId));
    return RESULT_OK;
}

Result CWidgetBuilder::createSpacerWidget(CSpacerWidget*& out, OwnerTag owner, uint32_t id,
                                          WidgetFlags flags) {
    return createWidget(out, owner, id, flags);
}

// The second setColours call replaces the defaults that createWidget applied, so it must stay
// after it.
Result CWidgetBuilder::createProgressWidget(CProgressWidget*& out, OwnerTag owner, uint32_t id,
                                            WidgetFlags flags) {
    if (const Result error = createWidget(out, owner, id, flags))
        return error;
    applyCentring(*out, flags);
    out->setColours(kProgressColours);
    return RESULT_OK;
}

// Has no id or flags of its own: the id is 0, and the background is filled. createScrollingWidget
// uses it for scroll bars.
Result CWidgetBuilder::createSliderWidget(CSliderWidget*& out, OwnerTag owner) {
    if (const Result error = createWidget(out, owner, 0, WIDGET_FLAGS_NONE))
        return error;
    out->setActivatable(true);
    return RESULT_OK;
}

// Passes a null text with capacity 0, which makes the other operation skip setText, and then loads
// the text from its id.
Result CWidgetBuilder::createSelectItemWidget(CSelectItemWidget*& out, OwnerTag owner, uint32_t id,
                                              SelectMode type, ResourceId textId, int capacity, FontId font,
                                              bool checked, WidgetFlags flags) {
    if (const Result error =
            createSelectItemWidgetFromString(out, owner, id, type, nullptr, 0, font, checked, flags))
        return error;
    return showText(*out, owner, textId, capacity);
}

// The capacity serves only as a switch here: above zero the text is set, otherwise it is ignored.
// The text is not measured against it.
Result CWidgetBuilder::createSelectItemWidgetFromString(CSelectItemWidget*& out, OwnerTag owner, uint32_t id,
                                                        SelectMode type, const char16_t* text, int capacity,
                                                        FontId font, bool checked, WidgetFlags flags) {
    if (const Result error = createWidget(out, owner, id, flags))
        return error;
    out->setSelectable(true);
    out->setFont(m_context.font(font));
    out->setChecked(checked);
    // The mode alone decides the alignment, so WIDGET_FLAG_CENTRE_X has no effect on select items.
    // Menu items are centred and get no check mark.
    if (type == SelectMode::Menu)
        out->setHorizontalAlignment(ALIGN_CENTRE);
    else
        out->setCheckedImage(m_context.image(kCheckMarkImage));
    if (capacity > 0)
        out->setText(text);
    return RESULT_OK;
}

// Applies the basics itself, so it works on a navigator that did not come from createWidget.
void CWidgetBuilder::configureNavigator(CNavigatorWidget& navigator, uint32_t id, int optionCount, int index,
                                        bool focusable, WidgetFlags flags) const {
    // With no options, no index can meet this, so a navigator needs at least one.
    debugAssert(index >= 0 && index < optionCount);
    // Navigators never fill their background, whatever the flags say.
    applyBasics(navigator, id, flags | WIDGET_FLAG_NO_FILL);
    applyCentring(navigator, flags);
    navigator.setLeftArrowImage(m_context.image(IMAGE_NAVIGATOR_LEFT));
    navigator.setRightArrowImage(m_context.image(IMAGE_NAVIGATOR_RIGHT));
    navigator.setOptionCount(optionCount);
    navigator.setSelectable(focusable);
    navigator.setSelectedIndex(index);
    navigator.setSlideEnabled(has(flags, WIDGET_FLAG_SLIDE));
    navigator.setFont(m_context.font());
}

// Uses createObject and not createWidget, because configureNavigator applies the basics.
Result CWidgetBuilder::createNavigator(CNavigatorWidget*& out, OwnerTag owner, uint32_t id,
                                       size_t optionCount, int index, bool focusable, WidgetFlags flags) {
    const Result result = createObject(out, owner);
    if (result == RESULT_OK)
        configureNavigator(*out, id, static_cast<int>(optionCount), index, focusable, flags);
    return result;
}

// Loads all the texts up front: three ids make three buffers and one list, all with the
// navigator's owner. An id of kNoResource still adds an entry, so the positions in the list match
// the indexes of the ids.
Result CWidgetBuilder::createNavigatorWidget(CNavigatorWidget*& out, OwnerTag owner, uint32_t id,
                                             std::span<const ResourceId> textIds, int index, bool focusable,
                                             WidgetFlags flags) {
    if (const Result error = createNavigator(out, owner, id, textIds.size(), index, focusable, flags))
        return error;
    OptionTexts* texts = nullptr;
    if (const Result error = createObject(texts, owner))
        return error;
    for (const ResourceId textId : textIds) {
        const char16_t* text = nullptr;
        if (const Result error = loadShortText(text, owner, textId))
            return error;
        if (const Result error = texts->append(text))
            return error;
    }
    // Handed over only when complete. If a text fails to load, the navigator has its option count
    // but no list.
    out->setOptionTexts(*texts);
    return RESULT_OK;
}

Result CWidgetBuilder::createNavigatorWidgetFromIds(CNavigatorWidget*& out, OwnerTag owner, uint32_t id,
                                                    std::span<const ResourceId> textIds, int index,
                                                    bool focusable, WidgetFlags flags) {
    if (const Result error = createNavigator(out, owner, id, textIds.size(), index, focusable, flags))
        return error;
    // The span does not check its index, so it must lie from 0 to one less than the number of ids.
    return showText(*out, owner, textIds[static_cast<size_t>(index)], kShortTextCapacity);
}

// Each label is read by its own flag, as a text id or an image id, so one side can show a word and
// the other a picture. The background is left unfilled here; a caller that wants it filled must
// say so afterwards.
Result CWidgetBuilder::createSoftkeyWidget(CSoftkeyWidget*& out, OwnerTag owner, uint32_t id,
                                           ResourceId leftLabel, ResourceId rightLabel, WidgetFlags flags) {
    if (const Result error = createWidget(out, owner, id, flags | WIDGET_FLAG_NO_FILL))
        return error;
    const char16_t* text = nullptr;
    // An image is set even for kNoResource, as null, while a text label of kNoResource sets
    // neither font nor text.
    if (!has(flags, WIDGET_FLAG_LEFT_LABEL_TEXT)) {
        out->setLeftImage(m_context.image(leftLabel));
    } else if (leftLabel != kNoResource) {
        if (const Result error = loadShortText(text, owner, leftLabel))
            return error;
        out->setLeftFont(m_context.font());
        out->setLeftText(text);
    }
    if (!has(flags, WIDGET_FLAG_RIGHT_LABEL_TEXT)) {
        out->setRightImage(m_context.image(rightLabel));
    } else if (rightLabel != kNoResource) {
        if (const Result error = loadShortText(text, owner, rightLabel))
            return error;
        out->setRightFont(m_context.font());
        out->setRightText(text);
    }
    return RESULT_OK;
}

// Takes no flags: WIDGET_FLAGS_NONE keeps the background filled, and the centring and the field's
// colours are set after the basics so that they last.
Result CWidgetBuilder::createTextEditWidget(CTextEditWidget*& out, OwnerTag owner, uint32_t id,
                                            const char16_t* initialText, InputMode mode, int maxLength) {
    if (const Result error = createWidget(out, owner, id, WIDGET_FLAGS_NONE))
        return error;
    out->setHorizontalAlignment(ALIGN_CENTRE);
    out->setColours(kTextFieldColours);
    out->setSelectable(true);
    out->setInputMode(mode);
    out->setMaxLength(maxLength);
    out->setCase(/*upper=*/true, /*locked=*/true);
    out->setFont(m_context.font());
    out->setText(initialText);
    return RESULT_OK;
}
