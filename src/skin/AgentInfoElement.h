#pragma once

#include "pictures/DisplayPicture.h"
#include "skin/SkinField.h"
#include "skin/TabledSkinElement.h"
#include "surface/SkinElement.h"

// The contact card of the tour's agent: a picture and five labelled lines
// (name, phone, fax, web site and e-mail, the last two as links), the
// picture on the left or on top. Saved as SkinElement/AgentInfo.
class CAgentInfoElement
    : public CTabledSkinElement<CAgentInfoElement, CAgentInfoControlType, &CSkinElementType::AddAgentInfo> {
public:
    // The kind's table.
    static const CSkinKind<CAgentInfoElement>& Kind();

    static constexpr int kDefaultWidth = 160;
    static constexpr int kDefaultHeight = 80;
    static constexpr COLORREF kLinkColor = 0xFF0000;

    // Loads the picture from its path; a failed load leaves none.
    void ReloadResources() override;
    bool Accept(CSkinElementVisitor& visitor) override;
    CString GetName() const override;
    void Draw(CDC& dc) override;

    // True: the picture in the left half; false: in the top half.
    bool GetLayout() const { return m_layout; }
    void SetLayout(bool pictureLeft) { m_layout = pictureLeft; }
    const CString& GetAgentName() const { return m_name; }
    void SetAgentName(const CString& text) { m_name = text; }
    const CString& GetPhone() const { return m_phone; }
    void SetPhone(const CString& text) { m_phone = text; }
    const CString& GetFax() const { return m_fax; }
    void SetFax(const CString& text) { m_fax = text; }
    const CString& GetWebsite() const { return m_website; }
    void SetWebsite(const CString& text) { m_website = text; }
    const CString& GetEmail() const { return m_email; }
    void SetEmail(const CString& text) { m_email = text; }
    // Full path; empty for none.
    const CString& GetAgentImage() const { return m_agentImage; }
    void SetAgentImage(const CString& path) { m_agentImage = path; }
    const CDisplayPicture& GetPicture() const { return m_picture; }

    // Where the picture goes inside its box: scaled to fit, never enlarged,
    // centred.
    static CRect FitPicture(int pictureWidth, int pictureHeight, const CRect& box);

private:
    bool m_layout = true;
    CString m_name;
    CString m_phone;
    CString m_fax;
    CString m_website;
    CString m_email;
    CString m_agentImage;
    CDisplayPicture m_picture;
};
