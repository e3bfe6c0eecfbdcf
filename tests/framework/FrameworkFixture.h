#pragma once

#include "ArchiveBuilder.h"
#include "CResMgr.h"
#include "CSoftwareBlitter.h"
#include "FileUtil.h"
#include "TestPlatform.h"

#include <gmock/gmock.h>

/// A running platform, an archive to fill and a resource manager to read it with.
class FrameworkFixture : public testing::Test {
protected:
    FrameworkFixture() { blitter.init(PIXELFORMAT_XRGB8888, nullptr, 0); }

    /// Opens the archive as it stands, in its first language.
    bool open() {
        storage.put("fixture.big", archive.build());
        const bool opened = resources.open(makeAppPath(u"fixture.big"));
        resources.selectLanguage(0);
        return opened;
    }

    TestPlatform platform;
    host::scripted::Storage& storage = platform.handset.storage;
    pack::ArchiveBuilder archive;
    CSoftwareBlitter blitter;
    CResMgr resources{blitter};
};
