#pragma once

#include <array>
#include <cstdint>

/// The player's preferences, kept in "prefs.dat". A change reaches the file only through `save`.
class COptionsMgr {
public:
    static constexpr int kMaxVolume = 10;

    /// Answers whether there was a whole file, damaged or not. A missing, short or damaged file is replaced
    /// by the defaults at once; one that merely cannot be read gives the defaults and is left alone.
    bool load();
    /// A failure leaves the previous file as it was.
    bool save();
    void setDefaults();

    /// Whether the last load found a wrong checksum or a volume out of range.
    bool isCorrupt() const { return m_corrupt; }

    bool isSoundOn() const { return m_image.soundOn != 0; }
    void setSoundOn(bool on) { m_image.soundOn = on; }
    bool isVibrationOn() const { return m_image.vibrationOn != 0; }
    void setVibrationOn(bool on) { m_image.vibrationOn = on; }
    int getVolume() const { return m_image.volume; }
    /// Limited to 0 to kMaxVolume.
    void setVolume(int volume);

private:
    /// The file, byte for byte.
    struct Image {
        uint32_t checksum;
        std::array<uint8_t, 8> reservedHead;
        uint8_t soundOn;
        uint8_t vibrationOn;
        uint8_t volume;
        uint8_t padding;
        uint32_t reservedTail;
    };
    static_assert(sizeof(Image) == 20);

    Image m_image{};
    bool m_corrupt = false;
};
