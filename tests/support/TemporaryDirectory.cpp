/*
 * Lets mkdtemp fill in the X's of the pattern in place, and deletes that directory on destruction,
 * ignoring errors.
 */
#include "TemporaryDirectory.h"

#include <cstdio>
#include <cstdlib>

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = std::filesystem::temp_directory_path() / "kelm2-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror(pattern.c_str());
        std::abort();
    }
    m_path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
