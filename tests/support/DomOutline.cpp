/*
 * Turns a DOM subtree into one line by walking the siblings and recursing into child elements; the
 * name of the element passed in is left out.
 */
#include "tests/support/DomOutline.h"

std::string DomOutline(const CDomNode& element)
{
    std::string out;
    for (CDomNode child = element.GetFirstChild(); !child.IsNull(); child = child.GetNextSibling()) {
        if (!out.empty())
            out += ",";
        switch (child.GetType()) {
        case CDomNode::Type::Element: {
            out += child.GetName();
            CDomNode first = child.GetFirstChild();
            if (first.IsNull())
                break;
            // Only a lone text child is shortened to "A=text"; an A holding text and then an empty
            // B gives "A{#text,B}".
            if (first.GetType() == CDomNode::Type::Text && first.GetNextSibling().IsNull())
                out += "=" + child.GetText();
            else
                out += "{" + DomOutline(child) + "}";
            break;
        }
        case CDomNode::Type::Text: out += "#text"; break;
        case CDomNode::Type::Comment: out += "#comment"; break;
        default: out += "#other"; break;
        }
    }
    return out;
}
