/*
 * Counts references to one image through a shared pointer, so that sprites can share it and let go
 * of it independently. A null handle may be copied, compared and tested, but asking for the image
 * or its size needs one that is not null.
 */
#pragma once

#include "CSoftwareImage.h"
#include "Debug.h"

#include <memory>
#include <utility>

/// A shared reference to an image, or null. The image is deleted with its last handle.
class ST_ImageHandle {
public:
    static ST_ImageHandle wrap(std::unique_ptr<CSoftwareImage> image) {
        ST_ImageHandle handle;
        handle.m_image = std::move(image);
        return handle;
    }

    ST_ImageHandle copy() const { return *this; }
    void assign(const ST_ImageHandle& other) { *this = other; }
    void release() { m_image.reset(); }

    explicit operator bool() const { return m_image != nullptr; }
    // Equal means the same image object, not equal pixels; two null handles are equal.
    bool operator==(const ST_ImageHandle&) const = default;
    int getReferenceCount() const { return static_cast<int>(m_image.use_count()); }

    const CSoftwareImage& getImage() const {
        debugAssert(m_image != nullptr);
        return *m_image;
    }
    int getWidth() const { return getImage().getWidth(); }
    int getHeight() const { return getImage().getHeight(); }

private:
    std::shared_ptr<const CSoftwareImage> m_image;
};
