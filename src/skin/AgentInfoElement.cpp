/*
 * Describes the agent's card in a table of editable rows and saved fields, and paints it. The
 * setters change only the stored values; the picture is loaded separately from its path, and
 * painting uses whatever picture was loaded last. Picture and text each get one half of the
 * element, side by side or one above the other.
 */
#include "skin/AgentInfoElement.h"

#include "gdi/BackgroundModes.h"
#include "gdi/DC.h"
#include "gdi/ExtTextOutFlags.h"
#include "skin/SkinStringIds.h"
#include "surface/SkinElementVisitor.h"

#include <algorithm>

// The fields are function statics, built at the first call and shared by all cards. Each holds a
// row for the property list and an xml part for the file.
const CSkinKind<CAgentInfoElement>& CAgentInfoElement::Kind()
{
    using E = CAgentInfoElement;
    using C = CAgentInfoControlType;
    using F = CSkinFields<E>;
    static const auto layout = F::Flag(&E::GetLayout, &E::SetLayout, IDS_AGENT_LAYOUT, IDS_AGENT_LAYOUT_DESC,
                                       IDS_AGENT_LAYOUT_LEFT, IDS_AGENT_LAYOUT_TOP, &C::AddLayout, &C::GetLayout);
    static const auto name = F::Text(&E::GetAgentName, &E::SetAgentName, IDS_AGENT_AGENTNAME, IDS_AGENT_AGENTNAME_DESC,
                                     &C::AddName, &C::GetName);
    static const auto phone =
        F::Text(&E::GetPhone, &E::SetPhone, IDS_AGENT_PHONE, IDS_AGENT_PHONE_DESC, &C::AddPhone, &C::GetPhone);
    static const auto fax = F::Text(&E::GetFax, &E::SetFax, IDS_AGENT_FAX, IDS_AGENT_FAX_DESC, &C::AddFax, &C::GetFax);
    static const auto website = F::Text(&E::GetWebsite, &E::SetWebsite, IDS_AGENT_WEBSITE, IDS_AGENT_WEBSITE_DESC,
                                        &C::AddWebsite, &C::GetWebsite);
    static const auto email =
        F::Text(&E::GetEmail, &E::SetEmail, IDS_AGENT_EMAIL, IDS_AGENT_EMAIL_DESC, &C::AddEmail, &C::GetEmail);
    static const auto image = F::File(&E::GetAgentImage, &E::SetAgentImage, IDS_AGENT_IMAGE, IDS_AGENT_IMAGE_DESC,
                                      kClearToUnset, CSkinPathRole::kPicture, &C::AddAgentImage, &C::GetAgentImage);
    // Rows and xml parts are listed separately and in different orders: the image is the last row
    // but the first xml part. A field missing from one list is either not shown or not saved.
    static const CSkinKind<E> kind{IDS_AGENT_POSITION_DESC,
                                   IDS_AGENT_SIZE_DESC,
                                   {{IDS_PROP_APPEARANCE,
                                     IDS_PROP_APPEARANCE_DESC,
                                     {layout.row, name.row, phone.row, fax.row, website.row, email.row, image.row}}},
                                   {image.xml, layout.xml, name.xml, phone.xml, fax.xml, website.xml, email.xml}};
    return kind;
}

void CAgentInfoElement::ReloadResources()
{
    // SetAgentImage does not load anything, so a new path shows only after this call.
    m_picture.LoadFromFile(m_agentImage);
}

bool CAgentInfoElement::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitAgentInfo(*this);
}

CString CAgentInfoElement::GetName() const
{
    return LoadResString(IDS_AGENT_NAME);
}

// Both picture sizes must be above 0, as they are divisors; Draw checks this before the call.
CRect CAgentInfoElement::FitPicture(int pictureWidth, int pictureHeight, const CRect& box)
{
    int boxWidth = box.Width();
    int boxHeight = box.Height();
    // The smaller ratio makes both sides fit: a picture of 320 x 160 in a box of 80 x 80 gets
    // 0.25, becomes 80 x 40 and sits 20 below the top of the box.
    float scale = std::min(static_cast<float>(boxWidth) / static_cast<float>(pictureWidth),
                           static_cast<float>(boxHeight) / static_cast<float>(pictureHeight));
    // A picture of 40 x 20 in the same box keeps its size and is placed 20 from the left and 30
    // from the top.
    scale = std::min(scale, 1.0f);
    int width = static_cast<int>(static_cast<float>(pictureWidth) * scale);
    int height = static_cast<int>(static_cast<float>(pictureHeight) * scale);
    int left = box.left + (width < boxWidth ? (boxWidth - width) / 2 : 0);
    int top = box.top + (height < boxHeight ? (boxHeight - height) / 2 : 0);
    return {left, top, left + width, top + height};
}

void CAgentInfoElement::Draw(CDC& dc)
{
    int x = GetX();
    int y = GetY();
    int w = GetWidth();
    int h = GetHeight();
    int oldMode = dc.SetBkMode(TRANSPARENT);
    CSize label = dc.GetTextExtent(LoadResString(IDS_AGENT_LABEL_WEBSITE));
    int labelWidth = label.cx;
    int lineHeight = label.cy;
    CFont font = CFontSpec().CreateFont(false);
    CFont oldFont = dc.SelectObject(font);
    COLORREF oldColor = dc.SetTextColor(0x000000);

    int textX = m_layout ? w / 2 : 0;
    int textY = m_layout ? 0 : h / 2;
    // Five lines leave four gaps. With h = 80 and lines of 12, the side-by-side layout gives (80 -
    // 60) / 4 = 5. With the picture on top, (40 - 60) / 4 is negative and becomes 0, so the lines
    // run past the bottom and are clipped there.
    int gap = std::max(((m_layout ? h : h / 2) - 5 * lineHeight) / 4, 0);
    CRect pictureBox = m_layout ? CRect(x, y, x + w / 2, y + h) : CRect(x, y, x + w, y + h / 2);

    const int labels[] = {IDS_AGENT_LABEL_NAME, IDS_AGENT_LABEL_PHONE, IDS_AGENT_LABEL_FAX, IDS_AGENT_LABEL_WEBSITE,
                          IDS_AGENT_LABEL_EMAIL};
    const CString* values[] = {&m_name, &m_phone, &m_fax, &m_website, &m_email};
    for (int line = 0; line < 5; ++line) {
        int top = y + textY;
        CRect labelClip(x + textX, top, x + w, y + h);
        dc.ExtTextOut(labelClip.left, top, ETO_CLIPPED, &labelClip, LoadResString(labels[line]));
        // The values form one column, 2 pixels past the width of the web site label, whatever the
        // width of their own label.
        CRect valueClip(x + textX + labelWidth + 2, top, x + w, y + h);
        COLORREF previous = dc.SetTextColor(line >= 3 ? kLinkColor : 0x000000);
        dc.ExtTextOut(valueClip.left, top, ETO_CLIPPED, &valueClip, *values[line]);
        dc.SetTextColor(previous);
        textY += gap + lineHeight;
    }

    // The size test keeps FitPicture from dividing by zero.
    if (m_picture.IsLoaded() && m_picture.GetWidth() > 0 && m_picture.GetHeight() > 0) {
        m_picture.Draw(dc, FitPicture(m_picture.GetWidth(), m_picture.GetHeight(), pictureBox));
    }
    // The caller gets the DC back with its own font, text colour and background mode.
    dc.SelectObject(oldFont);
    dc.SetTextColor(oldColor);
    dc.SetBkMode(oldMode);
}
