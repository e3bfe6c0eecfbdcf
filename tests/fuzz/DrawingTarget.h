#pragma once

#include "CResMgr.h"
#include "Canvas.h"
#include "FileUtil.h"
#include "RealArchive.h"

/// A target that needs the platform and a small screen, but not the game.
class DrawingTarget : public FuzzTarget {
protected:
    static constexpr int kScreenWidth = 48;
    static constexpr int kScreenHeight = 32;
    /// Reaches past every edge of the screen.
    static constexpr CRect kClip{-8, -8, kScreenWidth + 16, kScreenHeight + 16};

    CSoftwareBlitter& getBlitter() { return m_canvas.getBlitter(); }

    void putFile(std::string_view name, ByteSpan bytes) {
        m_canvas.getPlatform().handset.storage.put(name, bytes);
    }

    bool openArchive(CResMgr& resources, ByteSpan archive) {
        putFile("kelm2.big", archive);
        return resources.open(makeAppPath(u"kelm2.big"));
    }

    const RealArchive& m_real = RealArchive::get();

private:
    Canvas m_canvas{kScreenWidth, kScreenHeight};
};
