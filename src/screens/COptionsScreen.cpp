/*
 * Lets the player try out sound and volume on the media player while the options manager keeps the
 * old settings. init copies the stored values into members; the navigators and the volume keys
 * change those copies and the player together. Accepting writes sound and volume to the manager
 * and applies them, while going back applies the manager's untouched values, which undoes what was
 * tried. The application's own use of the volume keys is off from init until exit or destruction.
 */
#include "COptionsScreen.h"

#include "CGameApp.h"
#include "ICMediaPlayer.h"
#include "ScreenEvents.h"

#include <algorithm>

namespace {

enum WidgetId : uint32_t { kSoundNavigator = 1, kVolumeNavigator = 3 };

enum SoundChoice { kSoundOff, kSoundOn };
constexpr std::array kSoundTexts = {TEXT_SOUND_OFF, TEXT_SOUND_ON};

constexpr ResourceId kSampleSound = SOUND_YOUR_TURN;

} // namespace

// Covers a screen that is destroyed without exit, which would otherwise leave the volume keys
// switched off.
COptionsScreen::~COptionsScreen() {
    app().setVolumeKeysEnabled(true);
}

Result COptionsScreen::init() {
    app().setVolumeKeysEnabled(false);
    const COptionsMgr& options = app().getOptionsMgr();
    m_soundOn = options.isSoundOn();
    m_vibrationOn = options.isVibrationOn();
    m_volume = options.getVolume();

    CPageComposer page = beginPage();
    page.wrapFocus();
    page.addNavigator(kSoundNavigator, kSoundTexts, m_soundOn ? kSoundOn : kSoundOff);
    addVolumeNavigator(page);
    return page.getResult();
}

void COptionsScreen::addVolumeNavigator(CPageComposer& page) {
    // One position for each level from 0 to the maximum, hence the plus one; position and volume
    // are then the same number.
    builder().configureNavigator(m_volumeNavigator, kVolumeNavigator, COptionsMgr::kMaxVolume + 1, m_volume,
                                 /*focusable=*/true, getFrame().flags);
    m_volumeNavigator.getTextWidget().setMinHeight(word(LayoutWord::MinRowHeight));
    showVolume();
    page.add(m_volumeNavigator);
}

void COptionsScreen::exit() {
    CFramedScreen::exit();
    app().setVolumeKeysEnabled(true);
}

bool COptionsScreen::handleEvent(EventId id, uint16_t p1, intptr_t p2) {
    // A change that came after the answer would be heard from then on, and be neither kept nor undone.
    if (getResult() != NODE_RESULT_RUNNING && (isKeyEvent(id) || isWidgetEvent(id)))
        return false;
    if (id == EVENT_KEY_DOWN && p1 == KEY_VOLUME_UP)
        changeVolume(m_volume + 1);
    else if (id == EVENT_KEY_DOWN && p1 == KEY_VOLUME_DOWN)
        changeVolume(m_volume - 1);
    return CFramedScreen::handleEvent(id, p1, p2);
}

bool COptionsScreen::onValueChanged(CWidget* sender) {
    const auto& navigator = widgetCast<CNavigatorWidget>(sender);
    if (navigator.getId() == kSoundNavigator)
        changeSound(navigator.getSelectedIndex() == kSoundOn);
    else if (navigator.getId() == kVolumeNavigator)
        changeVolume(navigator.getSelectedIndex());
    return true;
}

void COptionsScreen::changeSound(bool on) {
    m_soundOn = on;
    ICMediaPlayer& player = *ICMediaPlayer::getInstance();
    player.setSoundOn(on);
    player.setVibrationOn(m_vibrationOn);
    // Comes after the player has been switched on, so that the sample can be heard.
    if (on)
        app().playSound(kSampleSound);
}

void COptionsScreen::changeVolume(int volume) {
    // A key press at the maximum asks for one level more and is cut back, which keeps the index
    // given to the navigator in range.
    m_volume = std::clamp(volume, 0, COptionsMgr::kMaxVolume);
    ICMediaPlayer::getInstance()->setVolume(m_volume);
    showVolume();
}

void COptionsScreen::showVolume() {
    formatResource(m_volumeLabel, TEXT_VOLUME_FORMAT, m_volume);
    m_volumeNavigator.setSelectedIndex(m_volume);
    m_volumeNavigator.setText(m_volumeLabel.data());
}

bool COptionsScreen::onAccept(CWidget* sender) {
    COptionsMgr& options = app().getOptionsMgr();
    options.setSoundOn(m_soundOn);
    options.setVibrationOn(false);
    options.setVolume(m_volume);
    app().applyOptions();
    return CFramedScreen::onAccept(sender);
}

bool COptionsScreen::onBack() {
    app().applyOptions();
    return CFramedScreen::onBack();
}
