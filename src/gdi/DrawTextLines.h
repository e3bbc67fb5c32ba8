#pragma once

#include "gdi/TextRun.h"

#include <string>
#include <string_view>
#include <vector>

// The lines DrawText draws for a text and its format flags: the text broken
// at CR LF, LF and CR (with DT_SINGLELINE those characters are dropped and
// the text is one line), and unless DT_NOPREFIX each line's "&" prefixes
// processed: "&&" shows "&", "&x" shows x underlined, a lone "&" at the end
// shows nothing. An empty text has no line.
class CDrawTextLines {
public:
    struct Line {
        std::string text;
        std::vector<CTextRun::Range> underlined;
    };

    CDrawTextLines(std::string_view text, unsigned format);

    const std::vector<Line>& Lines() const { return m_lines; }

private:
    std::vector<Line> m_lines;
};
