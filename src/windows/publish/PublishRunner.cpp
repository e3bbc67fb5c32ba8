/*
 * Turns the project in memory into a run of the publish controller by way of a temporary project
 * file, so the worker reads a document of its own and not the one being edited. Run saves, loads,
 * shows the modal dialog, joins the worker and then detaches the controller. The result stays
 * false unless the dialog reports success.
 */
#include "windows/publish/PublishRunner.h"

#include "base/ShellPath.h"
#include "projectfiles/FileErrorFrame.h"
#include "projectfiles/ProjectWriter.h"
#include "publish/PublishController.h"
#include "services/BusyGuard.h"
#include "services/CopyRecordingGuard.h"
#include "services/TempFile.h"
#include "services/TempFileName.h"
#include "services/TempFolder.h"
#include "windows/publish/PreviewPage.h"
#include "windows/publish/PublishProgressDlg.h"
#include "xml/ProjectDoc.h"
#include "xml/SchemaClasses.h"

#include <memory>

bool CPublishRunner::Run(bool publish, CPreviewPage* previewPage)
{
    CPublishProgressDlg progress;
    bool succeeded = false;
    {
        CBusyGuard busy(m_workspace);
        RunReportingFileErrors(EFileKind::Project, [&] {
            // The order of these locals is a lifetime rule: they are destroyed in reverse, so the
            // picture folder goes first, then the root and its document, and the project file
            // last.
            CTempFile projectFile(GetTempFileNameQM());
            CCopyRecordingGuard recording;
            SaveProject(projectFile.GetPath(), m_project, false, true, m_files);
            CProjectDoc document;
            CProjectRootType root(document.Load(projectFile.GetPath().str()));
            // The picture folder the writer may have made beside the file.
            CString title = PathStripPath(projectFile.GetPath());
            // The folder is named after the file without its extension: a file "ab1.tmp" gives the
            // folder "ab1" beside it. A name without a dot is used whole.
            if (const int dot = title.ReverseFind('.'); dot >= 0)
                title = title.Left(dot);
            CTempFolder pictures(PathCombine(PathRemoveFileSpec(projectFile.GetPath()), title));
            m_controller.SetProject(&root);
            m_controller.SetProjectPath(projectFile.GetPath());
            progress.SetJob(&m_controller);
            progress.SetPreviewMode(!publish);
            progress.DoModal();
            // The dialog ended on the final status: the worker is done with
            // the document and the files, which go after it.
            m_controller.WaitForRun();
            // The controller outlives this call, while the dialog and the root do not, so both
            // pointers are cleared once the worker has been joined.
            m_controller.SetStatusListener(nullptr);
            m_controller.SetProject(nullptr);
            if (progress.Succeeded()) {
                // A preview without a page to show it on still counts as a success.
                if (!publish && previewPage)
                    previewPage->ShowPage(progress.GetPagePath());
                succeeded = true;
            }
        });
    }
    return succeeded;
}
