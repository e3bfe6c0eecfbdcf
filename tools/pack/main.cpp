/*
 * Runs the packer from the command line: it packs a folder of sources into one archive file and
 * can also save the finished pictures for viewing. A single problem in the project keeps the
 * archive from being written. The exit code tells a wrong command line, 2, from a failed run.
 */
#include "Files.h"
#include "Packer.h"

#include <cstdlib>
#include <iostream>

namespace {

constexpr int kExitUsage = 2;
constexpr const char* kUsage = "Usage: kelm2-pack ASSETS ARCHIVE [--review FOLDER]\n"
                               "Builds ARCHIVE from the sources in the folder ASSETS.\n"
                               "  --review FOLDER  also writes every finished picture there, as PNG\n";

// Returns false so that callers can report and fail in one expression.
bool cannotWrite(const std::filesystem::path& path) {
    std::cerr << path.string() << ": cannot be written\n";
    return false;
}

bool writeReview(const pack::Project& project, const std::filesystem::path& folder) {
    std::error_code ignored; // a folder that could not be made shows when the first picture is written
    std::filesystem::create_directories(folder, ignored);
    for (const auto& [name, picture] : project.pictures()) {
        const std::filesystem::path file = folder / (name + ".png");
        if (!pack::writePng(file, picture))
            return cannotWrite(file);
    }
    return true;
}

bool writeArchive(const pack::Project& project, const std::filesystem::path& file,
                  const pack::Bytes& archive) {
    // All problems are printed before the decision, and with any of them the file is not touched.
    for (const std::string& problem : project.problems())
        std::cerr << problem << '\n';
    return project.problems().empty() && (pack::replaceFile(file, archive) || cannotWrite(file));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // The option counts only as the third of four arguments; other forms get the usage text.
    const bool review = arguments.size() == 4 && arguments[2] == "--review";
    if (arguments.size() != 2 && !review) {
        std::cerr << kUsage;
        return kExitUsage;
    }

    pack::Project project(arguments[0]);
    const pack::Bytes archive = pack::packArchive(project);
    // The pictures are written even when the archive is refused: they help to see what is wrong.
    const bool reviewed = !review || writeReview(project, arguments[3]);
    // `reviewed` is worked out beforehand, since && would skip the pictures after a failed
    // writeArchive().
    return writeArchive(project, arguments[1], archive) && reviewed ? EXIT_SUCCESS : EXIT_FAILURE;
}
