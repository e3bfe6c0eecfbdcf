#pragma once

#include "CFramedScreen.h"

#include <array>

/// Sound and volume. A change is heard at once, but reaches the options manager only when it is confirmed;
/// saving is left to the scene. While the screen is up, it works the volume keys.
class COptionsScreen final : public CFramedScreen {
public:
    using CFramedScreen::CFramedScreen;
    ~COptionsScreen() override;

    Result init() override;
    void exit() override;
    bool handleEvent(EventId id, uint16_t p1, intptr_t p2) override;

private:
    static constexpr size_t kVolumeLabelCapacity = 26;

    bool onAccept(CWidget* sender) override;
    bool onBack() override;
    bool onValueChanged(CWidget* sender) override;

    void addVolumeNavigator(CPageComposer& page);
    void changeSound(bool on);
    /// Stops at either end of the scale.
    void changeVolume(int volume);
    void showVolume();

    bool m_soundOn = false;
    bool m_vibrationOn = false;
    int m_volume = 0;
    CNavigatorWidget m_volumeNavigator{context()};
    std::array<char16_t, kVolumeLabelCapacity> m_volumeLabel{};
};
