#include "publish/HtmlPages.h"

#include "publish/HtmlEscape.h"

namespace {

constexpr const char* kEol = "\r\n";

class Page {
public:
    void Line(const CString& text) { m_text += text + kEol; }
    void Append(const CString& text) { m_text += text; }
    const CString& Text() const { return m_text; }

private:
    CString m_text;
};

CString Num(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

CString Triple(const int (&rgb)[3])
{
    CString text;
    text.Format("%d, %d, %d", rgb[0], rgb[1], rgb[2]);
    return text;
}

void Head(Page& page, const CHtmlPageValues& values)
{
    page.Line("<html>");
    page.Line("<head>");
    page.Line("<META NAME=\"GENERATOR\" Content=\"Quillmarch\">");
    page.Line("<title>");
    page.Line(EscapeHtml(values.title));
    page.Line("</title>");
}

void CloseButtonLine(Page& page, const char* variable, const std::optional<CString>& name)
{
    if (!name)
        return;
    if (name->IsEmpty())
        page.Line(CString("var ") + variable);
    else
        page.Line(CString("var ") + variable + " = '" + EscapeScriptString(*name) + "'");
}

void PopupScript(Page& page, const CHtmlPageValues& values)
{
    page.Line("<script language=\"JavaScript\" src=\"Resource/chromeless.js\" type=\"text/javascript\"></script>");
    page.Line("<script language=\"JavaScript\">");
    page.Line("<!--");
    page.Line("function openIT(u,W,H,X,Y,n)");
    page.Line("{");
    CloseButtonLine(page, "cD", values.closeDown);
    CloseButtonLine(page, "cU", values.closeUp);
    CloseButtonLine(page, "cO", values.closeOver);
    page.Line("var cL");
    // The pop-up shows `title` as HTML and `tW` as the window's plain title.
    page.Line("var title ='<font face=verdana size=1>" + EscapeScriptString(EscapeHtml(values.title)) + "</font>'");
    page.Line("var tW ='" + EscapeScriptString(values.title) + "'");
    page.Line("var borderColor ='#" + values.borderColor + "'");
    page.Line("var borderMouseDownColor ='#" + values.borderDragColor + "'");
    page.Line("var titleColor ='#" + values.titleColor + "'");
    page.Line("var titleMouseDownColor ='#" + values.titleDragColor + "'");
    page.Line("var wNS ='toolbar=0,location=0,directories=0,status=0,menubar=0,scrollbars=0,resizable=0'");
    page.Line("var fSO ='scrolling=no noresize'");
    page.Line("chromeless(u,n,W,H,X,Y,cD,cU,cO,cL,title,tW,borderColor,borderMouseDownColor,titleColor,"
              "titleMouseDownColor,wNS,fSO)");
    page.Line("}");
    page.Line("//-->");
    page.Line("</script>");
}

void HelpScript(Page& page, const CHtmlPageValues& values)
{
    const CString name = EscapeScriptString(values.helpImage);
    page.Line("<script language=\"JavaScript\">");
    page.Line("var isIE = 0;");
    page.Line("if (navigator.appName == \"Microsoft Internet Explorer\") {");
    page.Line("\tisIE = 1;");
    page.Line("}");
    page.Line("function showHelp() {");
    page.Line("\tif (isIE) {");
    page.Line("\t\twindow.showModalDialog(\"" + name + "\", \"\", \"dialogWidth:" + Num(values.helpWidth) +
              "px;dialogHeight:" + Num(values.helpHeight) + "px;scroll:no;status:no;help:no\");");
    page.Line("\t}else");
    page.Line("\t{");
    page.Line("\t\twindow.open(\"" + name + "\",\"banner\",\"dependent,width=" + Num(values.helpWidth + 15) +
              "px,height=" + Num(values.helpHeight + 15) +
              "px,resizable=no,menubar=no,location=no,personalbar=no,status=no,scrollbar=no,toolbar=no\");");
    page.Line("\t}");
    page.Line("}");
    page.Line("</script>");
}

CString Param(const char* name, const CString& value)
{
    return CString("<PARAM name = ") + name + " value = \"" + EscapeHtml(value) + "\">";
}

} // namespace

CString BuildViewerLink(const CHtmlPageValues& values)
{
    const CString page = EscapeScriptString(values.viewerPageName);
    const CString text = EscapeHtml(values.baseName);
    if (values.popupWindow && !values.preview) {
        return "<a href=\"#\" onClick=\"openIT('" + page + "'," + Num(values.width) + "," + Num(values.height) +
               ",null,null,'disppano')\";>" + text + "</a>";
    }
    const char* window = values.preview ? "_self" : "_blank";
    return "<a href=\"#\" onClick=javascript:window.open(\"" + page + "\",'" + window +
           "','status=yes,top=0,left=0,width=" + Num(values.width) + ",height=" + Num(values.height) + "');>" + text +
           "</a>";
}

CString BuildLauncherPage(const CHtmlPageValues& values)
{
    const CString link = BuildViewerLink(values);
    Page page;
    Head(page, values);
    if (values.popupWindow)
        PopupScript(page, values);
    page.Line("</head>");
    page.Line("<body>");
    page.Line("<p><em><b><font size= +1 >NOTE:</font></b></em></p>");
    page.Line("<p><em>1. Please click the following hyperlink to view virtual tour.</em></p>");
    page.Line("<p><em>" + link);
    page.Line("</em></p>");
    page.Line("<p><em>2. How to embed this virtual tour in my web page?</em></p>");
    page.Line("<p><em>a. Copy the following code and paste it in your own web page;</em></p>");
    // The text area shows the link's own code, so its markup is escaped.
    page.Line("<p><form><textarea name=\"areaForHyperLink\" cols=\"50\" rows=\"5\">" + EscapeHtml(link));
    page.Line("</textarea></form></p>");
    page.Line("<p><em>b. Copy corresponding resource files, including Scene, Skin, Sound, qmviewer.jar, " +
              EscapeHtml(values.configName) + " and " + EscapeHtml(values.viewerPageName) +
              ", to the folder of your own page. Please keep the file structure unchanged.</em></p>");
    page.Line("<hr>");
    page.Line("<address>Generated by Orbivane Quillmarch</address>");
    page.Line("</body>");
    page.Line("</html>");
    return page.Text();
}

CString BuildViewerPage(const CHtmlPageValues& values)
{
    Page page;
    Head(page, values);
    if (!values.helpImage.IsEmpty())
        HelpScript(page, values);
    page.Line("</head>");
    page.Line("<body leftMargin=\"0\" topMargin=\"0\" rightMargin=\"0\" bottomMargin=\"0\">");
    page.Line("");
    page.Line("<!--Begin: Virtual tour created with Orbivane Quillmarch-->");
    page.Line("<applet");
    page.Line("codebase  = \".\"");
    page.Line("archive   = \"qmviewer.jar\"");
    page.Line("code      = \"com.orbivane.qm.QMViewer.class\"");
    page.Line("name      = \"QMViewer\"");
    page.Line("width     = \"" + Num(values.width) + "\"");
    page.Line("height    = \"" + Num(values.height) + "\"");
    page.Line("hspace    = \"0\"");
    page.Line("vspace    = \"0\"");
    page.Line("align     = \"left\"");
    page.Line("mayscript = \"true\"");
    page.Line(">");
    page.Line(Param("iniFile", values.configName));
    page.Line(Param("skin.bgcolor", Triple(values.background)));
    if (!values.waitingImage.IsEmpty())
        page.Line(Param("skin.waitingimg", values.waitingImage));
    page.Line(Param("skin.archive", values.archiveName));
    page.Line(Param("skin.archive.itemnum", Num(values.archiveItemCount)));
    page.Line(Param("progress.color", Triple(values.progressColor)));
    CString bounds;
    bounds.Format("%d, %d, %d, %d", values.progressBounds[0], values.progressBounds[1], values.progressBounds[2],
                  values.progressBounds[3]);
    page.Line(Param("progress.bounds", bounds));
    if (values.preview)
        page.Line(Param("closeenabled", "false"));
    page.Line(Param("comappletname", "UserApplet1"));
    page.Line("</applet>");
    page.Line("<!--End: Virtual tour created with Orbivane Quillmarch-->");
    page.Line("");
    page.Line("</body>");
    page.Line("</html>");
    return page.Text();
}
