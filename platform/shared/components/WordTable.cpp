#include "WordTable.h"

#include "CInputStream.h"

bool WordTable::load(CInputStream& in) {
    clear();
    if (!m_words.allocate(in.available() / sizeof(uint32_t)))
        return false;
    in.read({reinterpret_cast<uint8_t*>(m_words.data()), m_words.size() * sizeof(uint32_t)});
    in.skip(in.available());
    if (in.hasError())
        clear();
    return !in.hasError();
}
