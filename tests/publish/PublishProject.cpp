/*
 * Builds a work folder for one test, loads the edited project from it and wires a controller to
 * the recording listener and launcher. The document is loaded first, the root type wraps it, and
 * the controller then points at that root, so both must outlive the controller. After a run, the
 * boxes and statuses are turned into plain text that tests can compare.
 */
#include "PublishProject.h"

#include <gtest/gtest.h>

namespace publishtest {

PublishProject::PublishProject(const std::string& fixture,
                               const std::vector<std::pair<std::string, std::string>>& edits)
{
    UseEnglishLibrary();
    const fs::path data = fs::path(QM_TEST_DATA_DIR) / "publish";
    fs::create_directories(m_work.Path() / "project");
    fs::copy(data / "media", m_work.Path() / "project/media", fs::copy_options::recursive);
    WritePatternPicture(m_work.Path() / "project/media/lobby.jpg", 90, 60, true);
    WriteFile(m_work.Path() / "project/media/bell.wav", "RIFF bell");
    WriteFile(m_work.Path() / "project/media/wind.mp3", "ID3 wind");
    std::string text = ReadFile(data / "projects" / (fixture + ".vtp"));
    // Edits apply in order, each to the first match only, and a later one sees the text left by
    // those before it. A text that is not found fails the test but does not stop the setup.
    for (const auto& [from, to] : edits) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
    }
    WriteFile(ProjectFile(), text);
    MakeResourcesFolder(ResourcesFolder());

    CProjectDoc doc;
    m_document = doc.Load(ProjectFile().string());
    m_root = std::make_unique<CProjectRootType>(m_document);
    m_controller = std::make_unique<CPublishController>();
    m_controller->GetPublisher().SetResourcesFolder(CString(ResourcesFolder().string()));
    m_controller->SetProject(m_root.get());
    m_controller->SetProjectPath(CString(ProjectFile().string()));
    m_controller->SetStatusListener(&m_listener);
    m_controller->SetLauncher(&m_launcher);
}

PublishProject::~PublishProject()
{
    m_controller.reset(); // joins a worker before the document goes
}

void PublishProject::Publish()
{
    m_controller->Publish();
    m_controller->WaitForRun();
}

void PublishProject::StartPublish()
{
    m_controller->Publish();
}

CString PublishProject::Preview()
{
    // The page path is returned only after the run has ended, so a test can read the files at
    // once.
    const CString page = m_controller->Preview();
    m_controller->WaitForRun();
    return page;
}

std::vector<std::string> PublishProject::BoxLines() const
{
    std::vector<std::string> lines;
    const std::string work = m_work.Path().string();
    for (const CMessageBoxRecord& box : const_cast<CScriptedMessageBoxPresenter&>(m_presenter).Boxes()) {
        std::string line = box.caption.str() + " | " + box.text.str() + " | " + std::to_string(box.type);
        // The work folder differs from run to run, so it is masked to keep the lines comparable.
        // The loop ends because the replacement does not contain the path.
        for (std::size_t at; (at = line.find(work)) != std::string::npos;)
            line.replace(at, work.size(), "<work>");
        lines.push_back(line);
    }
    return lines;
}

std::string PublishProject::Statuses() const
{
    std::string text;
    for (const Status& status : m_listener.Statuses())
        text += std::to_string(status.percent) + " " + status.text + "\n";
    return text;
}

} // namespace publishtest
