#include "skin/WindowElement.h"

#include "pictures/DisplayPicture.h"
#include "services/PlaceholderText.h"
#include "skin/CanvasView.h"
#include "skin/SkinStringIds.h"
#include "surface/Canvas.h"
#include "surface/DesignSurface.h"
#include "surface/DesignView.h"
#include "surface/SkinElementVisitor.h"

#include <algorithm>

namespace {

constexpr COLORREF kDefaultViewColor = 0xFFFFFF;

// The waiting screen's row: the picture path, with the progress bar's x, y,
// width and height and the waiting colour as the image area's five numbers.
enum WaitingNumber { kBarX, kBarY, kBarWidth, kBarHeight, kWaitingColor };

} // namespace

const CSkinKind<CWindowElement>& CWindowElement::Kind()
{
    using E = CWindowElement;
    using C = CWindowControlType;
    using S = CScrollbarType;
    using F = CSkinFields<E>;
    static const auto title =
        F::Text(&E::GetTitle, &E::SetTitle, IDS_WINDOW_TITLE, IDS_WINDOW_TITLE_DESC, &C::AddTitle, &C::GetTitle);
    static const auto width = F::XmlInt(&E::GetWidth, &E::SetWidth, &C::AddWidth, &C::GetWidth);
    static const auto height = F::XmlInt(&E::GetHeight, &E::SetHeight, &C::AddHeight, &C::GetHeight);
    static const auto backColor = F::Color(&E::GetViewBackColor, &E::SetViewBackColor, IDS_WINDOW_BACKCOLOR,
                                           IDS_WINDOW_BACKCOLOR_DESC, &C::AddBackColor, &C::GetBackColor);
    static const auto backImage =
        F::File(&E::GetViewBackImage, &E::SetViewBackImage, IDS_WINDOW_BACKIMAGE, IDS_WINDOW_BACKIMAGE_DESC,
                kClearToUnset, CSkinPathRole::kPicture, &C::AddBackImage, &C::GetBackImage);

    static const auto hBack = F::Color(&E::GetHScrollBackColor, &E::SetHScrollBackColor, IDS_WINDOW_HSCROLL_BACKCOLOR,
                                       IDS_WINDOW_HSCROLL_BACKCOLOR_DESC, &S::AddBackColor, &S::GetBackColor);
    static const auto hBar =
        F::File(&E::GetHScrollBarImage, &E::SetHScrollBarImage, IDS_WINDOW_HSCROLL_BARIMAGE, IDS_WINDOW_BARIMAGE_DESC,
                kClearToDefaultImage, CSkinPathRole::kPicture, &S::AddBarImage, &S::GetBarImage);
    static const auto hMouseOver =
        F::File(&E::GetHScrollMOImage, &E::SetHScrollMOImage, IDS_WINDOW_HSCROLL_MOIMAGE, IDS_WINDOW_MOIMAGE_DESC,
                kClearToDefaultImage, CSkinPathRole::kPicture, &S::AddMOImage, &S::GetMOImage);
    static const auto hPressed =
        F::File(&E::GetHScrollMDImage, &E::SetHScrollMDImage, IDS_WINDOW_HSCROLL_MDIMAGE, IDS_WINDOW_MDIMAGE_DESC,
                kClearToDefaultImage, CSkinPathRole::kPicture, &S::AddMDImage, &S::GetMDImage);
    static const auto vBack = F::Color(&E::GetVScrollBackColor, &E::SetVScrollBackColor, IDS_WINDOW_VSCROLL_BACKCOLOR,
                                       IDS_WINDOW_VSCROLL_BACKCOLOR_DESC, &S::AddBackColor, &S::GetBackColor);
    static const auto vBar =
        F::File(&E::GetVScrollBarImage, &E::SetVScrollBarImage, IDS_WINDOW_VSCROLL_BARIMAGE, IDS_WINDOW_BARIMAGE_DESC,
                kClearToDefaultImage, CSkinPathRole::kPicture, &S::AddBarImage, &S::GetBarImage);
    static const auto vMouseOver =
        F::File(&E::GetVScrollMOImage, &E::SetVScrollMOImage, IDS_WINDOW_VSCROLL_MOIMAGE, IDS_WINDOW_MOIMAGE_DESC,
                kClearToDefaultImage, CSkinPathRole::kPicture, &S::AddMOImage, &S::GetMOImage);
    static const auto vPressed =
        F::File(&E::GetVScrollMDImage, &E::SetVScrollMDImage, IDS_WINDOW_VSCROLL_MDIMAGE, IDS_WINDOW_MDIMAGE_DESC,
                kClearToDefaultImage, CSkinPathRole::kPicture, &S::AddMDImage, &S::GetMDImage);

    static const auto waitingImage =
        F::File(&E::GetWaitingImagePath, &E::SetWaitingImagePath, IDS_WINDOW_WAITING, IDS_WINDOW_WAITING_DESC,
                kClearToEmpty, CSkinPathRole::kPicture, &C::AddWaitingImagePath, &C::GetWaitingImagePath);
    static const CSkinRow<E> waitingRow{
        [](const E& e) {
            auto row = MakeDialogRow(IDS_WINDOW_WAITING, e.m_waitingImagePath, kDialogImageArea, kClearToEmpty,
                                     IDS_WINDOW_WAITING_DESC);
            CPropValue& value = *row->GetValue();
            value.SetAreaNumber(kBarX, e.m_progressX);
            value.SetAreaNumber(kBarY, e.m_progressY);
            value.SetAreaNumber(kBarWidth, e.m_progressWidth);
            value.SetAreaNumber(kBarHeight, e.m_progressHeight);
            value.SetAreaNumber(kWaitingColor, static_cast<int>(e.m_waitingImageColor));
            return row;
        },
        [](E& e, const CPropertyItem& row) {
            const CPropValue& value = *row.GetValue();
            e.m_waitingImagePath = row.GetTextValue();
            if (value.GetAreaNumber(kBarX) != e.m_progressX || value.GetAreaNumber(kBarY) != e.m_progressY ||
                value.GetAreaNumber(kBarWidth) != e.m_progressWidth ||
                value.GetAreaNumber(kBarHeight) != e.m_progressHeight) {
                e.m_progressBarPlaced = true;
            }
            e.m_progressX = value.GetAreaNumber(kBarX);
            e.m_progressY = value.GetAreaNumber(kBarY);
            e.m_progressWidth = value.GetAreaNumber(kBarWidth);
            e.m_progressHeight = value.GetAreaNumber(kBarHeight);
            e.m_waitingImageColor = static_cast<COLORREF>(value.GetAreaNumber(kWaitingColor));
        }};
    static const CSkinXml<E> progressPosition{[](const E& e, const CNode& parent, const CString&) {
                                                  CLocationType position =
                                                      MakeLocationXml(e.m_progressX, e.m_progressY);
                                                  BindAs<C>(parent).AddProgressBarPosition(position);
                                              },
                                              [](E& e, const CNode& parent, const CSkinPathResolver&) {
                                                  CLocationType position = BindAs<C>(parent).GetProgressBarPosition();
                                                  e.m_progressX = position.GetX();
                                                  e.m_progressY = position.GetY();
                                                  e.m_progressBarPlaced = true;
                                              }};
    static const CSkinXml<E> progressSize{[](const E& e, const CNode& parent, const CString&) {
                                              CSizeType size =
                                                  MakeWidthFirstSizeXml(e.m_progressWidth, e.m_progressHeight);
                                              BindAs<C>(parent).AddProgressBarSize(size);
                                          },
                                          [](E& e, const CNode& parent, const CSkinPathResolver&) {
                                              CSizeType size = BindAs<C>(parent).GetProgressBarSize();
                                              e.m_progressWidth = size.GetWidth();
                                              e.m_progressHeight = size.GetHeight();
                                              e.m_progressBarPlaced = true;
                                          }};
    static const auto waitingColor =
        F::Color(&E::GetWaitingImageColor, &E::SetWaitingImageColor, IDS_WINDOW_WAITING, IDS_WINDOW_WAITING_DESC,
                 &C::AddWaitingImageColor, &C::GetWaitingImageColor);

    static const CSkinKind<E> kind{
        IDS_PROP_PLACEMENT_DESC,
        IDS_WINDOW_SIZE_DESC,
        {{IDS_PROP_APPEARANCE,
          IDS_PROP_APPEARANCE_DESC,
          {title.row, backColor.row, backImage.row,
           F::SubCategory(IDS_WINDOW_HSCROLL, false, IDS_WINDOW_HSCROLL_DESC,
                          {hBack.row, hBar.row, hMouseOver.row, hPressed.row}),
           F::SubCategory(IDS_WINDOW_VSCROLL, false, IDS_WINDOW_VSCROLL_DESC,
                          {vBack.row, vBar.row, vMouseOver.row, vPressed.row})}},
         {IDS_PROP_BEHAVIOR, IDS_PROP_BEHAVIOR_DESC, {waitingRow}}},
        {title.xml, width, height, backColor.xml, backImage.xml,
         F::XmlGroup(&C::AddHScrollbar, &C::GetHScrollbar, {hBack.xml, hBar.xml, hMouseOver.xml, hPressed.xml}),
         F::XmlGroup(&C::AddVScrollbar, &C::GetVScrollbar, {vBack.xml, vBar.xml, vMouseOver.xml, vPressed.xml}),
         waitingImage.xml, progressPosition, progressSize, waitingColor.xml}};
    return kind;
}

void CWindowElement::ReloadResources()
{
    if (CDesignView* view = CanvasViewOf(*this)) {
        view->ReloadBackground();
    }
}

bool CWindowElement::Accept(CSkinElementVisitor& visitor)
{
    return visitor.VisitWindow(*this);
}

CString CWindowElement::GetName() const
{
    return LoadResString(IDS_WINDOW_NAME);
}

int CWindowElement::GetWidth() const
{
    return GetCanvas() ? GetCanvas()->GetWidth() : 0;
}

int CWindowElement::GetHeight() const
{
    return GetCanvas() ? GetCanvas()->GetHeight() : 0;
}

void CWindowElement::SetWidth(int width)
{
    if (CCanvas* canvas = GetCanvas()) {
        canvas->SetWidth(width);
        canvas->ScrollIntoView();
    }
}

void CWindowElement::SetHeight(int height)
{
    if (CCanvas* canvas = GetCanvas()) {
        canvas->SetHeight(height);
        canvas->ScrollIntoView();
    }
}

void CWindowElement::ResizeCanvas(int width, int height)
{
    // The top left stays where it is, also left of or above the origin of a
    // scrolled canvas, which MoveTo would take to 0.
    if (CCanvas* canvas = GetCanvas()) {
        canvas->SetWidth(width);
        canvas->SetHeight(height);
    }
}

COLORREF CWindowElement::GetViewBackColor() const
{
    const CDesignView* view = CanvasViewOf(*this);
    return view ? view->GetBackgroundColor() : kDefaultViewColor;
}

void CWindowElement::SetViewBackColor(COLORREF color)
{
    if (CDesignView* view = CanvasViewOf(*this)) {
        view->SetBackgroundColor(color);
    }
}

CString CWindowElement::GetViewBackImage() const
{
    const CDesignView* view = CanvasViewOf(*this);
    return view ? view->GetBackgroundPath() : CString();
}

void CWindowElement::SetViewBackImage(const CString& path)
{
    if (CDesignView* view = CanvasViewOf(*this)) {
        view->SetBackgroundPath(path);
    }
}

void CWindowElement::ResetProgressBar()
{
    double width = GetWidth();
    double height = GetHeight();
    m_progressX = static_cast<int>(width * 0.2);
    m_progressY = static_cast<int>(height * 0.9);
    m_progressWidth = static_cast<int>(width * 0.6);
    m_progressHeight = kProgressBarHeight;
}

void CWindowElement::ResetDefaults()
{
    CString noFile = PlaceholderText(IDS_DEFAULT_IMAGE);
    m_waitingImageColor = kDefaultWaitingColor;
    ResetProgressBar();
    m_waitingImagePath = noFile;
    m_title = LoadResString(IDS_WINDOW_DEFAULT_TITLE);
    for (ScrollBar* bar : {&m_hScroll, &m_vScroll}) {
        bar->backColor = kDefaultScrollColor;
        bar->barImage = noFile;
        bar->moImage = noFile;
        bar->mdImage = noFile;
    }
    SetViewBackColor(kDefaultViewColor);
    SetViewBackImage("");
    ReloadResources();
}

void CWindowElement::FillProperties()
{
    CPropertyPanelInterface* panel = GetCurrentPropertyPanel();
    if (!panel) {
        return;
    }
    if (!m_progressBarPlaced) {
        ResetProgressBar();
    }
    panel->Clear();
    panel->AddItem(m_rows.placement.BuildSizeOnly(GetWidth(), GetHeight(), IsLocked(), IDS_WINDOW_SIZE_DESC));
    AddSkinCategories(*panel, *this, Kind(), m_rows);
    panel->Refresh();
    if (CDesignView* view = CanvasViewOf(*this); view && view->GetSurface()) {
        view->GetSurface()->Invalidate();
    }
}

void CWindowElement::ApplyProperties()
{
    const CPropertyItem* widthRow = m_rows.placement.GetWidth();
    const CPropertyItem* heightRow = m_rows.placement.GetHeight();
    if (!IsLocked() && widthRow && heightRow) {
        ResizeCanvas(std::max(static_cast<int>(widthRow->GetNumberValue()), kMinSize),
                     std::max(static_cast<int>(heightRow->GetNumberValue()), kMinSize));
    }
    CString oldBackImage = GetViewBackImage();
    ApplySkinRows(*this, Kind(), m_rows);
    ReloadResources();
    CString newBackImage = GetViewBackImage();
    if (!IsLocked() && newBackImage != oldBackImage) {
        CDisplayPicture picture;
        if (picture.LoadFromFile(newBackImage)) {
            ResizeCanvas(picture.GetWidth(), picture.GetHeight());
            m_rows.placement.ShowSize(picture.GetWidth(), picture.GetHeight());
            if (CPropertyPanelInterface* panel = GetCurrentPropertyPanel()) {
                panel->InvalidateGrid();
            }
        }
    }
    if (CCanvas* canvas = GetCanvas()) {
        canvas->ScrollIntoView();
    }
}

CSkinElementType CWindowElement::SaveXml(const CString& folder) const
{
    CWindowControlType window;
    WriteSkinChildren(*this, Kind(), window, folder);
    CSkinElementType entry;
    entry.AddWindow(window);
    return entry;
}

void CWindowElement::LoadXml(const CWindowControlType& control, const CSkinPathResolver& resolve)
{
    ReadSkinChildren(*this, Kind(), control, resolve);
}
