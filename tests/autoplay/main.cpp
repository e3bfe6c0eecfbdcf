/*
 * Reads the options, then lets either the monkey or the regular player loose on one run and prints
 * its summary.
 */
#include "AutoplayRun.h"
#include "Monkey.h"
#include "Regular.h"

#include <cstdio>

namespace {

// Looks beside the executable, whatever the working directory is. If the link cannot be read, the
// path is empty and the bare file name remains, relative to the working directory.
std::filesystem::path findArchive() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).replace_filename("kelm2.big");
}

} // namespace

int main(int argc, char** argv) {
    const AutoplayOptions options = AutoplayOptions::parse({argv, argv + argc});
    if (!options.refusal.empty()) {
        std::fprintf(stderr, "kelm2-autoplay: %s\n", options.refusal.c_str());
        return AutoplayRun::kExitBadOption;
    }
    if (options.help) {
        std::fputs(AutoplayOptions::getUsage().c_str(), stdout);
        return 0;
    }

    host::scripted::echoDebugLines(options.debug);
    AutoplayRun run(options, findArchive());
    if (options.play == AutoplayOptions::Play::Monkey)
        Monkey(run).play();
    else
        playAsRegular(run);
    std::fputs(run.getSummary().c_str(), stdout);
    return 0;
}
