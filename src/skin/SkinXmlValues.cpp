/*
 * Converts colours, positions and sizes to the XML value elements of a skin, and colours back
 * again, without keeping any state.
 */
#include "skin/SkinXmlValues.h"

#include "xml/SchemaClasses.h"

CColorType MakeColorXml(COLORREF color)
{
    // The colour 0x800080 gives Red 128, Green 0, Blue 128.
    CColorType xml;
    xml.AddRed(CSchemaInt(GetRValue(color)));
    xml.AddGreen(CSchemaInt(GetGValue(color)));
    xml.AddBlue(CSchemaInt(GetBValue(color)));
    return xml;
}

COLORREF ColorFromXml(const CColorType& color)
{
    // RGB keeps the low byte of each part, so a stored 300 becomes 44.
    return RGB(color.GetRed(), color.GetGreen(), color.GetBlue());
}

CLocationType MakeLocationXml(int x, int y)
{
    CLocationType xml;
    xml.AddX(CSchemaInt(x));
    xml.AddY(CSchemaInt(y));
    return xml;
}

CSizeType MakeSizeXml(int width, int height)
{
    CSizeType xml;
    xml.AddHeight(CSchemaInt(height));
    xml.AddWidth(CSchemaInt(width));
    return xml;
}

CSizeType MakeWidthFirstSizeXml(int width, int height)
{
    CSizeType xml;
    xml.AddWidth(CSchemaInt(width));
    xml.AddHeight(CSchemaInt(height));
    return xml;
}
