#pragma once

#include "platform/TextEncoding.h"

#include <array>
#include <cstddef>
#include <string>

// One fixed text in both languages, as written in the sources (UTF-8).
struct BilingualSource {
    const char* english;
    const char* chinese;
};

// A fixed list of texts in both languages, converted to code page 936 once
// when the list is made. Make it a function's static so that the references
// it hands out stay valid until the process ends.
template<std::size_t N> class BilingualTexts {
public:
    explicit BilingualTexts(const std::array<BilingualSource, N>& sources)
    {
        for (std::size_t i = 0; i < N; ++i) {
            m_english[i] = Utf8ToAnsi(sources[i].english);
            m_chinese[i] = Utf8ToAnsi(sources[i].chinese);
        }
    }

    // Returns text `index` (below N), English when `english` is true.
    const std::string& Get(std::size_t index, bool english) const
    {
        return english ? m_english[index] : m_chinese[index];
    }

private:
    std::array<std::string, N> m_english;
    std::array<std::string, N> m_chinese;
};
